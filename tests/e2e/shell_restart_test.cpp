// The harness's device shell across a restart: a bar left over from a shell that is still going
// away never stands in for the new shell.
#include "tests/e2e/harness.h"

#include <thread>

namespace e2e {
namespace {

using ShellRestart = DeviceTest;

// Another shell's bar plays the bar of a killed shell that is slow to go: it goes a second after
// the restart began. The restarted shell must own the bar that is left.
TEST_F(ShellRestart, AStartWhileAnOldBarStillShowsEndsWithARunningShell) {
  StopDevShell();
  Program old("devshell.exe", {"C:\\pelk\\old-shell.log"});
  const Hwnd oldBar = WaitWindow("HHTaskBar", "*", 15000);
  ASSERT_NE(oldBar, 0u);
  std::thread goesLate([&] {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    old.Stop();
  });
  const bool started = StartDevShell();
  goesLate.join();
  EXPECT_TRUE(started);
  EXPECT_TRUE(WaitUntil([&] { return !GetWindowInfo(oldBar); }, 10000));
  const Hwnd bar = TopBar();
  EXPECT_NE(bar, 0u);
  EXPECT_NE(bar, oldBar);
}

}  // namespace
}  // namespace e2e
