// The launcher's supervision window: connecting to (and if need be starting) the watcher,
// leaving it, and relaying watcher events and setting changes to the launcher's windows.
#include "launcher/menuwindow/main_window.h"
#include "launcher/settings/display_settings.h"
#include "launcher/watcherlink/watcher_supervision.h"
#include "platform/fake/shell_folders.h"
#include "platform/fake/sync.h"
#include "platform/fake/window.h"
#include "tests/unit/world_test.h"

namespace {

using Lines = std::vector<std::string>;

std::string N(pl::HWND h) { return std::to_string(reinterpret_cast<std::uintptr_t>(h)); }

class SupervisionTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    fake::SetSpecialFolder(36, u"\\Windows");
    WriteDeviceFile(u"\\Windows\\pelksw.exe", "MZ");
    displaySettings.iconsPanelOn = 1;
  }
  void TearDown() override { StopWatcherSupervision(); }
  static pl::HWND Window(const std::u16string& cls) {
    return fake::AddWindow(cls, u"w", pl::RECT{0, 0, 1, 1}, 9, 0);
  }
  // Creates the supervision window the way its thread does.
  pl::HWND CreateSupervision() {
    fake::RunThreads();
    return pl::FindWindowW(u"PelkMWath", nullptr);
  }
  static Lines Without(const std::string& prefix, const Lines& lines) {
    Lines out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) != 0) out.push_back(l);
    return out;
  }
};

TEST_F(SupervisionTest, StartsAMissingWatcherThenRegistersAsItsClient) {
  pl::HWND watcher = nullptr;
  fake::OnSleep([&](pl::DWORD) {
    if (!Log("CreateProcess").empty() && !watcher) watcher = Window(u"PELKSWATCH_CLASS");
  });
  ASSERT_TRUE(StartWatcherSupervision(nullptr));
  bool idled = false;
  fake::OnIdle([&] {
    idled = true;
    pl::HWND self = supervisionWindow;
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(fake::FindFakeWindow(self)->exStyle, pl::WS_EX_TOPMOST);
    EXPECT_FALSE(fake::FindFakeWindow(self)->visible);
    EXPECT_EQ(Log("PostMessage " + N(watcher)), (Lines{"PostMessage " + N(watcher) + " 1227 " + N(self) + " 0"}));
    fake::OnIdle(nullptr);
  });
  fake::RunThreads();
  EXPECT_TRUE(idled);  // the window's loop ran, so the checks above were made
  EXPECT_EQ(Log("Sleep"), (Lines{"Sleep 1000", "Sleep 1000"}));
  EXPECT_EQ(Log("CreateProcess"),
            (Lines{"CreateProcess \"\\Windows\\pelksw.exe\" \"#install #stop\" flags=0x0"}));
  EXPECT_EQ(Log("SetTimer").size(), 1u);
  EXPECT_EQ(Log("SetTimer")[0].substr(Log("SetTimer")[0].rfind(' ', Log("SetTimer")[0].size() - 8)),
            " 1111 300000");
  EXPECT_EQ(supervisionWindow.load(), nullptr);  // the loop ended with the empty queue
}

TEST_F(SupervisionTest, RunningWatcherIsJoinedWithoutAStartEveryTimerTick) {
  pl::HWND watcher = Window(u"PELKSWATCH_CLASS");
  pl::HWND self = Window(u"PelkMWath");
  SupervisionWndProc(self, pl::WM_TIMER, 1111, 0);
  SupervisionWndProc(self, pl::WM_TIMER, 1111, 0);
  EXPECT_TRUE(Log("CreateProcess").empty());
  EXPECT_EQ(Log("PostMessage " + N(watcher)).size(), 2u);
  EXPECT_EQ(Log("Sleep"), (Lines{"Sleep 1000", "Sleep 1000"}));
}

