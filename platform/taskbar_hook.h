// The watcher's hook on the shell's taskbar window: the taskbar's window procedure is replaced
// (SetWindowLongW with GWL_WNDPROC on the device) and the old one is called on. The taskbar
// reports window events with kTaskbarEvent (platform/shell_messages.h).
// Where cross-process subclassing is refused (a desktop), the backend feeds the hook the same
// messages from an event source of its own, so the hook cannot tell the difference.
#pragma once
#include "platform/shell_messages.h"
#include "platform/types.h"
#include "platform/window.h"

namespace pl {

// Installs proc as the taskbar's window procedure and returns the previous one; null when the
// hook cannot be installed. Passing back the returned procedure removes the hook.
WNDPROC SetTaskbarWndProc(HWND taskbar, WNDPROC proc);

// Calls a window procedure returned by SetTaskbarWndProc.
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace pl
