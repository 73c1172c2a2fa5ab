// The main window's menus on screen: tray icons, fonts, the menu background, show requests,
// the popup cycle and its owner-drawn entries. MenuWindow holds one MenuView and hands it the
// messages that concern menus.
#pragma once
#include <string>
#include <vector>

#include "launcher/settings/display_settings.h"
#include "platform/popup.h"
#include "platform/types.h"

struct MenuView {
  pl::HWND window = nullptr;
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
  int chosenId = 0;
  int folderDepth = 0;
  int trayEntry = 0;                           // 1-based entry whose menu is shown, 0 = none
};

// 0 or 99999 per axis (the right or bottom screen edge); 9999 when set from popupCorner.
extern pl::POINT popupAnchor;
// The usage-list window while it exists (written under the usage lock by its thread).
extern pl::HWND usageListWindow;

struct PictureHolder;

// Window creation, in this order: clears the popup state and the back stack, loads the stock
// icon library, the tray icons and notification icons, the menu background, the hot spot's
// picture (into windowPicture) and the fonts.
void CreateMenuView(MenuView& view, pl::HWND window, PictureHolder& windowPicture);
// Frees everything CreateMenuView made (tray icons, pictures, libraries, fonts).
void DestroyMenuView(MenuView& view);

// Shell_NotifyIcon for tray entry (0-based) with flags NIF_MESSAGE | NIF_ICON.
void NotifyTrayIcon(const MenuView& view, pl::DWORD message, int entry, pl::UINT callback,
                    pl::HICON icon);

// A tap on the hot spot at a client point: tap-and-hold or plain tap.
void OnHotSpotTap(MenuView& view, pl::POINT client);
// MSG_TRAY_NOTIFY: shows the menu of a code when lParam is 513 and no menu is open.
void OnTrayNotify(MenuView& view, pl::WPARAM code, pl::LPARAM lParam);

// The popup cycle for one menu name: fill, page, build, place, track, activate.
void ShowMenu(MenuView& view, const std::u16string& name);

// WM_MEASUREITEM and WM_DRAWITEM of the popup's owner-drawn entries.
void MeasureEntry(MenuView& view, pl::MEASUREITEMSTRUCT* measure);
void DrawEntry(MenuView& view, const pl::DRAWITEMSTRUCT* draw);

// An icon from 'file', 'file?number' or '?number' (the stock library), ScaleToDpi(16) square;
// null for an empty spec or when nothing loads. A library loaded for it is returned through
// library (the caller frees it) or, with library null, kept in the view's icon libraries.
pl::HICON LoadIconSpec(MenuView& view, const std::u16string& spec, pl::HMODULE* library);
