// pelkmenu's instances under Wine: one resident instance per identity, "#RESTART" hand-over,
// and the messages that end or restart it.
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr std::uint32_t kMsgRestart = 1357;
constexpr std::uint32_t kMsgQuit = 1358;

std::vector<ListedWindow> MenuWindows() {
  std::vector<ListedWindow> found;
  for (const ListedWindow& w : ListWindows())
    if (w.className == "PelkMenu") found.push_back(w);
  return found;
}

// The main window of a process other than `notPid`, once there is one; none on time-out.
std::optional<ListedWindow> WaitMenuWindow(std::uint32_t notPid, int timeoutMs) {
  std::optional<ListedWindow> window;
  WaitUntil(
      [&] {
        for (const ListedWindow& w : MenuWindows())
          if (w.pid != notPid) window = w;
        return window.has_value();
      },
      timeoutMs, 50);
  return window;
}

using StartupInstances = DeviceTest;

TEST_F(StartupInstances, LaterStartWithTheSameIdentityEndsAtOnceAndTheFirstKeepsRunning) {
  Program first("pelkmenu.exe");
  std::optional<ListedWindow> window = WaitMenuWindow(0, kStartMs);
  ASSERT_TRUE(window);
  // "#STARTUP" and blanks do not count for the identity.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"#STARTUP"}, {"#STARTUP", "#startup"}}) {
    EXPECT_EQ(RunProgram("pelkmenu.exe", args, 10000), 0);
  }
  EXPECT_TRUE(first.Running());
  std::vector<ListedWindow> windows = MenuWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].hwnd, window->hwnd);
}

TEST_F(StartupInstances, StartsWithOtherSettingsOrMenusRunSideBySide) {
  Program first("pelkmenu.exe");
  std::optional<ListedWindow> firstWindow = WaitMenuWindow(0, kStartMs);
  ASSERT_TRUE(firstWindow);
  Program otherSettings("pelkmenu.exe", {"#config(other.pkc)"});
  std::optional<ListedWindow> second = WaitMenuWindow(firstWindow->pid, kStartMs);
  ASSERT_TRUE(second);
  Program otherMenu("pelkmenu.exe", {"#menu(other.pkm)"});
  EXPECT_TRUE(WaitUntil([] { return MenuWindows().size() == 3; }, kStartMs, 50));
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(otherSettings.Running());
  EXPECT_TRUE(otherMenu.Running());
}

TEST_F(StartupInstances, RestartWaitsUntilTheRunningInstanceHasEnded) {
  Program first("pelkmenu.exe");
  std::optional<ListedWindow> firstWindow = WaitMenuWindow(0, kStartMs);
  ASSERT_TRUE(firstWindow);
  Program second("pelkmenu.exe", {"#RESTART"});
  // While the first runs, the second waits in its instance check and shows nothing.
  EXPECT_FALSE(WaitMenuWindow(firstWindow->pid, 1500));
  EXPECT_TRUE(second.Running());

  ASSERT_TRUE(PostMessage(firstWindow->hwnd, kMsgQuit));
  EXPECT_EQ(first.Wait(10000), 0);
  std::optional<ListedWindow> secondWindow = WaitMenuWindow(firstWindow->pid, kStartMs);
  ASSERT_TRUE(secondWindow);
  EXPECT_EQ(MenuWindows().size(), 1u);
  EXPECT_TRUE(second.Running());
}

TEST_F(StartupInstances, QuitMessageEndsTheProgram) {
  Program menu("pelkmenu.exe");
  std::optional<ListedWindow> window = WaitMenuWindow(0, kStartMs);
  ASSERT_TRUE(window);
  ASSERT_TRUE(PostMessage(window->hwnd, kMsgQuit));
  EXPECT_EQ(menu.Wait(10000), 0);
  EXPECT_TRUE(MenuWindows().empty());
  // Its instance event is gone with it: a new start stays resident.
  Program again("pelkmenu.exe");
  EXPECT_TRUE(WaitMenuWindow(window->pid, kStartMs));
}

TEST_F(StartupInstances, RestartMessageEndsTheProgramAndStartsItAgain) {
  Program menu("pelkmenu.exe");
  std::optional<ListedWindow> window = WaitMenuWindow(0, kStartMs);
  ASSERT_TRUE(window);
  ASSERT_TRUE(PostMessage(window->hwnd, kMsgRestart));
  EXPECT_EQ(menu.Wait(10000), 0);
  // The new process is started by the old one through the shell alias.
  std::optional<ListedWindow> restarted = WaitMenuWindow(window->pid, kStartMs);
  ASSERT_TRUE(restarted);
  EXPECT_EQ(MenuWindows().size(), 1u);
}

}  // namespace
}  // namespace e2e
