// Fake drawing: handles are numbers with a recorded origin, drawing calls go to the log.
#include "platform/fake/draw.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sys/stat.h>

#include "platform/draw.h"
#include "platform/fake/gdi.h"
#include "platform/fake/world.h"

namespace {

// Stands in for fonts, icons, bitmaps and drawing by handing out numbers and logging what would be
// drawn. Tests first declare which resources and shell icons exist; the load calls return null for
// anything else. Fonts and icons take their numbers from nextHandle, while bitmaps come from
// fake::MakeBitmap and only their names are kept here. Drawing calls look the handle's name up
// again, so the log shows where an image came from instead of a bare number.
struct DrawState {
  std::uintptr_t nextHandle = 0x1000;
  int charWidth = 6;
  int lineHeight = 12;
  std::map<std::uintptr_t, std::string> icons;    // live icons
  std::map<std::uintptr_t, std::string> bitmaps;  // bitmaps loaded from modules
  std::set<std::pair<pl::HMODULE, pl::UINT>> iconResources, bitmapResources;
  std::set<std::u16string> shellIcons;            // lower-case paths
  std::map<pl::HDC, pl::COLORREF> textColour;
  std::map<pl::HDC, int> bkMode;
};

DrawState& S() { return fake::State<DrawState>(); }


std::string Rect(const pl::RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

std::string ModuleNumber(pl::HMODULE m) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(m));
}

// Every call gives a new handle, even for a name already live, so each fetched icon needs its own
// DestroyIcon before LiveIcons drops back.
pl::HICON NewIcon(const std::string& name) {
  std::uintptr_t h = S().nextHandle++;
  S().icons[h] = name;
  return reinterpret_cast<pl::HICON>(h);
}

// The empty string means the handle is unknown; the drawing calls rely on this as their check of
// the handle.
std::string NameOf(const std::map<std::uintptr_t, std::string>& live, const void* h) {
  auto found = live.find(reinterpret_cast<std::uintptr_t>(h));
  return found == live.end() ? std::string() : found->second;
}

}  // namespace

namespace fake {

void SetTextMetrics(int charWidth, int lineHeight) {
  S().charWidth = charWidth;
  S().lineHeight = lineHeight;
}
void AddIconResource(pl::HMODULE module, pl::UINT id) { S().iconResources.insert({module, id}); }
void AddBitmapResource(pl::HMODULE module, pl::UINT id) {
  S().bitmapResources.insert({module, id});
}
// Stored in lower case because GetSmallFileIcon lowers the path it looks up in the same way.
void AddShellIcon(const std::u16string& path) { S().shellIcons.insert(fake::AsciiLower(path)); }

std::string IconName(pl::HICON icon) { return NameOf(S().icons, icon); }
std::string BitmapName(pl::HBITMAP bitmap) { return NameOf(S().bitmaps, bitmap); }
// The same number that CreateFontIndirectW writes to the log, so a test can match the two.
std::string FontName(pl::HFONT font) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(font));
}
int LiveIcons() { return static_cast<int>(S().icons.size()); }

}  // namespace fake

namespace pl {

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  std::uintptr_t h = S().nextHandle++;
  fake::Log("CreateFont " + std::to_string(h) + " height=" + std::to_string(font->lfHeight) +
            " weight=" + std::to_string(font->lfWeight) + " italic=" +
            std::to_string(font->lfItalic) + " quality=" + std::to_string(font->lfQuality) +
            " face=" + fake::Utf8(font->lfFaceName));
  return reinterpret_cast<HFONT>(h);
}

BOOL GetTextExtentExPointW(HDC, const char16_t* text, int count, int maxExtent, int* fit, int*,
                           SIZE* size) {
  if (!text || count < 0) return 0;
  // With 6 pixels per unit, an extent of 50 fits 8 units, cut to count if the text is shorter; a
  // negative extent fits none. A width of zero would divide by zero, so then all of the text fits.
  if (fit) *fit = S().charWidth > 0 ? std::clamp(maxExtent / S().charWidth, 0, count) : count;
  // The size is that of the whole text, not just the part that fits: 5 units measure 30 x 12 by
  // default.
  if (size) *size = {count * S().charWidth, S().lineHeight};
  return 1;
}

