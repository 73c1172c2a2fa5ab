// The emulated device's desktop behaves as a device's: the Today window lies below the
// launcher's windows, is the desktop window the programs see, and is a task that is never
// closed; the platform's own windows (Wine's notification area) are no tasks; "#HELP" reaches
// the program in front. Each test brings its own ignore list (an empty one unless it says).
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kCommandExit = 33;
constexpr std::uint32_t kHotSpotColour = 0x000080;  // wnColor's default
constexpr std::uint32_t kTodayColour = 0xF0F4F4;    // devshell's Today screen
constexpr std::uint32_t kCommand = 0x0111;          // WM_COMMAND
constexpr std::uint64_t kIdOk = 1;

std::vector<int> Rect(const WindowInfo& w) { return {w.left, w.top, w.right, w.bottom}; }

std::vector<std::string> Record(const std::string& file) {
  return Lines(ReadFile(file).value_or(""));
}

class DeviceDesktop : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    sampleIgnoreList_ = ReadFile("ignoretasks.txt");
    ASSERT_TRUE(WriteFile("ignoretasks.txt", ""));
  }
  void TearDown() override {
    if (sampleIgnoreList_) WriteFile("ignoretasks.txt", *sampleIgnoreList_);
    DeviceTest::TearDown();
  }

  // A taskapp window that records what it gets in `record`, in front once it is shown.
  Hwnd StartTask(const std::string& name, const std::string& record) {
    RemoveFile(record);
    tasks_.push_back(std::make_unique<Program>(
        "taskapp.exe", std::vector<std::string>{"class(" + name + ")", "title(" + name + ")",
                                                "record(" + record + ")"}));
    return WaitWindow(name, name, kStartMs);
  }

  // A tap on the Today screen beside the task (taskapp's windows lie at 40,60 to 280,260)
  // brings it in front of the task.
  static bool TapToday(Hwnd task) {
    const Hwnd today = FindWindow("DesktopExplorerWindow", "Desktop");
    return today && Xdo("mousemove 240 500 click 1") &&
           WaitUntil([&] { return ForegroundWindow() == today && Above(today, task); }, 5000);
  }

  std::optional<std::string> sampleIgnoreList_;
  std::vector<std::unique_ptr<Program>> tasks_;
};

// A tap on the hot spot opens the menu; a tap on the Today screen beside it closes it again.
TEST_F(DeviceDesktop, AHotSpotOffTheBarShowsAndOpensItsMenuOnEveryTap) {
  ASSERT_TRUE(WriteFile("offbar.pkc", "#MENU pelkmenu.pkm\r\n#WINDOW(460,620,16,16)\r\n"));
  Program menu("pelkmenu.exe", {"#config(offbar.pkc)"});
  ASSERT_NE(WaitWindow("PelkMenu", "*", kStartMs), 0u);
  EXPECT_TRUE(WaitUntil([] { return TakeScreenshot().Pixel(468, 628) == kHotSpotColour; }, 5000))
      << "the hot spot is not on the screen";
  int opened = 0;
  for (int tap = 0; tap < 5; ++tap) {
    ASSERT_TRUE(Xdo("mousemove 468 628 click 1"));
    if (WaitPopup(3000)) ++opened;
    ASSERT_TRUE(Xdo("mousemove 240 300 click 1"));
    ASSERT_TRUE(WaitUntil([] { return !WaitPopup(0); }, 5000));
  }
  EXPECT_EQ(opened, 5);
  EXPECT_TRUE(menu.Running());
}

// The Today screen is a task that is never closed: in front, it is the current task, so the
// close commands, the main window's OK and the close button leave the task behind it alone.
// Once that task is in front again, the close button closes it (and so shows it was listening).
TEST_F(DeviceDesktop, WithTodayInFrontTheCloseCommandsCloseNothing) {
  ASSERT_TRUE(WriteFile("today.pkc", "#MENU pelkmenu.pkm\r\n#CLOSEBUTTON\r\n"));
  Program menu("pelkmenu.exe", {"#config(today.pkc)"});
  const Hwnd main = WaitWindow("PelkMenu", "*", kStartMs);
  std::optional<WindowInfo> button = WaitShown("PelkMClose");
  ASSERT_TRUE(main && button);
  const Hwnd behind = StartTask("Behind", "C:\\pelk\\behind.log");
  ASSERT_NE(behind, 0u);
  ASSERT_TRUE(TapToday(behind));
  EXPECT_TRUE(WaitUntil([] { return TakeScreenshot().Pixel(150, 150) == kTodayColour; }, 3000))
      << "Today covers the task";

  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#CLOSEC"}), kCommandExit);
  EXPECT_TRUE(SendMessage(main, kCommand, kIdOk).has_value());
  const std::string onButton = At(button->left + 10, button->top + 10);
  ASSERT_TRUE(Xdo("mousemove " + onButton + " click 1"));
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#NEXTTASK"}), kCommandExit);  // the task comes back...
  ASSERT_TRUE(WaitUntil([&] { return ForegroundWindow() == behind; }, 5000))
      << "the task behind Today was closed";
  ASSERT_TRUE(Xdo("mousemove " + onButton + " click 1"));  // ...and the button closes it
  EXPECT_TRUE(WaitNoWindow("Behind", "Behind", 5000));
  const std::vector<std::string> record = Record("C:\\pelk\\behind.log");
  ASSERT_EQ(record.size(), 3u);
  EXPECT_EQ(record[1], "close") << "closed once, at the end";
}

