// GDI objects and device contexts: bitmap sizes, memory contexts, selecting and deleting
// objects, and copying bitmaps (BitBlt, StretchBlt). Text, fills and icons are in platform/draw.h.
#pragma once
#include "platform/types.h"

namespace pl {

// The Win32 BITMAP record (24 bytes on the 32-bit device).
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

// For a bitmap, size is sizeof(BITMAP) and out a BITMAP. Returns the bytes stored, 0 on failure.
int GetObjectW(HGDIOBJ object, int size, void* out);

// window null is the screen.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// The object it replaces, or null on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW,
                int srcH, DWORD rop);

// Any GDI object handle as HGDIOBJ, for SelectObject / DeleteObject / GetObjectW.
inline HGDIOBJ Gdi(HBITMAP h) { return reinterpret_cast<HGDIOBJ>(h); }
inline HGDIOBJ Gdi(HFONT h) { return reinterpret_cast<HGDIOBJ>(h); }
inline HGDIOBJ Gdi(HBRUSH h) { return reinterpret_cast<HGDIOBJ>(h); }
inline HGDIOBJ Gdi(HPEN h) { return reinterpret_cast<HGDIOBJ>(h); }

}  // namespace pl
