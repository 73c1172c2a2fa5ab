// Pen capture, the same on both platforms.
#include "platform/capture.h"
#include "platform/win32/win32.h"

namespace pl {

HWND SetCapture(HWND window) { return w32::H<HWND>(::SetCapture(w32::H<::HWND>(window))); }
BOOL ReleaseCapture() { return ::ReleaseCapture(); }

}  // namespace pl
