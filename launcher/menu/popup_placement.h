// Where a popup opens: the anchor corner, the point handed to the tracking call and its
// vertical alignment.
#pragma once
#include "platform/types.h"

constexpr pl::LONG kAnchorFar = 99999;        // anchor at the right or bottom screen edge
constexpr pl::LONG kCornerFar = 9999;         // the same, when set from the corner setting

struct PopupPlacement {
  int x = 0;
  int y = 0;
  bool bottomAlign = false;
};

// The anchor of a corner setting: 0 top left, 1 bottom left, 2 bottom right, 3 top right;
// any other value top left.
pl::POINT CornerAnchor(int corner);

PopupPlacement PlacePopup(pl::POINT anchor, int screenWidth, int screenHeight, int dpiY);

// The anchor a tap at a screen point gives: the screen half it lies in, per axis.
pl::POINT TapAnchor(pl::POINT screenPoint, int screenWidth, int screenHeight);
