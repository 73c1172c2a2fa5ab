// Test set-up of the fake taskbar hook: the tests play the taskbar and send it messages.
#pragma once
#include "platform/types.h"

namespace fake {

// While set, SetTaskbarWndProc refuses to install a hook.
void RefuseTaskbarHook(bool refuse);
// True while a hook procedure other than the taskbar's own is installed.
bool TaskbarHooked();
// Delivers a message to the taskbar's current window procedure, as the shell would.
pl::LRESULT SendTaskbar(pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam);
// A window event as the taskbar reports it: kTaskbarEvent (code, window).
pl::LRESULT TaskbarEvent(pl::UINT code, pl::HWND window);

}  // namespace fake
