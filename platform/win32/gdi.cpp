// Device contexts, bitmaps and copies: the Win32 calls, with the BITMAP record converted.
#include "platform/gdi.h"

#include "platform/win32/win32.h"

namespace pl {

// The object must be a bitmap, as the answer is read as one. The caller's size is checked against
// the seam's record, and success returns that record's size, not Win32's.
int GetObjectW(HGDIOBJ object, int size, void* out) {
  if (size < int(sizeof(BITMAP)) || !out) return 0;
  ::BITMAP b;
  if (!::GetObjectW(w32::H<::HGDIOBJ>(object), sizeof b, &b)) return 0;
  BITMAP* seam = static_cast<BITMAP*>(out);
  seam->bmType = b.bmType;
  seam->bmWidth = b.bmWidth;
  seam->bmHeight = b.bmHeight;
  seam->bmWidthBytes = b.bmWidthBytes;
  seam->bmPlanes = b.bmPlanes;
  seam->bmBitsPixel = b.bmBitsPixel;
  // Null for a device-dependent bitmap; for a DIB section it points at pixels the bitmap owns,
  // valid until the bitmap is deleted.
  seam->bmBits = b.bmBits;
  return int(sizeof(BITMAP));
}

HDC GetDC(HWND window) { return w32::H<HDC>(::GetDC(w32::H<::HWND>(window))); }

// Pairs with GetDC; a context from CreateCompatibleDC goes to DeleteDC instead.
int ReleaseDC(HWND window, HDC dc) {
  return ::ReleaseDC(w32::H<::HWND>(window), w32::H<::HDC>(dc));
}

HDC CreateCompatibleDC(HDC dc) { return w32::H<HDC>(::CreateCompatibleDC(w32::H<::HDC>(dc))); }

BOOL DeleteDC(HDC dc) { return ::DeleteDC(w32::H<::HDC>(dc)); }

// Returns the object that was selected before. Callers keep it and select it back before deleting
// their own bitmap, which GDI won't delete properly while it is selected.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  return w32::H<HGDIOBJ>(::SelectObject(w32::H<::HDC>(dc), w32::H<::HGDIOBJ>(object)));
}

BOOL DeleteObject(HGDIOBJ object) { return ::DeleteObject(w32::H<::HGDIOBJ>(object)); }

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, DWORD rop) {
  return ::BitBlt(w32::H<::HDC>(dst), x, y, w, h, w32::H<::HDC>(src), srcX, srcY, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW,
                int srcH, DWORD rop) {
  return ::StretchBlt(w32::H<::HDC>(dst), x, y, w, h, w32::H<::HDC>(src), srcX, srcY, srcW, srcH,
                      rop);
}

}  // namespace pl
