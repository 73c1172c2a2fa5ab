// Pen capture: a window keeps receiving the pen's moves and its release wherever it goes.
#pragma once
#include "platform/types.h"

namespace pl {

HWND SetCapture(HWND window);  // the window that had the capture, or null
BOOL ReleaseCapture();

}  // namespace pl
