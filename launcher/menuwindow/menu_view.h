// What the main window holds for its menus: tray icons, fonts, the menu background and the open
// popup, made when the window is created and freed when it is destroyed. MenuWindow holds one
// MenuView; show requests, the popup cycle and the entry drawing work on it.
#pragma once
#include <string>
#include <vector>

#include "launcher/settings/display_settings.h"
#include "platform/popup.h"
#include "platform/types.h"

struct MenuView {
  pl::HICON trayIcons[kTrayEntries] = {};      // shown while the entry's menu is closed
  pl::HICON trayOpenIcons[kTrayEntries] = {};  // shown while it is open; null = none
  std::vector<pl::HMODULE> iconLibraries;      // loaded for tray icons, freed on destroy
  pl::HMODULE stockLibrary = nullptr;          // "pictoset.dll", loaded as a data file
  pl::HFONT menuFont = nullptr;
  pl::HFONT statusFont = nullptr;
  pl::HBITMAP menuBackground = nullptr;        // screen-sized; null = none
  pl::HDC backgroundDc = nullptr;              // holds menuBackground for copying
  pl::HGDIOBJ backgroundDcOld = nullptr;
  pl::HMENU openPopup = nullptr;               // set while a popup is built or tracked
  int screenWidth = 0;                         // read once per popup cycle, for the entries
  int chosenId = 0;
  int folderDepth = 0;
  int trayEntry = 0;                           // 1-based entry whose menu is shown, 0 = none
};

struct PictureHolder;

// Window creation, in this order: clears the popup state and the back stack, loads the stock
// icon library, the tray icons and notification icons, the menu background, the hot spot's
// picture (into windowPicture) and the fonts.
void CreateMenuView(MenuView& view, PictureHolder& windowPicture);
// Frees everything CreateMenuView made (tray icons, pictures, libraries, fonts).
void DestroyMenuView(MenuView& view);

// Shell_NotifyIcon for tray entry (0-based) of the main window, with flags NIF_MESSAGE |
// NIF_ICON (none for NIM_DELETE).
void NotifyTrayIcon(pl::DWORD message, int entry, pl::UINT callback = 0, pl::HICON icon = nullptr);

// An icon from 'file', 'file?number' or '?number' (the stock library), ScaleToDpi(16) square;
// null for an empty spec or when nothing loads. A library loaded for it is returned through
// library (the caller frees it) or, with library null, kept in the view's icon libraries.
pl::HICON LoadIconSpec(MenuView& view, const std::u16string& spec, pl::HMODULE* library);