TEST_F(SupervisionTest, WithoutTheIconsPanelItNeitherConnectsNorLeaves) {
  displaySettings.iconsPanelOn = 0;
  pl::HWND watcher = Window(u"PELKSWATCH_CLASS");
  pl::HWND self = Window(u"PelkMWath");
  SupervisionWndProc(self, pl::WM_CREATE, 0, 0);
  SupervisionWndProc(self, pl::WM_TIMER, 1111, 0);
  SupervisionWndProc(self, pl::WM_CLOSE, 0, 0);
  EXPECT_TRUE(Log("PostMessage " + N(watcher)).empty());
  EXPECT_TRUE(Log("SetTimer").empty());
  EXPECT_TRUE(Log("Sleep").empty());
  EXPECT_EQ(Log("DestroyWindow"), (Lines{"DestroyWindow " + N(self)}));
}

TEST_F(SupervisionTest, CloseLeavesTheWatcherAndEndsTheThread) {
  pl::HWND watcher = Window(u"PELKSWATCH_CLASS");
  StartWatcherSupervision(nullptr);
  bool idled = false;
  fake::OnIdle([&] {
    fake::OnIdle(nullptr);
    idled = true;
    pl::HWND self = supervisionWindow;
    StopWatcherSupervision();  // as the main window does when it is destroyed
    EXPECT_EQ(Log("PostMessage " + N(watcher)).back(), "PostMessage " + N(watcher) + " 1228 " + N(self) + " 0");
    EXPECT_EQ(Log("KillTimer").size(), 1u);
    EXPECT_EQ(fake::FindFakeWindow(self), nullptr);
  });
  fake::RunThreads();
  EXPECT_TRUE(idled);
  EXPECT_EQ(supervisionWindow.load(), nullptr);
}

// The main window may go while the supervision window is still connecting in its creation:
// the stop finds no window yet, and the window, once made, leaves the watcher and closes.
TEST_F(SupervisionTest, StopDuringCreationStillLeavesTheWatcher) {
  pl::HWND watcher = Window(u"PELKSWATCH_CLASS");
  ASSERT_TRUE(StartWatcherSupervision(nullptr));
  fake::OnSleep([](pl::DWORD) {
    fake::OnSleep(nullptr);
    StopWatcherSupervision();
  });
  fake::RunThreads();
  Lines posts = Log("PostMessage " + N(watcher));
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_NE(posts[0].find(" 1227 "), std::string::npos) << posts[0];
  EXPECT_NE(posts[1].find(" 1228 "), std::string::npos) << posts[1];
  EXPECT_EQ(pl::FindWindowW(u"PelkMWath", nullptr), nullptr);
  EXPECT_EQ(supervisionWindow.load(), nullptr);
}

TEST_F(SupervisionTest, RelaysEventsAndSettingChangesToTheWindowsThatExist) {
  displaySettings.iconsPanelOn = 0;
  pl::HWND self = Window(u"PelkMWath");
  SupervisionWndProc(self, 1524, 1, 0x345);
  SupervisionWndProc(self, pl::WM_SETTINGCHANGE, 0, 0);
  EXPECT_TRUE(Log("PostMessage").empty());  // nothing to relay to yet

  mainWindow = Window(u"PelkMenu");
  relayTargets.iconsPanel = Window(u"PelkMIcons");
  relayTargets.usageWindow = Window(u"PelkMSmart");
  relayTargets.statusWindow = Window(u"PelkMBatt");
  SupervisionWndProc(self, 1524, 4, 0x345);
  SupervisionWndProc(self, pl::WM_SETTINGCHANGE, 0, 0);
  const std::string e = " 1024 4 " + std::to_string(0x345);
  EXPECT_EQ(Log("PostMessage"),
            (Lines{"PostMessage " + N(relayTargets.iconsPanel) + e, "PostMessage " + N(relayTargets.usageWindow) + e,
                   "PostMessage " + N(mainWindow) + " 1811 0 0", "PostMessage " + N(relayTargets.statusWindow) + " 1811 0 0",
                   "PostMessage " + N(relayTargets.iconsPanel) + " 1811 0 0"}));
}

}  // namespace
