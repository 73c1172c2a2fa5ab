// The task icons panel: which windows get an icon, one per application and at most 52, its
// width and visibility, taps that switch and tap-and-holds that close, and refreshes on the
// events the watcher supervision relays.
#include <string>
#include <vector>

#include "launcher/indicators/icons_panel.h"
#include "launcher/launcher_messages.h"
#include "launcher/tasks/task_tests.h"
#include "platform/fake/draw.h"
#include "platform/fake/gesture.h"
#include "platform/fake/process.h"
#include "platform/fake/process_file.h"
#include "platform/gesture.h"
#include "platform/shell_messages.h"
#include "tests/unit/indicators/indicator_fixture.h"

namespace {

class IconsPanelTest : public IndicatorTest {
 protected:
  void SetUp() override {
    IndicatorTest::SetUp();
    AddTopBar();
    displaySettings.iconsPanelOn = 1;
    displaySettings.iconsPanelX = 12;
    displaySettings.iconsPanelY = 5;
    displaySettings.iconsPanelW = 160;
    displaySettings.iconsPanelH = 16;
  }
  void TearDown() override {
    if (panel.window) pl::SendMessageW(panel.window, pl::WM_CLOSE, 0, 0);
    IndicatorTest::TearDown();
  }

  // A window of a program with its own process and icon; it becomes the topmost window.
  static pl::HWND Program(const std::u16string& name, pl::DWORD processId,
                          const std::u16string& cls = u"App", pl::DWORD style = pl::WS_VISIBLE) {
    pl::HWND w = fake::AddWindow(cls, name, {0, 26, 480, 640}, processId, style);
    const std::u16string file = u"\\Program Files\\" + name + u".exe";
    fake::SetProgramFile(processId, file);
    fake::AddProcess(processId, name + u".exe");
    fake::AddShellIcon(file);
    return w;
  }

  // Creates the panel and runs its first refresh.
  void Open() {
    ASSERT_TRUE(panel.Create());
    fake::RunPostedMessages();
  }

  std::vector<std::string> IconNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < panel.count; ++i) out.push_back(fake::IconName(panel.icons[i]));
    return out;
  }

  IconsPanel panel;
};

TEST_F(IconsPanelTest, CollectsOneIconPerBackgroundApplicationInZOrder) {
  pl::HWND mail = Program(u"mail", 20);
  Program(u"notes", 21);
  pl::HWND mailSecond = Program(u"mail-second", 20);  // a second window of the mail program
  fake::AddWindow(u"Dialog", u"", {0, 0, 10, 10}, 22);       // untitled dialog
  fake::AddWindow(u"MSPOutlook", u"", {0, 0, 10, 10}, 23);   // untitled mail window
  fake::AddWindow(u"DesktopExplorerWindow", u"Desktop", {0, 26, 480, 640}, 7);
  Program(u"hidden", 24, u"App", 0);
  Program(u"gwes", 25);
  fake::SetProgramFile(25, u"\\Windows\\GWES.exe");
  fake::AddWindow(u"App", u"locked", {0, 26, 480, 640}, 26);  // its process cannot be opened
  fake::AddShellIcon(u"\\windows\\shell32.exe");
  pl::HWND front = Program(u"front", 27);
  Program(u"front-dialog", 27, u"Dialog");
  pl::SetForegroundWindow(front);
  Open();
  EXPECT_EQ(IconNames(), (std::vector<std::string>{"shell:\\windows\\shell32.exe",
                                                   "shell:\\Program Files\\mail-second.exe",
                                                   "shell:\\Program Files\\notes.exe"}));
  EXPECT_TRUE(pl::IsWindowVisible(panel.window));
  // The topmost window stands for its application.
  EXPECT_EQ(panel.tasks[1], mailSecond);
  EXPECT_NE(panel.tasks[2], mail);
}

TEST_F(IconsPanelTest, WidthFollowsTheIconsUpToTheSettingAndHidesWhenEmpty) {
  Open();
  EXPECT_EQ(panel.count, 0);
  EXPECT_FALSE(pl::IsWindowVisible(panel.window));

  displaySettings.iconsPanelW = 48;
  pl::SendMessageW(panel.window, MSG_REPOSITION, 0, 0);
  for (pl::DWORD i = 0; i < 5; ++i) Program(u"p" + std::u16string(1, char16_t(u'0' + i)), 30 + i);
  fake::world().log.clear();
  pl::PostMessageW(panel.window, pl::kTaskbarEvent, 1, 0);  // a window event, as relayed
  fake::RunPostedMessages();
  EXPECT_EQ(panel.count, 5);
  EXPECT_EQ(Edges(panel.window), (std::vector<int>{12, 5, 60, 21}));
  EXPECT_TRUE(pl::IsWindowVisible(panel.window));
  EXPECT_EQ(Log("DrawIconEx").size(), 5u);
  EXPECT_EQ(Log("DrawIconEx")[1], "DrawIconEx 16,0 shell:\\Program Files\\p3.exe 0x0 flags=3");
}

