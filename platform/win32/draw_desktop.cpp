// Drawing on the real platform: GDI text, fills and icons; TransparentImage through a memory
// context and TransparentBlt; icons and bitmaps from modules and from the shell.
#include "platform/draw.h"
#include "platform/win32/win32.h"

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
  for (int i = 0; i < 32; ++i) f.lfFaceName[i] = static_cast<wchar_t>(font->lfFaceName[i]);
  f.lfFaceName[31] = 0;
  return w32::H<HFONT>(::CreateFontIndirectW(&f));
}

BOOL GetTextExtentExPointW(HDC dc, const char16_t* text, int count, int maxExtent, int* fit,
                           int* dx, SIZE* size) {
  ::SIZE s{};
  BOOL ok = ::GetTextExtentExPointW(w32::H<::HDC>(dc), w32::W(text), count, maxExtent, fit, dx, &s);
  if (size) *size = {s.cx, s.cy};
  return ok;
}

int DrawTextW(HDC dc, const char16_t* text, int count, RECT* rect, UINT format) {
  return ::DrawTextW(w32::H<::HDC>(dc), w32::W(text), count, reinterpret_cast<::RECT*>(rect),
                     format);
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  return ::SetTextColor(w32::H<::HDC>(dc), colour);
}

int SetBkMode(HDC dc, int mode) { return ::SetBkMode(w32::H<::HDC>(dc), mode); }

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
  HINSTANCE instance = module ? w32::H<HINSTANCE>(module) : ::GetModuleHandleW(nullptr);
  return w32::H<HBITMAP>(::LoadBitmapW(instance, MAKEINTRESOURCEW(id)));
}

HICON LoadIconImage(HMODULE module, UINT id, int cx, int cy) {
  HINSTANCE instance = module ? w32::H<HINSTANCE>(module) : ::GetModuleHandleW(nullptr);
  return w32::H<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, cx, cy, 0));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  ::HDC screen = dc ? w32::H<::HDC>(dc) : ::GetDC(nullptr);
  ::HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  if (!dc) ::ReleaseDC(nullptr, screen);
  return w32::H<HBITMAP>(bitmap);
}

HBITMAP SHLoadDIBitmap(const char16_t* file) {
  if (!file) return nullptr;
  return w32::H<HBITMAP>(::LoadImageW(nullptr, w32::W(file), IMAGE_BITMAP, 0, 0,
                                      LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

HICON GetSmallFileIcon(const char16_t* path) {
  if (!path || !*path) return nullptr;
  // The device's paths have no drive; the desktop shell finds nothing for "\Windows\x.exe"
  // until the current drive is put in front.
  wchar_t full[MAX_PATH];
  const wchar_t* name = w32::W(path);
  const DWORD length = ::GetFullPathNameW(name, MAX_PATH, full, nullptr);
  if (length > 0 && length < MAX_PATH) name = full;
  ::SHFILEINFOW info{};
  if (!::SHGetFileInfoW(name, 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON))
    return nullptr;
  return w32::H<HICON>(info.hIcon);
}

}  // namespace pl
