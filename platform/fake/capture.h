// Inspection of the fake pen capture.
//
// Effect log lines:
//   SetCapture <window>
//   ReleaseCapture
#pragma once
#include "platform/types.h"

namespace fake {

pl::HWND CaptureWindow();  // the window holding the capture, or null

}  // namespace fake
