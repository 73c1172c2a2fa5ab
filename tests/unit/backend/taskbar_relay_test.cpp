// The device taskbar hook's relay: whatever the hook does, each message reaches the shell's own
// procedure once, also when the shell sends the taskbar a message while handling one, and the
// count that removal waits on covers exactly the calls under way.
#include "platform/win32/taskbar_relay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

w32::TaskbarRelay* g_relay;
std::string g_shellSaw;      // messages the shell's procedure received, in order
pl::UINT g_sendsItself = 0;  // while handling this message the shell sends itself message + 1
long g_callsSeenByHook = -1;

pl::LRESULT Shell(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  g_shellSaw += std::to_string(msg) + " ";
  if (g_sendsItself && msg == g_sendsItself)
    g_relay->Dispatch(w, msg + 1, wParam, lParam, Shell);
  return 100 + pl::LRESULT(msg);
}

// The watcher's hook as it runs: it passes the message on and returns the shell's answer.
pl::LRESULT PELK_WINAPI Forwards(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  g_callsSeenByHook = g_relay->CallsInside();
  return g_relay->Forward(w, msg, wParam, lParam, Shell);
}

// A hook that gives up before passing the message on (no watcher yet or any more).
pl::LRESULT PELK_WINAPI Swallows(pl::HWND, pl::UINT, pl::WPARAM, pl::LPARAM) { return 0; }

// Passes on the message it was given but not the one the shell sends itself meanwhile.
pl::LRESULT PELK_WINAPI ForwardsOnlyOuter(pl::HWND w, pl::UINT msg, pl::WPARAM wParam,
                                          pl::LPARAM lParam) {
  return msg == g_sendsItself ? g_relay->Forward(w, msg, wParam, lParam, Shell) : 0;
}

class TaskbarRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_relay = &relay_;
    g_shellSaw.clear();
    g_sendsItself = 0;
    g_callsSeenByHook = -1;
  }
  pl::LRESULT Send(pl::UINT msg) { return relay_.Dispatch(nullptr, msg, 0, 0, Shell); }

  w32::TaskbarRelay relay_;
};

TEST_F(TaskbarRelayTest, EveryMessageReachesTheShellOnceWithItsAnswer) {
  const struct {
    const char* name;
    pl::WNDPROC hook;
  } cases[] = {{"no hook", nullptr}, {"forwarding hook", Forwards}, {"swallowing hook", Swallows}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    relay_.SetHook(c.hook);
    EXPECT_EQ(Send(1024), 1124);
    EXPECT_EQ(g_shellSaw, "1024 ");
    EXPECT_EQ(relay_.CallsInside(), 0);
  }
}

TEST_F(TaskbarRelayTest, AMessageTheShellSendsItselfMeanwhileIsPassedOnByItself) {
  for (pl::WNDPROC hook : {pl::WNDPROC(Forwards), pl::WNDPROC(ForwardsOnlyOuter)}) {
    SetUp();
    g_sendsItself = 15;
    relay_.SetHook(hook);
    EXPECT_EQ(Send(15), 115);
    EXPECT_EQ(g_shellSaw, "15 16 ");
  }
}

TEST_F(TaskbarRelayTest, CallsUnderWayAreCountedUntilTheyLeave) {
  relay_.SetHook(Forwards);
  Send(1);
  EXPECT_EQ(g_callsSeenByHook, 1);
  EXPECT_EQ(relay_.CallsInside(), 0);
  relay_.SetHook(nullptr);
  EXPECT_EQ(Send(2), 102);
  EXPECT_EQ(g_shellSaw, "1 2 ");
}

}  // namespace
