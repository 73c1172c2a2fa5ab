// The menu side of the main window: what its creation loads (tray icons, fonts, the menu
// background) and what its destruction frees.
#include "launcher/menuwindow/menu_view.h"

#include "common/files.h"
#include "common/os_version.h"
#include "common/picture_holder.h"
#include "common/text.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_item.h"
#include "platform/draw.h"
#include "platform/gdi.h"
#include "platform/modules.h"
#include "platform/notify_icon.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

constexpr pl::UINT kTrayIconClosed = 510;
constexpr pl::UINT kTrayIconOpen = 520;
constexpr pl::DWORD kNotifyIconSize = 152;


// The shell target of an "OPEN:" text: up to the first "/", without trailing blanks.
std::u16string OpenTargetFile(const std::u16string& text) {
  std::size_t open = text.find(u"OPEN:");
  if (open == std::u16string::npos) return {};
  std::u16string file = text.substr(open + 5);
  file = file.substr(0, file.find(u'/'));
  while (!file.empty() && file.back() == u' ') file.pop_back();
  return file;
}

void LoadTrayIcons(MenuView& view) {
  const int cx = ScaleToDpi(16, dpiX), cy = ScaleToDpi(16, dpiY);
  for (int i = 0; i < kTrayEntries && i < displaySettings.trayCount; ++i) {
    std::u16string command = displaySettings.trayCommands[i];
    view.trayIcons[i] = LoadIconSpec(view, displaySettings.trayIcons[i], nullptr);
    if (view.trayIcons[i]) continue;
    if (command.find(u"OPEN:") != std::u16string::npos) {
      view.trayIcons[i] = pl::GetSmallFileIcon(OpenTargetFile(command).c_str());
    } else {
      view.trayIcons[i] = pl::LoadIconImage(nullptr, kTrayIconClosed + i, cx, cy);
      view.trayOpenIcons[i] = pl::LoadIconImage(nullptr, kTrayIconOpen + i, cx, cy);
    }
  }
}

// A picture file named in the settings: as named, else in the program folder; the setting
// becomes the path found, or empty.
pl::HBITMAP LoadSettingsPicture(char16_t* setting) {
  if (!*setting) return nullptr;
  if (GetPathKind(setting) != PATH_FILE) {
    std::u16string path = ProgramFolderFile(setting);
    CopyTruncated(setting, kSettingsText, GetPathKind(path.c_str()) == PATH_FILE ? path.c_str()
                                                                                 : u"");
  }
  return *setting ? pl::SHLoadDIBitmap(setting) : nullptr;
}

// The menu background: the picture drawn once over a screen-sized bitmap, kept selected in a
// memory context so that each entry is one copy.
void PrepareMenuBackground(MenuView& view) {
  pl::HBITMAP picture = LoadSettingsPicture(displaySettings.backgroundImage);
  if (!picture) return;
  const int width = pl::GetSystemMetrics(pl::SM_CXSCREEN);
  const int height = pl::GetSystemMetrics(pl::SM_CYSCREEN);
  pl::HDC dc = pl::CreateCompatibleDC(nullptr);
  pl::HBITMAP screen = dc ? pl::CreateCompatibleBitmap(nullptr, width, height) : nullptr;
  if (!screen) {
    if (dc) pl::DeleteDC(dc);
    pl::DeleteObject(pl::Gdi(picture));
    return;
  }
  view.backgroundDcOld = pl::SelectObject(dc, pl::Gdi(screen));
  PictureHolder holder;
  holder.Attach(picture);  // the holder deletes the loaded picture when it goes
  PictureMode mode = displaySettings.stretchSmallBitmap == 1 ? PictureMode::kStretch
                                                             : PictureMode::kTile;
  if (!holder.Draw(dc, 0, 0, width, height, pl::SRCCOPY, mode) &&
      !holder.Draw(dc, 0, 0, width, height, pl::SRCCOPY, PictureMode::kStretch)) {
    pl::RECT all{0, 0, width, height};
    pl::FillSolidRect(dc, &all, pl::RGB(255, 255, 255));
  }
  view.menuBackground = screen;
  view.backgroundDc = dc;
}

pl::HFONT MakeFont(int size, bool menu) {
  const DisplaySettings& s = displaySettings;
  pl::LOGFONTW font{};
  font.lfHeight = dpiY * size / 72;
  font.lfWeight = menu && s.fontStyle == u'B' ? pl::FW_BOLD : pl::FW_NORMAL;
  font.lfItalic = s.fontStyle == u'I';
  if (s.clearType == 1)
    font.lfQuality = GetOsMajorVersion() == 3 ? pl::ANTIALIASED_QUALITY : pl::CLEARTYPE_QUALITY;
  CopyTruncated(font.lfFaceName, 32, s.fontName);
  return pl::CreateFontIndirectW(&font);
}

