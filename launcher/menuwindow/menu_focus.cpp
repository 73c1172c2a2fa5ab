// Who gets the activation back after a menu, and handing it back.
#include "launcher/menuwindow/menu_focus.h"

#include "launcher/tasks/task_tests.h"
#include "platform/window.h"

namespace {

// Bounds the wait for a program that takes long to handle its activation.
constexpr pl::UINT kActivationWaitMs = 1000;

}  // namespace

pl::HWND ActivationAfterMenu(const ActivationFacts& facts) {
  if (facts.before && facts.beforeIsApp) return facts.before;
  return facts.topApp ? facts.topApp : facts.desktop;
}

// The receiving thread handles its activation before a message sent after it: once that
// message is answered, keys typed next reach the window with the activation.
void HandActivationTo(pl::HWND window) {
  pl::SetForegroundWindow(window);
  pl::SendMessageTimeoutW(window, pl::WM_NULL, 0, 0, pl::SMTO_ABORTIFHUNG, kActivationWaitMs,
                          nullptr);
}

void GiveActivationBack(pl::HWND before) {
  ActivationFacts facts;
  facts.before = before;
  facts.beforeIsApp = pl::IsWindow(before) && IsAppWindow(before);
  facts.topApp = FindTopAppWindow();
  facts.desktop = pl::GetDesktopWindow();
  if (const pl::HWND target = ActivationAfterMenu(facts)) HandActivationTo(target);
}
