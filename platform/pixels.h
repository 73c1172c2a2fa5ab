// Reading what is on screen: the visible part of a device context and the colour of one pixel.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr int ERROR_REGION = 0;  // GetClipBox failed
constexpr int NULLREGION = 1;    // nothing of the context is visible
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The smallest rectangle around the visible part, in logical coordinates, and its kind.
int GetClipBox(HDC dc, RECT* rect);
COLORREF GetPixel(HDC dc, int x, int y);

}  // namespace pl
