// Popup placement from the anchor corner; the shell keeps the popup on the screen.
#include "launcher/menu/popup_placement.h"

#include "common/text.h"

pl::POINT CornerAnchor(int corner) {
  static const pl::POINT kCorners[] = {
      {0, 0}, {0, kCornerFar}, {kCornerFar, kCornerFar}, {kCornerFar, 0}};
  return corner >= 0 && corner < 4 ? kCorners[corner] : kCorners[0];
}

PopupPlacement PlacePopup(pl::POINT anchor, int screenWidth, int screenHeight, int dpiY) {
  const int bar = ScaleToDpi(26, dpiY);
  PopupPlacement p;
  p.bottomAlign = anchor.y != 0;
  p.x = anchor.x != 0 ? screenWidth : 0;
  p.y = anchor.y != 0 ? screenHeight - bar : bar;
  return p;
}

pl::POINT TapAnchor(pl::POINT screenPoint, int screenWidth, int screenHeight) {
  return {screenPoint.x > screenWidth / 2 ? kAnchorFar : 0,
          screenPoint.y > screenHeight / 2 ? kAnchorFar : 0};
}
