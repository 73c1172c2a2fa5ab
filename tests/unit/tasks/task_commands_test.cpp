// The tasks menus and the close, switch and stop commands: their items, the order of their
// effects and waits, and their limits.
#include <string>
#include <vector>

#include "launcher/commands/command_table.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/tasks/task_tests.h"
#include "platform/fake/handles.h"
#include "platform/fake/keyboard.h"
#include "platform/fake/sync.h"
#include "platform/fake/task_control.h"
#include "platform/keyboard.h"
#include "tests/unit/tasks/task_fixture.h"

namespace {

std::string N(pl::HWND w) { return std::to_string(reinterpret_cast<std::intptr_t>(w)); }

// The effects that closing and switching consist of, in order.
std::vector<std::string> Trace() {
  std::vector<std::string> out;
  for (const std::string& line : fake::LogLines()) {
    for (const char* prefix : {"SetForegroundWindow", "keybd_event", "PostMessage", "Sleep",
                               "OpenProcess", "TerminateProcess", "SetKMode"})
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

const std::vector<std::string> kCtrlQ = {"keybd_event 0x11 0 0x0 1", "keybd_event 0x51 0 0x0 1",
                                         "keybd_event 0x51 0 0x2 1", "keybd_event 0x11 0 0x2 1"};

std::vector<std::string> Keys(pl::HWND w) {
  std::vector<std::string> out{"SetForegroundWindow " + N(w)};
  out.insert(out.end(), kCtrlQ.begin(), kCtrlQ.end());
  return out;
}
std::string Close(pl::HWND w) { return "PostMessage " + N(w) + " 16 0 0"; }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

class TaskCommandsTest : public TaskTest {
 protected:
  void SetUp() override {
    TaskTest::SetUp();
    // Programs that close on WM_CLOSE do so while the closing code waits.
    fake::OnSleep([](pl::DWORD) { fake::RunPostedMessages(); });
  }

  static std::vector<std::u16string> Labels() {
    std::vector<std::u16string> out;
    for (const auto& item : menuItems)
      out.push_back(item->kind == KIND_SEPARATOR ? u"-" : item->label);
    return out;
  }

  // The task item of the window; the test stops when there is none.
  static MenuItem& ItemFor(pl::HWND w) {
    for (const auto& item : menuItems)
      if (item->kind == KIND_TASK && item->window == w) return *item;
    static MenuItem none;
    none.handler = [](MenuItem&) { return 0; };
    ADD_FAILURE() << "no item for window " << N(w);
    return none;
  }

  static void Run(ItemHandler handler, const std::u16string& commandText = u"") {
    MenuItem item;
    item.commandText = commandText;
    handler(item);
  }
};

TEST_F(TaskCommandsTest, TasksMenuListsTasksThenCommandsThenBack) {
  Window(u"DesktopExplorerWindow", u"Desktop");
  pl::HWND c = Window(u"App", u"C", 5);
  Window(u"Explore", u"My Documents");
  pl::HWND b = Window(u"App", u"", 4);
  Window(u"HHTaskBar", u"");
  pl::HWND a = Window(u"App", u"A", 3);

  EXPECT_EQ(BuildTasksMenu(TasksMenuMode::kSwitch), 11);
  EXPECT_EQ(Labels(), (std::vector<std::u16string>{u"A", u"App", u"C", u"-", u"Close All",
                                                    u"Close all except current", u"Close",
                                                    u"-", u"Today", u"-", u".."}));
  const pl::HWND tasks[] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(menuItems[i]->kind, KIND_TASK);
    EXPECT_EQ(menuItems[i]->iconId, 0u);
    EXPECT_EQ(menuItems[i]->window, tasks[i]);
  }
  const MenuItem& closeAll = *menuItems[4];
  EXPECT_EQ(closeAll.kind, KIND_COMMAND);
  EXPECT_EQ(closeAll.handler, CloseAll);
  EXPECT_EQ(closeAll.iconId, 121u);
  EXPECT_TRUE(closeAll.commandText.empty());
  EXPECT_EQ(closeAll.usageFlag, 0);
  EXPECT_EQ(menuItems[8]->handler, BringTodayForward);
  const MenuItem& back = *menuItems.back();
  EXPECT_EQ(back.kind, KIND_SUBMENU);
  EXPECT_EQ(back.target, u"pelkmenu.pkm");
  EXPECT_EQ(back.noHistory, 1);
  EXPECT_EQ(back.iconId, 127u);
}

TEST_F(TaskCommandsTest, StartedForTheMenuItHasNoBackItem) {
  struct Case {
    TasksMenuMode mode;
    int tasksMode, closeTasksMode;
    bool back;
  } const cases[] = {
      {TasksMenuMode::kSwitch, 0, 0, true},  {TasksMenuMode::kSwitch, 1, 0, false},
      {TasksMenuMode::kSwitch, 0, 1, true},  {TasksMenuMode::kClose, 0, 0, true},
      {TasksMenuMode::kClose, 1, 0, false},  {TasksMenuMode::kClose, 0, 1, false},
  };
  for (const Case& c : cases) {
    displaySettings.tasksMode = c.tasksMode;
    displaySettings.closeTasksMode = c.closeTasksMode;
    BuildTasksMenu(c.mode);
    EXPECT_EQ(menuItems.back()->label == u"..", c.back)
        << int(c.mode) << " " << c.tasksMode << c.closeTasksMode;
  }
}

TEST_F(TaskCommandsTest, OneApplicationIsListedOnceAsItsTopmostWindow) {
  Window(u"App", u"Lower", 7);
  Window(u"Other", u"Other", 8);
  pl::HWND upper = Window(u"App", u"Upper", 7);
  BuildTasksMenu(TasksMenuMode::kSwitch);
  EXPECT_EQ(Labels()[0], u"Upper");
  EXPECT_EQ(menuItems[0]->window, upper);
  EXPECT_EQ(Labels()[1], u"Other");
  EXPECT_EQ(Labels()[2], u"-");
}

TEST_F(TaskCommandsTest, DuplicateTestRemembersFiftyTasks) {
  Window(u"App", u"late twin", 51);
  for (pl::DWORD id = 51; id >= 1; --id) Window(u"App", u"t" + fake::Utf16(std::to_string(id)), id);
  BuildTasksMenu(TasksMenuMode::kInsert);
  // Task 51 is the 51st listed, not remembered: its twin below is listed too.
  EXPECT_EQ(menuItems.size(), 52u);
  EXPECT_EQ(menuItems.back()->label, u"late twin");
}

TEST_F(TaskCommandsTest, InsertModeAppendsOnlyTheTasks) {
  MakeSeparatorItem();
  pl::HWND a = Window(u"App", u"A", 3);
  EXPECT_EQ(BuildTasksMenu(TasksMenuMode::kInsert), 2);
  EXPECT_EQ(Labels(), (std::vector<std::u16string>{u"-", u"A"}));
  EXPECT_EQ(menuItems[1]->window, a);
}

TEST_F(TaskCommandsTest, PickedTaskIsBroughtForwardAgainWhenItDidNotTake) {
  pl::HWND b = Window(u"App", u"B", 4);
  pl::HWND a = Window(u"App", u"A", 3);
  BuildTasksMenu(TasksMenuMode::kSwitch);
  MenuItem& item = ItemFor(b);
  item.handler(item);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"SetForegroundWindow " + N(b), "Sleep 2"}));

  fake::OnSleep([a](pl::DWORD) { pl::SetForegroundWindow(a); });  // another program pushes in
  fake::world().log.clear();
  item.handler(item);
  EXPECT_EQ(pl::GetForegroundWindow(), b);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"SetForegroundWindow " + N(b), "Sleep 2",
                                               "SetForegroundWindow " + N(a),
                                               "SetForegroundWindow " + N(b)}));
}

