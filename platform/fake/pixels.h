// Test set-up of what the fake screen shows: every device context has a clip box (by default
// 0,0,480,26, as the top bar) and every pixel one colour (by default CLR_INVALID: unreadable).
//
// Effect log line:
//   GetPixel <dc> <x>,<y>
#pragma once
#include "platform/types.h"

namespace fake {

// An empty rectangle makes GetClipBox answer NULLREGION.
void SetClipBox(pl::RECT box);
void SetPixelColour(pl::COLORREF colour);

}  // namespace fake