void CreateFonts(MenuView& view) {
  pl::HDC dc = pl::GetDC(mainWindow);
  view.menuFont = MakeFont(displaySettings.menuFontSize, true);
  view.statusFont = MakeFont(displaySettings.statusFontSize, false);
  pl::SIZE text{0, 0};
  pl::HGDIOBJ old = view.menuFont ? pl::SelectObject(dc, pl::Gdi(view.menuFont)) : nullptr;
  pl::GetTextExtentExPointW(dc, u"Ag", 2, 0, nullptr, nullptr, &text);
  if (old) pl::SelectObject(dc, old);
  pl::ReleaseDC(mainWindow, dc);
  SetMenuFontMetrics(dpiY, text.cy);
}

}  // namespace

void NotifyTrayIcon(pl::DWORD message, int entry, pl::UINT callback, pl::HICON icon) {
  pl::NOTIFYICONDATAW data{};
  data.cbSize = kNotifyIconSize;
  data.hWnd = mainWindow;
  data.uID = static_cast<pl::UINT>(TRAY_ID_BASE + entry);
  data.uFlags = message == pl::NIM_DELETE ? 0 : pl::NIF_MESSAGE | pl::NIF_ICON;
  data.uCallbackMessage = callback;
  data.hIcon = icon;
  pl::Shell_NotifyIconW(message, &data);
}

pl::HICON LoadIconSpec(MenuView& view, const std::u16string& spec, pl::HMODULE* library) {
  if (library) *library = nullptr;
  if (spec.empty()) return nullptr;
  const int size = ScaleToDpi(16, dpiX);
  std::size_t mark = spec.find(u'?');
  std::u16string file = spec.substr(0, mark);
  pl::UINT number = 0;  // unsigned: an over-long number wraps instead of overflowing
  if (mark != std::u16string::npos) {
    for (std::size_t i = mark + 1; i < spec.size() && spec[i] >= u'0' && spec[i] <= u'9'; ++i)
      number = number * 10 + pl::UINT(spec[i] - u'0');
  }
  if (number != 0) {
    if (file.empty()) {
      if (view.stockLibrary)
        return pl::LoadIconImage(view.stockLibrary, number, size, size);
    } else if (pl::HMODULE module =
                   pl::LoadLibraryExW(file.c_str(), nullptr, pl::LOAD_LIBRARY_AS_DATAFILE)) {
      if (library) *library = module;
      else view.iconLibraries.push_back(module);
      return pl::LoadIconImage(module, number, size, size);
    }
  }
  return pl::GetSmallFileIcon(file.c_str());
}

void CreateMenuView(MenuView& view, PictureHolder& windowPicture) {
  view.openPopup = nullptr;
  menuBackStack.clear();

  std::u16string stock = ProgramFolderFile(u"pictoset.dll");
  if (GetPathKind(stock.c_str()) == PATH_FILE)
    view.stockLibrary = pl::LoadLibraryExW(stock.c_str(), nullptr, pl::LOAD_LIBRARY_AS_DATAFILE);

  if (!displaySettings.tasksMode) {
    LoadTrayIcons(view);
    if (displaySettings.trayMode == 1) {
      for (int j = 0; j < displaySettings.trayCount && j < kTrayEntries; ++j)
        NotifyTrayIcon(pl::NIM_ADD, j, MSG_TRAY_NOTIFY, view.trayIcons[j]);
    }
  }
  PrepareMenuBackground(view);
  windowPicture.Attach(LoadSettingsPicture(displaySettings.windowBitmap));
  CreateFonts(view);
}

void DestroyMenuView(MenuView& view) {
  for (int i = 0; i < kTrayEntries; ++i) {
    if (view.trayIcons[i]) pl::DestroyIcon(view.trayIcons[i]);
    if (view.trayOpenIcons[i]) pl::DestroyIcon(view.trayOpenIcons[i]);
    view.trayIcons[i] = view.trayOpenIcons[i] = nullptr;
  }
  if (view.backgroundDc) {
    pl::SelectObject(view.backgroundDc, view.backgroundDcOld);
    pl::DeleteDC(view.backgroundDc);
  }
  if (view.menuBackground) pl::DeleteObject(pl::Gdi(view.menuBackground));
  view.backgroundDc = nullptr;
  view.menuBackground = nullptr;
  for (pl::HMODULE library : view.iconLibraries) pl::FreeLibrary(library);
  view.iconLibraries.clear();
  if (view.menuFont) pl::DeleteObject(pl::Gdi(view.menuFont));
  if (view.statusFont) pl::DeleteObject(pl::Gdi(view.statusFont));
  view.menuFont = view.statusFont = nullptr;
  if (view.stockLibrary) pl::FreeLibrary(view.stockLibrary);
  view.stockLibrary = nullptr;
}