TEST_F(TaskCommandsTest, CloseOneStepsWaitThenCloseThenTerminate) {
  pl::HWND stubborn = StubbornTask(u"stubborn", 9);
  BuildTasksMenu(TasksMenuMode::kClose);
  MenuItem& item = ItemFor(stubborn);
  item.handler(item);
  EXPECT_EQ(Trace(), Join({Keys(stubborn),
                           {"Sleep 100", Close(stubborn), "Sleep 300", "OpenProcess 9",
                            "TerminateProcess 9 1"}}));
  EXPECT_FALSE(pl::IsWindow(stubborn));
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
}

TEST_F(TaskCommandsTest, CloseOneStopsWhenCtrlQClosedTheTask) {
  pl::HWND task = StubbornTask(u"quits", 9);
  fake::OnKeyEvent([task](pl::BYTE key, pl::DWORD flags) {
    if (key == pl::VK_CONTROL && flags == pl::KEYEVENTF_KEYUP) pl::DestroyWindow(task);
  });
  BuildTasksMenu(TasksMenuMode::kClose);
  MenuItem& item = ItemFor(task);
  item.handler(item);
  EXPECT_EQ(Trace(), Join({Keys(task), {"Sleep 100"}}));
}

TEST_F(TaskCommandsTest, CloseOneLeavesWindowsThatAreNotBothListedAndCloseCandidates) {
  pl::HWND task = StubbornTask(u"task", 9);
  BuildTasksMenu(TasksMenuMode::kClose);
  MenuItem& item = ItemFor(task);
  for (pl::HWND w : {Window(u"MSPOutlook", u"Inbox"), Window(u"MNU", u""),
                     Window(u"DesktopExplorerWindow", u"Desktop")}) {
    item.window = w;  // an item whose window changed its nature while the menu was open
    item.handler(item);
  }
  EXPECT_TRUE(Trace().empty());
}

