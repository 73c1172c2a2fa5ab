// The taskbar hook on the device: the shell's "HHTaskBar" window procedure is replaced within
// the shell's process, and the hook calls the shell's own procedure on.
#include "platform/taskbar_hook.h"
#include "platform/win32/ce_api.h"

namespace {

pl::WNDPROC g_hook = nullptr;
::WNDPROC g_shellProc = nullptr;

LRESULT CALLBACK Thunk(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
  return g_hook(w32::H<pl::HWND>(w), msg, wParam, lParam);
}

// What the hook receives as the previous procedure: the shell's own one.
pl::LRESULT CallShell(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  return ::CallWindowProcW(g_shellProc, w32::H<HWND>(w), msg, wParam, lParam);
}

}  // namespace

namespace pl {

WNDPROC SetTaskbarWndProc(HWND taskbar, WNDPROC proc) {
  ::HWND bar = w32::H<::HWND>(taskbar);
  if (proc == CallShell) {
    ::SetWindowLongW(bar, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<LONG_PTR>(g_shellProc)));
    WNDPROC previous = g_hook;
    g_hook = nullptr;
    return previous;
  }
  if (!proc) return nullptr;
  g_hook = proc;
  LONG previous = ::SetWindowLongW(bar, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<LONG_PTR>(Thunk)));
  g_shellProc = reinterpret_cast<::WNDPROC>(static_cast<LONG_PTR>(previous));
  if (!g_shellProc) {
    g_hook = nullptr;
    return nullptr;
  }
  return CallShell;
}

}  // namespace pl
