// Drawing the menus: fonts, text measuring and drawing, colour fills, icons and transparent
// bitmaps, and loading icons and bitmaps from modules and from the shell.
#pragma once
#include "platform/types.h"

namespace pl {

struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char16_t lfFaceName[32];
};

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE CLEARTYPE_QUALITY = 5;

// Fonts are selected and deleted with SelectObject / DeleteObject (platform/gdi.h).
HFONT CreateFontIndirectW(const LOGFONTW* font);

// Size of the first count characters in the font selected into dc; fit, when given, receives
// how many of them fit in maxExtent pixels.
BOOL GetTextExtentExPointW(HDC dc, const char16_t* text, int count, int maxExtent, int* fit,
                           int* dx, SIZE* size);

constexpr UINT DT_EXPANDTABS = 0x40;
constexpr int TRANSPARENT = 1;
int DrawTextW(HDC dc, const char16_t* text, int count, RECT* rect, UINT format);
COLORREF SetTextColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);

// Fills the rectangle with a solid colour (a brush made and deleted around FillRect).
BOOL FillSolidRect(HDC dc, const RECT* rect, COLORREF colour);

constexpr UINT DI_NORMAL = 3;
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker,
                UINT flags);
BOOL DestroyIcon(HICON icon);

// Copies the source rectangle of a bitmap to the destination, leaving the pixels of the
// transparent colour untouched.
BOOL TransparentImage(HDC dc, int x, int y, int cx, int cy, HBITMAP source, int sx, int sy,
                      int sw, int sh, COLORREF transparent);

// Bitmap and icon resources by number (module null: the running program).
// Bitmaps are deleted with DeleteObject (platform/gdi.h).
HBITMAP LoadBitmapW(HMODULE module, UINT id);
HICON LoadIconImage(HMODULE module, UINT id, int cx, int cy);  // LoadImageW, IMAGE_ICON

// A bitmap compatible with the device context (null: the screen), as CreateCompatibleBitmap.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A picture file (".bmp", and on the device the formats the shell reads), as SHLoadDIBitmap.
HBITMAP SHLoadDIBitmap(const char16_t* file);

// The shell's small icon of a file or folder (SHGetFileInfo, SHGFI_ICON | SHGFI_SMALLICON);
// null when it has none.
HICON GetSmallFileIcon(const char16_t* path);

}  // namespace pl