TEST_F(IconsPanelTest, HoldsAtMost52AndFreesItsIconsOnEachRefresh) {
  for (pl::DWORD i = 0; i < 60; ++i)
    Program(u"p" + std::u16string(1, char16_t(0x100 + i)), 100 + i);
  Open();
  EXPECT_EQ(panel.count, 52);
  const int live = fake::LiveIcons();
  pl::SendMessageW(panel.window, pl::kTaskbarEvent, 0, 0);
  EXPECT_EQ(fake::LiveIcons(), live);
  pl::SendMessageW(panel.window, pl::WM_CLOSE, 0, 0);
  EXPECT_EQ(fake::LiveIcons(), 0);
}

TEST_F(IconsPanelTest, ATapBringsItsTaskForwardAndATapBesideTheIconsDoesNothing) {
  pl::HWND notes = Program(u"notes", 21);
  pl::SetForegroundWindow(Program(u"front", 27));
  Open();
  ASSERT_EQ(panel.count, 1);
  fake::world().log.clear();
  pl::SendMessageW(panel.window, pl::WM_LBUTTONDOWN, 0, Point(20, 4));  // right of the icon
  EXPECT_TRUE(Log("SetForegroundWindow").empty());
  EXPECT_TRUE(Log("SHRecognizeGesture").empty());
  pl::SendMessageW(panel.window, pl::WM_LBUTTONDOWN, 0, Point(5, 4));
  EXPECT_EQ(Log("SHRecognizeGesture"),
            (std::vector<std::string>{"SHRecognizeGesture size=20 " + Id(panel.window) +
                                      " 5,4 flags=1"}));
  EXPECT_EQ(Log("SetForegroundWindow"),
            (std::vector<std::string>{"SetForegroundWindow " + Id(notes)}));
  EXPECT_EQ(Log("Sleep"), (std::vector<std::string>{"Sleep 70"}));
}

TEST_F(IconsPanelTest, TapAndHoldAnswersTodayDialogsAndClosesOtherTasks) {
  pl::HWND stubborn = Program(u"stubborn", 21);
  fake::AddWindow(u"Worker", u"", {0, 0, 1, 1}, 7);  // no program file: no icon
  // Above the Today screen's worker window: a dialog of the Today screen.
  pl::HWND dialog = Program(u"question", 22, u"Dialog");
  pl::SetForegroundWindow(Program(u"front", 27));
  Open();
  ASSERT_EQ(panel.count, 2);
  ASSERT_EQ(panel.tasks[0], dialog);
  ASSERT_EQ(panel.tasks[1], stubborn);

  fake::world().log.clear();
  fake::SetGestureAnswer(pl::GN_CONTEXTMENU);
  pl::SendMessageW(panel.window, pl::WM_LBUTTONDOWN, 0, Point(3, 4));
  EXPECT_EQ(Log("PostMessage"),
            (std::vector<std::string>{"PostMessage " + Id(dialog) + " 273 1 0",
                                      "PostMessage " + Id(dialog) + " 273 2 0"}));

  fake::world().log.clear();
  fake::SetGestureAnswer(pl::GN_CONTEXTMENU);
  pl::SendMessageW(panel.window, pl::WM_LBUTTONDOWN, 0, Point(16 + 3, 4));
  EXPECT_EQ(Log("keybd_event").size(), 4u);
  EXPECT_EQ(Log("PostMessage"),
            (std::vector<std::string>{"PostMessage " + Id(stubborn) + " 16 0 0"}));
  EXPECT_EQ(Log("Sleep"), (std::vector<std::string>{"Sleep 500", "Sleep 800"}));
  EXPECT_EQ(Log("TerminateProcess"), (std::vector<std::string>{"TerminateProcess 21 1"}));
  EXPECT_FALSE(pl::IsWindow(stubborn));
}

TEST_F(IconsPanelTest, TapAndHoldLeavesKeptOpenTasksAndMinimisingLaunchers) {
  Program(u"kept", 21);
  keepOpenTasks.AddCopy(u"kept");
  pl::SetForegroundWindow(Program(u"front", 27));
  Open();
  ASSERT_EQ(panel.count, 1);
  fake::world().log.clear();
  fake::SetGestureAnswer(pl::GN_CONTEXTMENU);
  pl::SendMessageW(panel.window, pl::WM_LBUTTONDOWN, 0, Point(3, 4));
  displaySettings.minimiseTasks = 1;
  keepOpenTasks.Clear();
  fake::SetGestureAnswer(pl::GN_CONTEXTMENU);
  pl::SendMessageW(panel.window, pl::WM_LBUTTONDOWN, 0, Point(3, 4));
  EXPECT_TRUE(Log("keybd_event").empty());
  EXPECT_TRUE(Log("PostMessage").empty());
  EXPECT_TRUE(Log("SetForegroundWindow").empty());
}

}  // namespace
