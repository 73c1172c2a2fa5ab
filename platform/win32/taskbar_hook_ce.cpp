// The taskbar hook on the device: the shell's "HHTaskBar" window procedure is replaced, and the
// replacement runs on the shell's thread while the watcher's thread installs and removes it.
// Every message reaches the shell's own procedure exactly once, whatever the hook does, and
// removing the hook returns only once no shell call is left inside this program's code (but for
// one the shell's thread has fetched and not yet begun, which no other thread can see).
#include "platform/taskbar_hook.h"
#include "platform/win32/ce_api.h"

namespace {

// Set by the watcher's thread, read by the shell's.
pl::WNDPROC volatile g_hook = nullptr;
::WNDPROC volatile g_shellProc = nullptr;
LONG volatile g_callsInside = 0;  // shell calls between entering and leaving Thunk

// Whether the call of Thunk under way has reached the shell's procedure. Only the taskbar's own
// thread runs Thunk; a message it sends to itself meanwhile nests a call with its own flag.
bool* g_forwarded = nullptr;

LRESULT CALLBACK Thunk(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
  ::InterlockedIncrement(&g_callsInside);
  bool forwarded = false;
  bool* outer = g_forwarded;
  g_forwarded = &forwarded;
  LRESULT result = 0;
  if (pl::WNDPROC hook = g_hook) result = hook(w32::H<pl::HWND>(w), msg, wParam, lParam);
  g_forwarded = outer;
  if (!forwarded) result = ::CallWindowProcW(g_shellProc, w, msg, wParam, lParam);
  ::InterlockedDecrement(&g_callsInside);
  return result;
}

// What the hook receives as the previous procedure: the shell's own one.
pl::LRESULT CallShell(pl::HWND w, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  if (g_forwarded) *g_forwarded = true;
  return ::CallWindowProcW(g_shellProc, w32::H<HWND>(w), msg, wParam, lParam);
}

LONG AsLong(::WNDPROC proc) { return static_cast<LONG>(reinterpret_cast<LONG_PTR>(proc)); }

// Waits for the shell's thread to leave Thunk, taking the messages it sends this thread
// meanwhile so that it cannot wait on us in turn.
void WaitForCallsInside() {
  while (g_callsInside > 0) {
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
    WNDPROC previous = g_hook;
    g_hook = nullptr;
    WaitForCallsInside();
    return previous;
  }
  if (!proc || g_hook) return nullptr;
  // The shell's procedure is known before Thunk can run, and the hook before it is handed out.
  g_shellProc = reinterpret_cast<::WNDPROC>(static_cast<LONG_PTR>(::GetWindowLongW(bar, GWL_WNDPROC)));
  if (!g_shellProc) return nullptr;
  g_hook = proc;
  if (!::SetWindowLongW(bar, GWL_WNDPROC, AsLong(Thunk))) {
    g_hook = nullptr;
    return nullptr;
  }
  return CallShell;
}

}  // namespace pl