int DrawTextW(HDC dc, const char16_t* text, int count, RECT* rect, UINT format) {
  if (!text || !rect) return 0;
  // A negative count means the text ends at its terminating zero; otherwise exactly count units
  // are taken.
  std::u16string shown = count < 0 ? std::u16string(text) : std::u16string(text, count);
  // A device context whose colour or mode was never set reads as 0 for both.
  fake::Log("DrawText \"" + fake::Utf8(shown) + "\" " + Rect(*rect) + " color=" +
            fake::Hex(S().textColour[dc], "0x%06X") + " mode=" + std::to_string(S().bkMode[dc]) +
            " format=" + fake::Hex(format, "0x%06X"));
  // The result is one line height whatever the text or format, and the rectangle is left as it
  // was.
  return S().lineHeight;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  // The first call on a device context returns 0, since the lookup creates a zero entry.
  COLORREF old = S().textColour[dc];
  S().textColour[dc] = colour;
  return old;
}

int SetBkMode(HDC dc, int mode) {
  int old = S().bkMode[dc];
  S().bkMode[dc] = mode;
  return old;
}

BOOL FillSolidRect(HDC, const RECT* rect, COLORREF colour) {
  if (!rect) return 0;
  fake::Log("FillRect " + Rect(*rect) + " " + fake::Hex(colour, "0x%06X"));
  return 1;
}

BOOL DrawIconEx(HDC, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT flags) {
  std::string name = fake::IconName(icon);
  // Unknown and already destroyed icons have no name, so they fail here and leave no log line.
  if (name.empty()) return 0;
  fake::Log("DrawIconEx " + std::to_string(x) + "," + std::to_string(y) + " " + name + " " +
            std::to_string(cx) + "x" + std::to_string(cy) + " flags=" + std::to_string(flags));
  return 1;
}

BOOL DestroyIcon(HICON icon) {
  // The name is copied before the erase because the log line below still needs it.
  std::string name = fake::IconName(icon);
  if (name.empty()) return 0;
  S().icons.erase(reinterpret_cast<std::uintptr_t>(icon));
  fake::Log("DestroyIcon " + name);
  return 1;
}

BOOL TransparentImage(HDC, int x, int y, int cx, int cy, HBITMAP source, int sx, int sy, int sw,
                      int sh, COLORREF transparent) {
  std::string name = fake::BitmapName(source);
  // Only bitmaps from LoadBitmapW and SHLoadDIBitmap have names here; one from
  // CreateCompatibleBitmap is refused.
  if (name.empty()) return 0;
  fake::Log("TransparentImage " + std::to_string(x) + "," + std::to_string(y) + "," +
            std::to_string(cx) + "," + std::to_string(cy) + " " + name + " src=" +
            std::to_string(sx) + "," + std::to_string(sy) + "," + std::to_string(sw) + "," +
            std::to_string(sh) + " key=" + fake::Hex(transparent, "0x%06X"));
  return 1;
}

HBITMAP LoadBitmapW(HMODULE module, UINT id) {
  if (!S().bitmapResources.count({module, id})) return nullptr;
  HBITMAP bitmap = fake::MakeBitmap(16, 16);
  // A name is recorded only for a real handle, so null never becomes a known bitmap.
  if (bitmap)
    S().bitmaps[reinterpret_cast<std::uintptr_t>(bitmap)] =
        "bmp:" + ModuleNumber(module) + ":" + std::to_string(id);
  return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return fake::MakeBitmap(width, height);
}

HBITMAP SHLoadDIBitmap(const char16_t* file) {
  struct stat st;
  // The device path must lead to a regular host file; a folder or a missing file gives null. The
  // content is not read, hence the fixed size below.
  if (!file || stat(fake::HostPath(file).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return nullptr;
  HBITMAP bitmap = fake::MakeBitmap(100, 100);
  if (bitmap) S().bitmaps[reinterpret_cast<std::uintptr_t>(bitmap)] = "file:" + fake::Utf8(file);
  return bitmap;
}

HICON LoadIconImage(HMODULE module, UINT id, int cx, int) {
  if (!S().iconResources.count({module, id})) return nullptr;
  // The requested width becomes part of the name: module 0, id 5 at width 16 gives res:0:5@16, so
  // the log shows which size was asked for.
  return NewIcon("res:" + ModuleNumber(module) + ":" + std::to_string(id) + "@" +
                 std::to_string(cx));
}

HICON GetSmallFileIcon(const char16_t* path) {
  if (!path || !S().shellIcons.count(fake::AsciiLower(path))) return nullptr;
  // The name keeps the caller's spelling of the path, although the lookup ignores case.
  return NewIcon("shell:" + fake::Utf8(path));
}

}  // namespace pl
