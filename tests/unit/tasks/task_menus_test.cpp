// The tasks menus where the launcher shows them: "#TASKS" and "#CLOSETASKS" runs, a menu file's
// "#INSERTTASKS" line, and the main window's activation, OK/Cancel and double tap.
#include <string>
#include <vector>

#include "launcher/menu/menu_file.h"
#include "launcher/menuwindow/main_window.h"
#include "launcher/menuwindow/window_placement.h"
#include "platform/fake/popup.h"
#include "platform/popup.h"
#include "platform/fake/sync.h"
#include "platform/fake/system.h"
#include "tests/unit/startup/startup_fixture.h"
#include "tests/unit/tasks/task_fixture.h"

namespace {

// Gives the handle as the decimal number that the fake's log writes, so a logged call can be
// matched to the window it was made for.
std::string N(pl::HWND w) { return std::to_string(reinterpret_cast<std::intptr_t>(w)); }

// Runs the launcher's entry point with a command line and reads from the fake's log which popups
// it tracked. A test sets its pick with ChoosePopupLabel before Run, because the popup is shown
// and answered inside that call.
class TaskRunTest : public TaskTest {
 protected:
  static int Run(const char16_t* commandLine) { return PelkMenuMain(nullptr, commandLine); }
  static std::vector<std::string> Popups() { return Log("TrackPopupMenuEx"); }
  // Cuts a log line down to its bracketed list of entries, so the expected text does not depend on
  // what is logged before it.
  static std::string Entries(const std::string& popup) { return popup.substr(popup.find('[')); }
};

TEST_F(TaskRunTest, TasksRunShowsTheTasksOnceWithoutBackAndSwitchesToThePick) {
  // B is added first and so lies below A, which is why the menu lists A first. Picking the lower
  // task makes the switch visible.
  pl::HWND b = ClosingTask(u"B", 4);
  ClosingTask(u"A", 3);
  fake::ChoosePopupLabel(u"B");
  EXPECT_EQ(Run(u"#TASKS"), 0);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Entries(Popups()[0]), "[A|B|-|Close All|Close all except current|Close|-|Today|-]");
  EXPECT_EQ(pl::GetForegroundWindow(), b);
  EXPECT_TRUE(pl::IsWindow(b));
}

TEST_F(TaskRunTest, CloseTasksRunClosesThePick) {
  pl::HWND b = ClosingTask(u"B", 4);
  pl::HWND a = ClosingTask(u"A", 3);
  // A closing task goes away once its posted WM_CLOSE is run. Running the messages at each Sleep
  // gives the other program its turn while the launcher waits.
  fake::OnSleep([](pl::DWORD) { fake::RunPostedMessages(); });
  fake::ChoosePopupLabel(u"B");
  EXPECT_EQ(Run(u"#CLOSETASKS"), 0);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Entries(Popups()[0]), "[A|B|-|Close All|Close all except current|Close|-|Today|-]");
  EXPECT_FALSE(pl::IsWindow(b));
  EXPECT_TRUE(pl::IsWindow(a));
}

TEST_F(TaskRunTest, MenuFileInsertsTheTasksWhereItsLineStands) {
  fake::SetModulePath(u"\\pelk\\pelkmenu.exe");
  // The insert line is in lower case, so the test also shows that the tag is matched without case.
  WriteDeviceFile(u"\\pelk\\main.pkm",
                  "#CMD #NAME(Notes) #PATH(notes.exe)\r\n#inserttasks\r\n#SEPARATOR\r\n#EXIT\r\n");
  // The task bar is rejected as a task, so A alone takes the place of the insert line and ends up
  // at index 1.
  Window(u"HHTaskBar", u"");
  pl::HWND a = Window(u"App", u"A", 3);
  LoadMenuFile(u"\\pelk\\main.pkm");
  std::vector<std::u16string> labels;
  for (const auto& item : menuItems) labels.push_back(item->label);
  EXPECT_EQ(labels, (std::vector<std::u16string>{u"Notes", u"A", u"", u"Exit"}));
  EXPECT_EQ(menuItems[1]->window, a);
  menuItems[1]->handler(*menuItems[1]);
  EXPECT_EQ(pl::GetForegroundWindow(), a);
}

// Holds a real main window over a MenuWindow that the fixture owns. TearDown destroys the window
// while the object still exists, and clears the global before the launcher state is reset.
class MainWindowTaskMessages : public TaskTest {
 protected:
  void SetUp() override {
    TaskTest::SetUp();
    ASSERT_TRUE(MenuWindow::RegisterWindowClass(nullptr));
    window = CreateMainWindow(&object);
    ASSERT_NE(window, nullptr);
    fake::OnSleep([](pl::DWORD) { fake::RunPostedMessages(); });
  }
  void TearDown() override {
    if (pl::IsWindow(window)) pl::DestroyWindow(window);
    mainWindow = nullptr;
    TaskTest::TearDown();
  }
  MenuWindow object;
  pl::HWND window = nullptr;
};

