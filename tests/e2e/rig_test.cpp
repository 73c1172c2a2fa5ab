// The rig itself under Wine: devshell's windows and device log, and the test task taskapp.
#include "platform/win32/devshell_link.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

using RigTest = DeviceTest;

// Right and bottom edges are exclusive, so the two rectangles tile the 480 x 640 screen without
// gap or overlap: the bar takes rows 0 to 25, the Today window rows 26 to 639.
TEST_F(RigTest, TopBarSpansTheScreenTopAndTodaySitsBelowIt) {
  std::optional<WindowInfo> bar = GetWindowInfo(TopBar());
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->visible);
  EXPECT_EQ(bar->title, "");
  EXPECT_EQ((std::vector<int>{bar->left, bar->top, bar->right, bar->bottom}),
            (std::vector<int>{0, 0, 480, 26}));

  std::optional<WindowInfo> today = GetWindowInfo(FindWindow("DesktopExplorerWindow", "Desktop"));
  ASSERT_TRUE(today);
  EXPECT_TRUE(today->visible);
  EXPECT_EQ((std::vector<int>{today->left, today->top, today->right, today->bottom}),
            (std::vector<int>{0, 26, 480, 640}));
}

// The dpi is changed while no shell runs, so the new one starts with it. The height doubles with
// the dpi, 26 * 192 / 96 = 52, while the width stays the screen's 480 pixels.
TEST_F(RigTest, TopBarHeightFollowsTheScreenDpi) {
  StopDevShell();
  SetLogPixels(192);
  ASSERT_TRUE(StartDevShell());
  std::optional<WindowInfo> bar = GetWindowInfo(TopBar());
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->bottom - bar->top, 52);
  EXPECT_EQ(bar->right, 480);
  StopDevShell();  // the fixture brings it back at 96 dpi
}

TEST_F(RigTest, DeviceRequestsBecomeOneLogLineEach) {
  struct Case {
    std::uint64_t code;
    std::string text;
    std::int64_t answer;
    std::string line;  // expected last line of the log; empty: nothing logged
  };
  // An answer of 1 goes with exactly one new line and 0 with none; a line break inside the text is
  // logged as a space.
  const Case cases[] = {
      {devshell::kRequestPower, "softreset", 1, "softreset"},
      {devshell::kRequestDisplay, "rotate 90", 1, "rotate 90"},
      {devshell::kRequestInputPanel, "sip show", 1, "sip show"},
      {devshell::kRequestPower, "poweroff\nhardreset", 1, "poweroff hardreset"},  // no forged line
      {99, "unknown service", 0, ""},
      {devshell::kRequestOther, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The log grows from case to case, so each case is judged by the growth since this count.
    size_t before = DeviceLog().size();
    EXPECT_EQ(SendCopyData(TopBar(), c.code, c.text), c.answer);
    std::vector<std::string> log = DeviceLog();
    // Stopping here on a mismatch keeps back() below from reading an empty log. The log is read
    // right after the answer, so the line must be written before the shell replies.
    ASSERT_EQ(log.size(), before + (c.line.empty() ? 0 : 1));
    if (!c.line.empty()) {
      EXPECT_EQ(log.back(), c.line);
    }
  }
}

TEST_F(RigTest, DeviceShellOutlivesCloseRequestsAndASecondStart) {
  Hwnd bar = TopBar();
  ASSERT_TRUE(PostMessage(bar, 16 /* WM_CLOSE */));
  EXPECT_EQ(RunProgram("devshell.exe", {}, 10000), 0);  // finds the bar and leaves at once
  int bars = 0;
  for (const ListedWindow& w : ListWindows()) bars += w.className == "HHTaskBar";
  EXPECT_EQ(bars, 1);
  // One bar alone would also be counted if the first had closed and the second start had made a
  // new one; the same handle rules that out.
  EXPECT_EQ(TopBar(), bar);
}

TEST_F(RigTest, TaskAppRecordsItsLifeAndCanIgnoreClose) {
  const std::string record = "C:\\pelk\\taskapp-record.txt";
  // The whole file is compared at the end, so lines left by an earlier run would fail the test.
  RemoveFile(record);
  Program task("taskapp.exe", {"class(RigTask)", "title(First)", "second(Second)",
                               "record(" + record + ")", "#ignoreclose", "#ok"});
  Hwnd first = WaitWindow("RigTask", "First", 10000);
  ASSERT_NE(first, 0u);
  Hwnd second = FindWindow("RigTask", "Second");
  ASSERT_NE(second, 0u);
  std::optional<WindowInfo> info = GetWindowInfo(first);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pid, GetWindowInfo(second)->pid);
  EXPECT_EQ(info->exStyle & 0x80000000u, 0x80000000u);

  // The close is posted before the OK, the order in which the record must list them. Only the
  // second window may go; the first ignores its close and keeps the task running.
  ASSERT_TRUE(PostMessage(first, 16 /* WM_CLOSE */));
  ASSERT_TRUE(PostMessage(second, 273 /* WM_COMMAND */, 1 /* IDOK */));
  EXPECT_TRUE(WaitNoWindow("RigTask", "Second", 5000));
  EXPECT_NE(FindWindow("RigTask", "First"), 0u);
  EXPECT_TRUE(task.Running());

  std::string started = "start class(RigTask) title(First) second(Second) record(" + record +
                        ") #ignoreclose #ok\nclose\nok\n";
  EXPECT_EQ(ReadFile(record), started);
}

// Wine's own notification area appears with the first icon at the top-left, over the bar;
// devshell keeps it at the bottom of the screen.
TEST_F(RigTest, WineTrayAppearsAtTheBottomOfTheScreen) {
  Program task("taskapp.exe", {"class(TrayTask)", "#tray"});
  ASSERT_NE(WaitWindow("TrayTask", "*", 10000), 0u);
  std::optional<WindowInfo> tray;
  EXPECT_TRUE(WaitUntil(
      [&] {
        // The position is part of the condition because the window can be found before it has been
        // moved.
        tray = GetWindowInfo(FindWindow("__winex11_standalone_tray", "*"));
        return tray && tray->visible && tray->left == 0 && tray->bottom == 640;
      },
      5000, 50));
  ASSERT_TRUE(tray);
  // A bottom edge at 640 would also fit an area stretched up over the bar; this excludes it.
  EXPECT_GT(tray->top, 26);
}

}  // namespace
}  // namespace e2e
