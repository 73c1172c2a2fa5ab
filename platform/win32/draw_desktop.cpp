// Drawing on a desktop, which lacks two of the device's calls: TransparentImage is made of a
// memory context and TransparentBlt, SHLoadDIBitmap of LoadImage. Bitmap resources are loaded
// as DIB sections: a device-dependent bitmap costs Wine a trip through the screen's context
// (about eight times as long), and the menu loads one for each stock entry.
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

HBITMAP LoadBitmapW(HMODULE module, UINT id) {
  HINSTANCE instance = w32::InstanceOf(module);
  return w32::H<HBITMAP>(
      ::LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HBITMAP SHLoadDIBitmap(const char16_t* file) {
  if (!file) return nullptr;
  return w32::H<HBITMAP>(::LoadImageW(nullptr, w32::W(file), IMAGE_BITMAP, 0, 0,
                                      LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

}  // namespace pl