// The general help with Today in front, the program's own over it: a desktop will not post
// WM_HELP, which a device does.
TEST_F(DeviceDesktop, HelpStartsTheGeneralHelpOnTodayAndReachesTheProgramInFront) {
  constexpr char kHelpLog[] = "C:\\windows\\peghelp.log";
  RemoveFile(kHelpLog);
  constexpr char kRecord[] = "C:\\pelk\\helped.log";
  const Hwnd helped = StartTask("Helped", kRecord);
  ASSERT_NE(helped, 0u);
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#HELP"}), kCommandExit);
  std::vector<std::string> record;
  EXPECT_TRUE(WaitUntil([&] { return (record = Record(kRecord)).size() == 2; }, 5000));
  EXPECT_EQ(record.size() == 2 ? record[1] : "(none)", "help");
  EXPECT_FALSE(ReadFile(kHelpLog)) << "the general help started over a program";

  ASSERT_TRUE(TapToday(helped));
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#HELP"}), kCommandExit);
  std::optional<std::string> started;
  // The stand-in creates its log before it writes the line in it: wait for the whole line.
  EXPECT_TRUE(WaitUntil([&] {
    return (started = ReadFile(kHelpLog)) && !started->empty() && started->back() == '\n';
  }, 10000)) << "no general help with Today in front";
  EXPECT_EQ(started.value_or(""), "\"Windows\\peghelp.exe\"\n");
  EXPECT_EQ(Record(kRecord).size(), 2u) << "the program behind Today got help too";
  RemoveFile(kHelpLog);
}

// "#TODAY" reaches the Today window, which records its refresh in the device log.
TEST_F(DeviceDesktop, RefreshTodayReachesTheTodayWindow) {
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#TODAY"}), kCommandExit);
  EXPECT_TRUE(WaitDeviceLogLine("today refresh", 5000));
}

// Wine's notification area, shown for a tray icon, is topmost over the program in front; the
// device has none, so it is no task, not even the program in front.
TEST_F(DeviceDesktop, TheNotificationAreaIsNoTask) {
  ASSERT_TRUE(WriteFile("tray.pkc", "#MENU pelkmenu.pkm\r\n#TRAY CMD(pelkmenu.pkm)\r\n"));
  Program resident("pelkmenu.exe", {"#config(tray.pkc)"});
  std::optional<WindowInfo> tray = WaitShown("__winex11_standalone_tray");
  ASSERT_TRUE(tray);
  // Wine shows it at the top; devshell moves it to the bottom of the screen, which is where it
  // must stay.
  ASSERT_TRUE(WaitUntil([&] {
    tray = GetWindowInfo(FindWindow("__winex11_standalone_tray"));
    return tray && tray->bottom == 640;
  }, kStartMs)) << "devshell did not move the notification area to the bottom";
  const Hwnd front = StartTask("Front", "C:\\pelk\\front.log");
  ASSERT_NE(front, 0u);
  ASSERT_TRUE(Above(FindWindow("__winex11_standalone_tray"), front));

  {  // one task: 20 pixels an entry, four commands and three separators, no ".."
    Program tasks("pelkmenu.exe", {"#TASKS"});
    std::optional<WindowInfo> popup = WaitPopup(kStartMs);
    ASSERT_TRUE(popup);
    EXPECT_LT(popup->bottom - popup->top, (1 + 4 + 1) * 20) << "more than the one task";
    ASSERT_TRUE(Xdo("mousemove " + At(popup->left + 40, popup->top + 3 + 10) + " click 1"));
    EXPECT_EQ(tasks.Wait(kStartMs), 0);
    EXPECT_TRUE(WaitUntil([&] { return ForegroundWindow() == front; }, 5000))
        << "the first entry is the task";
  }

  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#FS"}), kCommandExit);
  std::optional<WindowInfo> full = GetWindowInfo(front);
  ASSERT_TRUE(full);
  EXPECT_EQ(Rect(*full), (std::vector<int>{0, 0, 480, 640})) << "the program in front fills the screen";
  std::optional<WindowInfo> trayNow = GetWindowInfo(FindWindow("__winex11_standalone_tray"));
  ASSERT_TRUE(trayNow);
  EXPECT_EQ(Rect(*trayNow), Rect(*tray));

  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#CLOSEC"}), kCommandExit);
  EXPECT_TRUE(WaitNoWindow("Front", "Front", 5000));
  EXPECT_NE(FindWindow("__winex11_standalone_tray"), 0u);
  EXPECT_TRUE(resident.Running());
}

// A titled "Dialog" right over a "Worker" is dismissed with OK and Cancel, not closed: Wine's
// own input-method window under each program's window is no part of that order.
TEST_F(DeviceDesktop, ADialogOverAWorkerIsDismissedWithOkByTheCloseButton) {
  ASSERT_TRUE(WriteFile("dialog.pkc", "#MENU pelkmenu.pkm\r\n#CLOSEBUTTON\r\n"));
  Program menu("pelkmenu.exe", {"#config(dialog.pkc)"});
  std::optional<WindowInfo> button = WaitShown("PelkMClose");
  ASSERT_TRUE(button);
  ASSERT_NE(StartTask("Worker", "C:\\pelk\\worker.log"), 0u);
  ASSERT_NE(StartTask("Dialog", "C:\\pelk\\dialog.log"), 0u);
  ASSERT_TRUE(Xdo("mousemove " + At(button->left + 10, button->top + 10) + " click 1"));
  EXPECT_TRUE(WaitNoWindow("Dialog", "Dialog", 5000));
  const std::vector<std::string> record = Record("C:\\pelk\\dialog.log");
  ASSERT_GE(record.size(), 2u);
  EXPECT_EQ(record[1], "ok") << "closed instead of dismissed";
  EXPECT_NE(FindWindow("Worker", "Worker"), 0u);
}

}  // namespace
}  // namespace e2e
