// Test set-up and inspection of fake drawing. Text measures charWidth pixels per code unit and
// lineHeight pixels tall (SetTextMetrics; 6 and 12 by default) in every font.
//
// Effect log lines (colours 0x00BBGGRR in hex, rectangles left,top,right,bottom):
//   CreateFont <n> height=<h> weight=<w> italic=<0|1> quality=<q> face=<face>
//   FillRect <l>,<t>,<r>,<b> 0x<colour>
//   DrawText "<text>" <l>,<t>,<r>,<b> color=0x<colour> mode=<bk mode> format=0x<hex>
//   DrawIconEx <x>,<y> <icon> <cx>x<cy> flags=<n>
//   DestroyIcon <icon>
//   TransparentImage <x>,<y>,<cx>,<cy> <bitmap> src=<sx>,<sy>,<sw>,<sh> key=0x<colour>
// Icons and bitmaps are named by where they came from: res:<module>:<id>, bmp:<module>:<id>,
// shell:<path>, file:<path> (SHLoadDIBitmap of an existing device file: a 100 x 100 bitmap)
// (module numbers in decimal, 0 for the program).
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

void SetTextMetrics(int charWidth, int lineHeight);

// Makes icon resource id of module loadable (LoadIconImage); the program's icons by default none.
void AddIconResource(pl::HMODULE module, pl::UINT id);
// Makes bitmap resource id of module loadable (LoadBitmapW gives a 16 x 16 bitmap of the fake
// GDI, so DeleteObject and GetObjectW know it).
void AddBitmapResource(pl::HMODULE module, pl::UINT id);
// Gives a file or folder path a shell icon (GetSmallFileIcon; compared without case).
void AddShellIcon(const std::u16string& path);

// Name of an icon or bitmap handle made by the fake ("" for an unknown handle).
std::string IconName(pl::HICON icon);
std::string BitmapName(pl::HBITMAP bitmap);
// The log name of a font made by CreateFontIndirectW (its number).
std::string FontName(pl::HFONT font);

// Icons made and not yet destroyed (to check that drawing frees what it fetched).
int LiveIcons();

}  // namespace fake
