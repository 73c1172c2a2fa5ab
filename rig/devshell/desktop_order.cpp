// Without a window manager, Wine raises a window that takes the activation over every other on
// the screen, the topmost ones included, while their order among the top-level windows stays
// as it was. So once the Today window has come in front, the topmost windows are put on top
// again, lowest first: each becomes the top window in turn, which is what raises it on the
// screen, and their order ends as it was. Other programs' windows are moved by their own
// threads, without waiting: a busy program must not hold the shell up.
#include "rig/devshell/desktop_order.h"

#include <vector>

namespace {

void RaiseTopmostWindows() {
  std::vector<HWND> topmost;  // visible topmost windows, the top one first
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST)) break;
    if (IsWindowVisible(w)) topmost.push_back(w);
  }
  for (auto w = topmost.rbegin(); w != topmost.rend(); ++w) {
    const bool ours = GetWindowThreadProcessId(*w, nullptr) == GetCurrentThreadId();
    SetWindowPos(*w, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER |
                     (ours ? 0 : SWP_ASYNCWINDOWPOS));
  }
}

}  // namespace

void devshell::BringDesktopForward(HWND today) {
  SetWindowPos(today, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RaiseTopmostWindows();
}
