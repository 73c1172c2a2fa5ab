// The screen: its size in pixels (GetSystemMetrics) and its logical dpi (the screen device
// context's LOGPIXELSX / LOGPIXELSY).
#pragma once
#include "platform/types.h"

namespace pl {

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

int GetSystemMetrics(int index);

// GetDeviceCaps(index) of the screen's device context (GetDC(nullptr)), released again.
int GetScreenDeviceCaps(int index);

}  // namespace pl
