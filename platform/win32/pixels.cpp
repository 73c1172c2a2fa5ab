// Clip boxes and pixels, the same on both platforms.
#include "platform/pixels.h"
#include "platform/win32/win32.h"

namespace pl {

int GetClipBox(HDC dc, RECT* rect) {
  ::RECT r{};
  int kind = ::GetClipBox(w32::H<::HDC>(dc), &r);
  if (rect) *rect = RECT{r.left, r.top, r.right, r.bottom};
  return kind;
}

COLORREF GetPixel(HDC dc, int x, int y) { return ::GetPixel(w32::H<::HDC>(dc), x, y); }

}  // namespace pl