TEST_F(MainWindowTaskMessages, ActivationPassesToTheTopProgramUnlessTheDesktopHasIt) {
  pl::HWND notes = ClosingTask(u"Notes", 3);
  // With the launcher's window above Notes, passing the activation on means skipping the launcher
  // itself.
  pl::SetWindowPos(window, pl::HWND_TOP, 0, 0, 0, 0, pl::SWP_NOMOVE | pl::SWP_NOSIZE);
  pl::SetForegroundWindow(window);
  EXPECT_EQ(pl::SendMessageW(window, pl::WM_ACTIVATE, 1, 0), 1);
  EXPECT_EQ(pl::GetForegroundWindow(), notes);

  // Notes is still there to be found, so this half shows that the handler looks at the foreground
  // window before it passes anything on.
  pl::SetForegroundWindow(pl::GetDesktopWindow());
  EXPECT_EQ(pl::SendMessageW(window, pl::WM_ACTIVATE, 1, 0), 1);
  EXPECT_EQ(pl::GetForegroundWindow(), pl::GetDesktopWindow());
}

// Losing the activation to a program the user switched to (still below the old top one while
// its own thread raises it) leaves that switch alone.
TEST_F(MainWindowTaskMessages, LosingTheActivationLeavesTheNewForegroundAlone) {
  // Lower is in the foreground but beneath Upper, so a search for the top program would find Upper
  // and undo the switch.
  pl::HWND lower = ClosingTask(u"Lower", 4);
  ClosingTask(u"Upper", 3);
  pl::SetForegroundWindow(lower);
  EXPECT_EQ(pl::SendMessageW(window, pl::WM_ACTIVATE, pl::WA_INACTIVE, 0), 1);
  EXPECT_EQ(pl::GetForegroundWindow(), lower);
}

// The popup takes the activation for itself while it is tracked (TrackPopupMenuEx brings its
// owner forward); passing it on would leave the popup without keys and outside taps.
TEST_F(MainWindowTaskMessages, ActivationStaysWithAnOpenPopup) {
  ClosingTask(u"Notes", 3);
  object.view.openPopup = pl::CreatePopupMenu();
  pl::SetForegroundWindow(window);
  EXPECT_EQ(pl::SendMessageW(window, pl::WM_ACTIVATE, 1, 0), 1);
  EXPECT_EQ(pl::GetForegroundWindow(), window);
  pl::DestroyMenu(object.view.openPopup);
  // Cleared so that no message sent while TearDown destroys the window finds a dead menu handle
  // here.
  object.view.openPopup = nullptr;
}

TEST_F(MainWindowTaskMessages, OkAndCancelActivateThenCloseTheCurrentTask) {
  // WM_COMMAND carries the id in its low word and the source in its high word. 0x10000 | 2 is an
  // accelerator's IDCANCEL, which is recognised when the high word is masked off.
  for (pl::WPARAM id : {pl::WPARAM(pl::IDOK), pl::WPARAM(pl::IDCANCEL), pl::WPARAM(0x10000 | 2)}) {
    pl::HWND task = ClosingTask(u"Notes", 3);
    // The log is emptied on each pass, so the count of two below belongs to this pass.
    fake::world().log.clear();
    pl::SendMessageW(window, pl::WM_COMMAND, id, 0);
    EXPECT_FALSE(pl::IsWindow(task)) << id;
    const std::vector<std::string> fg = Log("SetForegroundWindow");
    ASSERT_EQ(fg.size(), 2u);
    EXPECT_EQ(fg[0], fg[1]);  // activation first, then the close step's own
    EXPECT_EQ(fg[0], "SetForegroundWindow " + N(task));
  }
  pl::HWND task = ClosingTask(u"Notes", 3);
  // 3 is neither IDOK (1) nor IDCANCEL (2), so the task must survive.
  pl::SendMessageW(window, pl::WM_COMMAND, 3, 0);
  EXPECT_TRUE(pl::IsWindow(task));
}

TEST_F(MainWindowTaskMessages, DoubleTapClosesTheCurrentTask) {
  pl::HWND lower = ClosingTask(u"Lower", 4);
  pl::HWND upper = ClosingTask(u"Upper", 3);
  pl::SendMessageW(window, pl::WM_LBUTTONDBLCLK, 0, 0);
  EXPECT_FALSE(pl::IsWindow(upper));
  EXPECT_TRUE(pl::IsWindow(lower));
}

}  // namespace
