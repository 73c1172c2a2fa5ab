// Drawing on a desktop, which lacks two of the device's calls: TransparentImage is made of a
// memory context and TransparentBlt, SHLoadDIBitmap of LoadImage.
#include "platform/draw.h"
#include "platform/win32/win32.h"

namespace pl {

BOOL TransparentImage(HDC dc, int x, int y, int cx, int cy, HBITMAP source, int sx, int sy,
                      int sw, int sh, COLORREF transparent) {
  ::HDC memory = ::CreateCompatibleDC(w32::H<::HDC>(dc));
  if (!memory) return FALSE;
  ::HGDIOBJ old = ::SelectObject(memory, w32::H<::HBITMAP>(source));
  BOOL ok = ::TransparentBlt(w32::H<::HDC>(dc), x, y, cx, cy, memory, sx, sy, sw, sh, transparent);
  ::SelectObject(memory, old);
  ::DeleteDC(memory);
  return ok;
}

HBITMAP SHLoadDIBitmap(const char16_t* file) {
  if (!file) return nullptr;
  return w32::H<HBITMAP>(::LoadImageW(nullptr, w32::W(file), IMAGE_BITMAP, 0, 0,
                                      LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

}  // namespace pl
