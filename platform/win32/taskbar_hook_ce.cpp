// The taskbar hook on the device: the shell's "HHTaskBar" window procedure is replaced, and the
// replacement runs on the shell's thread while the watcher's thread installs and removes it.
// Every message reaches the shell's own procedure exactly once, whatever the hook does
// (taskbar_relay.h), and removing the hook returns only once no shell call is left inside this
// program's code (but for one the shell's thread has fetched and not yet begun, which no other
// thread can see).
#include "platform/taskbar_hook.h"
#include "platform/win32/ce_api.h"
#include "platform/win32/taskbar_relay.h"

namespace {

w32::TaskbarRelay g_relay;
::WNDPROC volatile g_shellProc = nullptr;  // set before the replacement can run

pl::LRESULT ShellProc(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  return ::CallWindowProcW(g_shellProc, w32::H<HWND>(w), msg, wParam, lParam);
}

LRESULT CALLBACK Thunk(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
  return g_relay.Dispatch(w32::H<pl::HWND>(w), msg, wParam, lParam, ShellProc);
}

// What the hook receives as the previous procedure.
pl::LRESULT PELK_WINAPI CallShell(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  return g_relay.Forward(w, msg, wParam, lParam, ShellProc);
}

LONG AsLong(::WNDPROC proc) { return static_cast<LONG>(reinterpret_cast<LONG_PTR>(proc)); }

// Waits for the shell's thread to leave Thunk, taking the messages it sends this thread
// meanwhile so that it cannot wait on us in turn.
void WaitForCallsInside() {
  while (g_relay.CallsInside() > 0) {
    ::MSG msg;
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    ::Sleep(10);
  }
}

}  // namespace

namespace pl {

WNDPROC SetTaskbarWndProc(HWND taskbar, WNDPROC proc) {
  ::HWND bar = w32::H<::HWND>(taskbar);
  if (proc == CallShell) {  // the hook is being removed
    ::SetWindowLongW(bar, GWL_WNDPROC, AsLong(g_shellProc));
    WNDPROC previous = g_relay.Hook();
    g_relay.SetHook(nullptr);
    WaitForCallsInside();
    return previous;
  }
  if (!proc || g_relay.Hook()) return nullptr;
  g_shellProc =
      reinterpret_cast<::WNDPROC>(static_cast<LONG_PTR>(::GetWindowLongW(bar, GWL_WNDPROC)));
  if (!g_shellProc) return nullptr;
  g_relay.SetHook(proc);
  if (!::SetWindowLongW(bar, GWL_WNDPROC, AsLong(Thunk))) {
    g_relay.SetHook(nullptr);
    return nullptr;
  }
  return CallShell;
}

}  // namespace pl
