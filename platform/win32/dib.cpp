// DIB sections and palettes: the same Win32 calls on a desktop and on the device.
#include "platform/dib.h"

#include "platform/win32/win32.h"

namespace pl {

// These sizes back the pointer casts below, which hand the seam's records to GDI uncopied. Colour
// and palette entries form arrays, so a differing size would shift each entry after the first.
static_assert(sizeof(pl::BITMAPINFOHEADER) == sizeof(::BITMAPINFOHEADER), "the same header");
static_assert(sizeof(pl::RGBQUAD) == sizeof(::RGBQUAD), "the same colour entry");
static_assert(sizeof(pl::PALETTEENTRY) == sizeof(::PALETTEENTRY), "the same palette entry");

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
  return w32::H<HBITMAP>(::CreateDIBSection(w32::H<::HDC>(dc),
                                            reinterpret_cast<const ::BITMAPINFO*>(info), usage,
                                            bits, w32::H<::HANDLE>(section), offset));
}

// The entries follow the header in memory, so the caller's block must really hold as many as its
// entry count says; GDI reads that many.
HGDIOBJ CreatePalette(const LOGPALETTE* palette) {
  return w32::H<HGDIOBJ>(::CreatePalette(reinterpret_cast<const ::LOGPALETTE*>(palette)));
}

}  // namespace pl
