// Calling on from the taskbar hook, the same on a desktop and on the device: the previous
// procedure the hook was handed is always one of ours (taskbar_hook_desktop.cpp, _ce.cpp).
#include "platform/taskbar_hook.h"

namespace pl {

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

}  // namespace pl
