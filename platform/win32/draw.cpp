// Drawing, the same on a desktop and on the device: GDI text, fills and icons; icons and bitmaps
// from modules and from the shell. Transparent pictures, bitmap resources and bitmap files
// differ (the twins).
#include "platform/draw.h"
#include "platform/win32/twins.h"

#include <shellapi.h>

namespace pl {

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  ::LOGFONTW f{};
  f.lfHeight = font->lfHeight;
  f.lfWidth = font->lfWidth;
  f.lfEscapement = font->lfEscapement;
  f.lfOrientation = font->lfOrientation;
  f.lfWeight = font->lfWeight;
  f.lfItalic = font->lfItalic;
  f.lfUnderline = font->lfUnderline;
  f.lfStrikeOut = font->lfStrikeOut;
  f.lfCharSet = font->lfCharSet;
  f.lfOutPrecision = font->lfOutPrecision;
  f.lfClipPrecision = font->lfClipPrecision;
  f.lfQuality = font->lfQuality;
  f.lfPitchAndFamily = font->lfPitchAndFamily;
  // The names are copied unit by unit because char16_t and wchar_t are distinct types. The
  // terminator set afterwards cuts a name that fills all 32 units to 31, so GDI never gets an
  // unterminated one.
  for (int i = 0; i < 32; ++i) f.lfFaceName[i] = static_cast<wchar_t>(font->lfFaceName[i]);
  f.lfFaceName[31] = 0;
  return w32::H<HFONT>(::CreateFontIndirectW(&f));
}

BOOL GetTextExtentExPointW(HDC dc, const char16_t* text, int count, int maxExtent, int* fit,
                           int* dx, SIZE* size) {
  ::SIZE s{};
  // The fit and dx pointers go straight through and may be null. The size is measured into a
  // zeroed local, as the seam's SIZE is its own type, and is copied out even when the call fails,
  // so check the result first.
  BOOL ok = ::GetTextExtentExPointW(w32::H<::HDC>(dc), w32::W(text), count, maxExtent, fit, dx, &s);
  if (size) *size = {s.cx, s.cy};
  return ok;
}

// The caller's rectangle is passed uncopied, so with DT_CALCRECT the measured bounds land in it
// directly. A count of -1 takes the text up to its terminator.
int DrawTextW(HDC dc, const char16_t* text, int count, RECT* rect, UINT format) {
  return ::DrawTextW(w32::H<::HDC>(dc), w32::W(text), count, reinterpret_cast<::RECT*>(rect),
                     format);
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  return ::SetTextColor(w32::H<::HDC>(dc), colour);
}

int SetBkMode(HDC dc, int mode) { return ::SetBkMode(w32::H<::HDC>(dc), mode); }

// The brush lives for this one fill and is deleted whether or not the fill worked; otherwise each
// call would use up a GDI object.
BOOL FillSolidRect(HDC dc, const RECT* rect, COLORREF colour) {
  ::HBRUSH brush = ::CreateSolidBrush(colour);
  if (!brush) return FALSE;
  BOOL ok = ::FillRect(w32::H<::HDC>(dc), reinterpret_cast<const ::RECT*>(rect), brush) != 0;
  ::DeleteObject(brush);
  return ok;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker,
                UINT flags) {
  return ::DrawIconEx(w32::H<::HDC>(dc), x, y, w32::H<::HICON>(icon), cx, cy, step,
                      w32::H<::HBRUSH>(flicker), flags);
}

BOOL DestroyIcon(HICON icon) { return ::DestroyIcon(w32::H<::HICON>(icon)); }

HICON LoadIconImage(HMODULE module, UINT id, int cx, int cy) {
  HINSTANCE instance = w32::InstanceOf(module);
  // Loaded without LR_SHARED, so the caller owns the icon and has to release it with DestroyIcon.
  return w32::H<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, cx, cy, 0));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  ::HDC screen = dc ? w32::H<::HDC>(dc) : ::GetDC(nullptr);
  ::HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  // Only a screen context obtained here is released; one passed in remains the caller's. The
  // screen stands in for a null dc so that the bitmap gets the display's colour format.
  if (!dc) ::ReleaseDC(nullptr, screen);
  return w32::H<HBITMAP>(bitmap);
}

HICON GetSmallFileIcon(const char16_t* path) {
  if (!path || !*path) return nullptr;
  ::SHFILEINFO info{};
  // Without SHGFI_USEFILEATTRIBUTES the shell looks at the file itself, so the path is first
  // turned into one the platform can find. The icon returned is the caller's to destroy.
  if (!::SHGetFileInfo(w32::PlatformPath(path).c_str(), 0, &info, sizeof info,
                        SHGFI_ICON | SHGFI_SMALLICON))
    return nullptr;
  return w32::H<HICON>(info.hIcon);
}

}  // namespace pl
