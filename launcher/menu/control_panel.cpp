// Asks each ".cpl" library in the Windows folder for its applets. Libraries are loaded by their
// full path in the Windows folder, so a library of the same name elsewhere on the search path
// cannot stand in for it.
#include "launcher/menu/control_panel.h"

#include <algorithm>

#include "common/text.h"
#include "platform/control_panel.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/modules.h"

// Builds one global list of applets from the ".cpl" libraries. PrepareControlPanelApplets stores
// the owner, sizes and background that loading reads, so it has to run first for its values to
// count. LoadControlPanelApplets then finds the files, AddAppletsOf questions each library, and
// SmallPicture turns each icon into a bitmap for the list. The list owns those bitmaps until
// ClearControlPanelApplets destroys them.
ControlPanelApplets controlPanelApplets;

namespace {

const char16_t kAppletFolder[] = u"\\Windows\\";

std::u16string Upper(std::u16string text) {
  for (char16_t& c : text) c = UpperChar(c);
  return text;
}

// The icon drawn at its own size on the background, then shrunk to the small side.
pl::HBITMAP SmallPicture(pl::HDC large, pl::HDC small, pl::HICON icon) {
  const ControlPanelApplets& a = controlPanelApplets;
  pl::HBITMAP big = pl::CreateCompatibleBitmap(nullptr, a.largeSide, a.largeSide);
  pl::HBITMAP picture = pl::CreateCompatibleBitmap(nullptr, a.smallSide, a.smallSide);
  // Whichever bitmap was made is released again; the null result makes AddAppletsOf leave the
  // applet out.
  if (!big || !picture) {
    if (big) pl::DeleteObject(pl::Gdi(big));
    if (picture) pl::DeleteObject(pl::Gdi(picture));
    return nullptr;
  }
  pl::HGDIOBJ oldLarge = pl::SelectObject(large, pl::Gdi(big));
  pl::HGDIOBJ oldSmall = pl::SelectObject(small, pl::Gdi(picture));
  const pl::RECT all{0, 0, a.largeSide, a.largeSide};
  pl::FillSolidRect(large, &all, a.background);
  pl::DrawIconEx(large, 0, 0, icon, 0, 0, 0, nullptr, pl::DI_NORMAL);
  pl::StretchBlt(small, 0, 0, a.smallSide, a.smallSide, large, 0, 0, a.largeSide, a.largeSide,
                 pl::SRCCOPY);
  // The old bitmaps go back first, because a bitmap still selected into a device context cannot be
  // deleted, and both contexts are used again for the next applet.
  pl::SelectObject(small, oldSmall);
  pl::SelectObject(large, oldLarge);
  pl::DeleteObject(pl::Gdi(big));
  return picture;
}

void AddAppletsOf(const char16_t* file, pl::HDC large, pl::HDC small) {
  const std::u16string path = std::u16string(kAppletFolder) + file;
  pl::HMODULE library = pl::LoadLibraryExW(path.c_str(), nullptr, 0);
  if (!library) return;
  const pl::HWND owner = controlPanelApplets.owner;
  // A zero answer to CPL_INIT means the library declines to run, so it is asked nothing more.
  if (pl::HasCPlApplet(library) && pl::CPlApplet(library, owner, pl::CPL_INIT, 0, 0) != 0) {
    const pl::LONG count = pl::CPlApplet(library, owner, pl::CPL_GETCOUNT, 0, 0);
    for (pl::LONG i = 0; i < count; ++i) {
      // Zeroed for every applet: a library that ignores CPL_NEWINQUIRE leaves the name empty, and
      // the applet is skipped below.
      pl::NEWCPLINFOW info{};
      info.dwSize = sizeof info;
      pl::CPlApplet(library, owner, pl::CPL_NEWINQUIRE, i, reinterpret_cast<pl::LPARAM>(&info));
      // The library fills this array of 32 characters, so the last one is forced to end the text.
      info.szName[31] = 0;
      if (!info.szName[0]) continue;
      pl::HBITMAP picture = SmallPicture(large, small, info.hIcon);
      if (picture) controlPanelApplets.entries.push_back({info.szName, picture, file, i});
    }
  }
  // The entries hold copied names and their own bitmaps, so nothing in them needs the library
  // afterwards.
  pl::FreeLibrary(library);
}

}  // namespace

void PrepareControlPanelApplets(pl::HWND owner, int smallSide, int largeSide,
                                pl::COLORREF background) {
  ControlPanelApplets& a = controlPanelApplets;
  a.owner = owner;
  a.smallSide = smallSide;
  a.largeSide = largeSide;
  a.background = background;
}

int LoadControlPanelApplets() {
  ControlPanelApplets& a = controlPanelApplets;
  // Zero stands for "not loaded", so after a search that found no applets the next call searches
  // the folder again.
  if (a.loadedCount) return a.loadedCount;
  ClearControlPanelApplets();
  pl::HDC large = pl::CreateCompatibleDC(nullptr);
  pl::HDC small = pl::CreateCompatibleDC(nullptr);
  pl::WIN32_FIND_DATAW found;
  pl::HANDLE find = pl::FindFirstFileW(u"\\Windows\\*.cpl", &found);
  if (find != pl::INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & pl::FILE_ATTRIBUTE_DIRECTORY))
        AddAppletsOf(found.cFileName, large, small);
    } while (pl::FindNextFileW(find, &found));
    pl::FindClose(find);
  }
  if (small) pl::DeleteDC(small);
  if (large) pl::DeleteDC(large);
  // Applets whose upper-cased names are equal stay in the order they were found.
  std::stable_sort(a.entries.begin(), a.entries.end(),
                   [](const AppletEntry& x, const AppletEntry& y) {
                     return Upper(x.name) < Upper(y.name);
                   });
  a.loadedCount = int(a.entries.size());
  return a.loadedCount;
}

void ClearControlPanelApplets() {
  for (AppletEntry& e : controlPanelApplets.entries)
    if (e.smallBitmap) pl::DeleteObject(pl::Gdi(e.smallBitmap));
  controlPanelApplets.entries.clear();
  controlPanelApplets.loadedCount = 0;
}
