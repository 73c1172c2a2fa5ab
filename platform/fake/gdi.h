// Test set-up and inspection of the fake GDI: bitmaps with sizes, device contexts with the
// object selected in them, injected failures.
//
// Effect log lines (handles are their values in decimal, 0 for none):
//   GetDC <window> -> <dc>
//   ReleaseDC <window> <dc>
//   CreateCompatibleDC <dc> -> <dc>
//   DeleteDC <dc>
//   SelectObject <dc> <object> -> <previous>
//   DeleteObject <object>
//   BitBlt <dst> <x> <y> <w> <h> <src> <srcX> <srcY> 0x<rop>
//   StretchBlt <dst> <x> <y> <w> <h> <src> <srcX> <srcY> <srcW> <srcH> 0x<rop>
// A call that fails still logs its line, with " failed" appended.
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

// A bitmap of that size (not selected anywhere). As in GDI, a bitmap selected into a live
// context cannot be selected into another one or deleted.
pl::HBITMAP MakeBitmap(int width, int height);
// True until DeleteObject of it succeeds.
bool GdiObjectExists(pl::HGDIOBJ object);
// The bitmap selected into a context (its stock bitmap when none was selected).
pl::HGDIOBJ SelectedObject(pl::HDC dc);
bool DcExists(pl::HDC dc);
// The call named (as in the log: "BitBlt", "SelectObject", "GetObject", "CreateCompatibleDC",
// "GetDC", "StretchBlt") succeeds `after` more times and then fails `count` times.
void FailGdiCall(const std::string& call, int after = 0, int count = 1);
// Handle as the log writes it.
std::string HandleText(const void* handle);

}  // namespace fake