// A window that ignores WM_CLOSE, through each operation, with and without killTasks.
TEST_F(TaskCommandsTest, EachCloseOperationsStepsAndWaits) {
  struct Case {
    const char* name;
    ItemHandler run;
    bool kill;
    std::vector<std::string> (*expected)(pl::HWND w);
  };
  const Case cases[] = {
      {"#CLOSEA", CloseAll, true,
       [](pl::HWND w) {
         return Join({Keys(w), {Close(w), "Sleep 100", Close(w), "Sleep 500", "OpenProcess 9",
                                "TerminateProcess 9 1"}});
       }},
      {"#CLOSEA", CloseAll, false,
       [](pl::HWND w) { return Join({Keys(w), {Close(w), "Sleep 100", Close(w), "Sleep 500"}}); }},
      {"#CLOSEB", CloseAllButCurrent, true,
       [](pl::HWND w) {
         return Join({Keys(w), {Close(w), "Sleep 100", Close(w), "Sleep 300", "OpenProcess 9",
                                "TerminateProcess 9 1"}});
       }},
      {"#CLOSEB", CloseAllButCurrent, false,
       [](pl::HWND w) { return Join({Keys(w), {Close(w), "Sleep 100"}}); }},
      {"#CLOSEC", CloseCurrentTaskCommand, true,
       [](pl::HWND w) {
         return Join({Keys(w), {"Sleep 100", Close(w), "Sleep 300", "OpenProcess 9",
                                "TerminateProcess 9 1"}});
       }},
      {"#CLOSEC", CloseCurrentTaskCommand, false,
       [](pl::HWND w) { return Join({Keys(w), {"Sleep 100", Close(w), "Sleep 300"}}); }},
  };
  for (const Case& c : cases) {
    fake::Reset();
    fake::OnSleep([](pl::DWORD) { fake::RunPostedMessages(); });
    displaySettings.killTasks = c.kill;
    pl::HWND stubborn = StubbornTask(u"stubborn", 9);
    if (c.run == CloseAllButCurrent) ClosingTask(u"current", 3);  // spared, above it
    fake::world().log.clear();
    Run(c.run);
    SCOPED_TRACE(std::string(c.name) + (c.kill ? " kill" : " nokill"));
    EXPECT_EQ(Trace(), c.expected(stubborn));
    EXPECT_EQ(pl::IsWindow(stubborn), !c.kill);
  }
}

TEST_F(TaskCommandsTest, CloseAllMovesOnOnceAWindowHasGone) {
  pl::HWND lower = ClosingTask(u"lower", 4);
  pl::HWND upper = ClosingTask(u"upper", 3);
  Run(CloseAll);
  EXPECT_EQ(Trace(), Join({Keys(upper), {Close(upper), "Sleep 100"}, Keys(lower),
                           {Close(lower), "Sleep 100"}}));
}

TEST_F(TaskCommandsTest, ProtectedProgramsAndUnopenedProcessesSurvive) {
  pl::HWND shell = StubbornTask(u"Shell", 9, u"SHELL32.EXE");
  Run(CloseCurrentTaskCommand);
  EXPECT_TRUE(pl::IsWindow(shell));
  EXPECT_TRUE(Log("TerminateProcess").empty());
  EXPECT_EQ(Log("OpenProcess"), std::vector<std::string>{"OpenProcess 9"});
  EXPECT_TRUE(fake::OpenKernelHandles().empty());

  fake::FailOpenProcess(true);
  pl::HWND other = StubbornTask(u"Other", 10);
  Run(CloseCurrentTaskCommand);
  EXPECT_TRUE(pl::IsWindow(other));
  EXPECT_TRUE(Log("TerminateProcess").empty());
}

