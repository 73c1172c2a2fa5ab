// What the status window and the icons panel share: the screen they are laid out on, and
// their creation on the top bar (as its child when their corner lies on it) or above it.
#pragma once
#include "launcher/indicators/status_layout.h"
#include "platform/window.h"

// The screen's size in pixels and the launcher's dpi.
ScreenMetrics CurrentScreen();

// Creates a window of `windowClass` for `object` at the screen rectangle: a child of the top
// bar (raised above its siblings) when the top-left corner lies on the bar, edges included;
// otherwise a top-level window above all others. `border` adds WS_BORDER.
pl::HWND CreateIndicatorWindow(const char16_t* windowClass, const pl::RECT& rect, bool border,
                               void* object);

// The client point of a pen message's lParam (signed: a captured pen may be left of the window).
inline pl::POINT PenPoint(pl::LPARAM lParam) {
  return {short(lParam & 0xFFFF), short((lParam >> 16) & 0xFFFF)};
}

// Registers an indicator window class with its handler; false when that fails.
bool RegisterIndicatorClass(const char16_t* windowClass, pl::WNDPROC proc, pl::HMODULE instance);