TEST_F(TaskCommandsTest, ThreeTasksCloseAllButCurrentAndCloseCurrent) {
  for (ItemHandler run : {CloseAllButCurrent, CloseCurrentTaskCommand}) {
    fake::Reset();
    fake::OnSleep([](pl::DWORD) { fake::RunPostedMessages(); });
    Window(u"DesktopExplorerWindow", u"Desktop");
    pl::HWND c = ClosingTask(u"C", 5);
    pl::HWND b = ClosingTask(u"B", 4);
    Window(u"HHTaskBar", u"");
    pl::HWND a = ClosingTask(u"A", 3);
    Run(run);
    const bool others = run == CloseAllButCurrent;
    EXPECT_EQ(pl::IsWindow(a), others);
    EXPECT_EQ(pl::IsWindow(b), !others);
    EXPECT_EQ(pl::IsWindow(c), !others);
    EXPECT_NE(pl::FindWindowW(u"DesktopExplorerWindow", nullptr), nullptr);
  }
}

TEST_F(TaskCommandsTest, KeepOpenTaskSurvivesCloseAllAndOthersButNotCloseCurrent) {
  SetList(keepOpenTasks, {u"phone"});
  struct Case {
    ItemHandler run;
    bool survives;
  } const cases[] = {{CloseAll, true}, {CloseAllButCurrent, true}, {CloseCurrentTaskCommand, false}};
  for (const Case& c : cases) {
    fake::Reset();
    fake::OnSleep([](pl::DWORD) { fake::RunPostedMessages(); });
    pl::HWND spared = ClosingTask(u"other", 4);
    pl::HWND phone = ClosingTask(u"Phone", 3);
    Run(c.run);
    EXPECT_EQ(pl::IsWindow(phone), c.survives);
    EXPECT_EQ(pl::IsWindow(spared), c.run == CloseCurrentTaskCommand);
  }
  ClosingTask(u"other", 4);
  pl::HWND phone = ClosingTask(u"Phone", 3);
  BuildTasksMenu(TasksMenuMode::kClose);
  MenuItem& item = ItemFor(phone);
  item.handler(item);
  EXPECT_FALSE(pl::IsWindow(phone));
}

TEST_F(TaskCommandsTest, CurrentTaskThatIsNoCloseCandidateStopsCloseCurrent) {
  ClosingTask(u"below", 4);
  Window(u"DesktopExplorerWindow", u"Desktop");
  Run(CloseCurrentTaskCommand);
  EXPECT_TRUE(Trace().empty());
  CloseCurrentTask();
  EXPECT_TRUE(Trace().empty());
}

TEST_F(TaskCommandsTest, CloseAllTakesAtMostSixtyFourWindows) {
  for (pl::DWORD id = 100; id < 170; ++id) ClosingTask(u"t", id);
  Run(CloseAll);
  EXPECT_EQ(fake::TopLevelWindows().size(), 6u);
}

TEST_F(TaskCommandsTest, NextTaskStartsFromTheBottomAndSkipsTheForegroundApplication) {
  Run(SwitchToNextTask);
  EXPECT_TRUE(Trace().empty());

  pl::HWND c = Window(u"App", u"C", 5);
  Run(SwitchToNextTask);
  EXPECT_EQ(pl::GetForegroundWindow(), c);  // a single task
  pl::HWND b = Window(u"App", u"B", 4);
  pl::HWND a = Window(u"App", u"A", 3);
  pl::SetForegroundWindow(a);
  fake::world().log.clear();
  Run(SwitchToNextTask);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"SetForegroundWindow " + N(c), "Sleep 5"}));

  Window(u"App", u"C2", 5);  // C's application owns the foreground: the one above is chosen
  pl::SetForegroundWindow(c);
  Run(SwitchToNextTask);
  EXPECT_EQ(pl::GetForegroundWindow(), b);
}

TEST_F(TaskCommandsTest, NextTaskConsidersFortyTasks) {
  Window(u"App", u"41st", 200);
  pl::HWND fortieth = Window(u"App", u"40th", 100);
  for (pl::DWORD id = 101; id < 140; ++id) Window(u"App", u"t", id);
  Run(SwitchToNextTask);
  EXPECT_EQ(pl::GetForegroundWindow(), fortieth);
}

TEST_F(TaskCommandsTest, TodayIsTheDesktopWindowTitledDesktop) {
  Window(u"DesktopExplorerWindow", u"Other");
  Run(BringTodayForward);
  EXPECT_TRUE(Trace().empty());
  pl::HWND today = Window(u"DesktopExplorerWindow", u"Desktop");
  Window(u"App", u"A", 3);
  Run(BringTodayForward);
  EXPECT_EQ(pl::GetForegroundWindow(), today);
}

TEST_F(TaskCommandsTest, StopProcessesClosesThenTerminatesEveryNamedProgram) {
  pl::HWND mail = StubbornTask(u"Inbox", 10, u"TMAIL.EXE");
  fake::AddProcess(11, u"pword.exe");  // no window
  fake::AddProcess(12, u"gwes.exe");
  Run(StopProcesses, u"#STOPPROC #TEXT(tmail.exe;pword.exe)");
  EXPECT_EQ(Trace(), Join({{"SetKMode 1"}, Keys(mail),
                           {Close(mail), "Sleep 350", "OpenProcess 10", "TerminateProcess 10 1",
                            "OpenProcess 11", "TerminateProcess 11 1", "SetKMode 0"}}));
  EXPECT_EQ(Log("SendMessage 16 26"), std::vector<std::string>{"SendMessage 16 26 242 0"});
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
}

TEST_F(TaskCommandsTest, StopProcessesSplitsNamesAtCommasSemicolonsAndLineEnds) {
  struct Case {
    const char16_t* text;
    std::vector<std::string> terminated;
  } const cases[] = {
      {u"#TEXT(a.exe,b.exe)", {"TerminateProcess 1 1", "TerminateProcess 2 1"}},
      {u"#TEXT(;;c.exe,,\r\n\r\nA.EXE;)", {"TerminateProcess 3 1", "TerminateProcess 1 1"}},
      {u"#TEXT(b.exe\nnone.exe)", {"TerminateProcess 2 1"}},
      {u"#TEXT( a.exe)", {}},  // blanks are part of the name
      {u"#TEXT(;,\r\n)", {}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    fake::Reset();
    fake::AddProcess(1, u"a.exe");
    fake::AddProcess(2, u"b.exe");
    fake::AddProcess(3, u"c.exe");
    Run(StopProcesses, std::u16string(u"#STOPPROC ") + c.text);
    EXPECT_EQ(Log("TerminateProcess"), c.terminated) << fake::Utf8(c.text);
  }
}

TEST_F(TaskCommandsTest, StopProcessesReadsAtMost255Characters) {
  fake::AddProcess(1, u"a.exe");
  Run(StopProcesses, u"#TEXT(" + std::u16string(250, u';') + u"a.exe)");
  EXPECT_EQ(Log("TerminateProcess").size(), 1u);
  Run(StopProcesses, u"#TEXT(" + std::u16string(251, u';') + u"a.exe)");
  EXPECT_EQ(Log("TerminateProcess").size(), 1u);
}

TEST_F(TaskCommandsTest, CommandStringsRunTheTaskCommands) {
  pl::HWND today = Window(u"DesktopExplorerWindow", u"Desktop");
  pl::HWND b = ClosingTask(u"B", 4);
  pl::HWND a = ClosingTask(u"A", 3);
  fake::AddProcess(20, u"x.exe");
  EXPECT_EQ(RunCommandString(u"#NEXTTASK"), 1);
  EXPECT_EQ(pl::GetForegroundWindow(), today);  // the Today screen is a task too
  pl::SetForegroundWindow(a);
  RunCommandString(u"#TOTODAY");
  EXPECT_EQ(pl::GetForegroundWindow(), today);
  RunCommandString(u"#STOPPROC #TEXT(x.exe)");
  EXPECT_EQ(Log("TerminateProcess"), std::vector<std::string>{"TerminateProcess 20 1"});
  RunCommandString(u"#CLOSEB");
  EXPECT_TRUE(pl::IsWindow(a));
  EXPECT_FALSE(pl::IsWindow(b));
  RunCommandString(u"#CLOSEC");
  EXPECT_FALSE(pl::IsWindow(a));
  pl::HWND c = ClosingTask(u"C", 5);
  RunCommandString(u"#CLOSEA");
  EXPECT_FALSE(pl::IsWindow(c));
  EXPECT_TRUE(pl::IsWindow(today));
}

}  // namespace
