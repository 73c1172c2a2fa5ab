// MenuWindow: the launcher's main window (class "PelkMenu"), the hot spot on the top bar or a
// hidden window. One handler dispatches each message to a named operation.
#pragma once
#include "common/picture_holder.h"
#include "launcher/indicators/close_button.h"
#include "launcher/indicators/icons_panel.h"
#include "launcher/indicators/status_window.h"
#include "launcher/menuwindow/menu_view.h"
#include "platform/types.h"

// Messages of the main window.
constexpr pl::UINT MSG_TRAY_NOTIFY = 1324;  // show the menu of a code (wParam), lParam 513
constexpr pl::UINT MSG_SHOW_MENU = 1326;    // show the menu named by the string at wParam
constexpr pl::UINT MSG_RESTART = 1357;      // end and start again
constexpr pl::UINT MSG_QUIT = 1358;         // remove the tray icons and end
constexpr pl::UINT MSG_USAGE_RELAY = 1427;  // forget the usage counts (to the usage window)
constexpr pl::UINT MSG_REPOSITION = 1811;   // lay the window out again

// Menu codes of MSG_TRAY_NOTIFY.
constexpr int CODE_MAIN_MENU = 0;
constexpr int CODE_STATUS_MENU = 1234;
constexpr int CODE_HOLD_MENU = 4321;
constexpr int CODE_STATUS_HOLD_MENU = 4322;
constexpr int CODE_CLOSE_HOLD_MENU = 4323;
constexpr int TRAY_ID_BASE = 732;  // + entry index

extern const char16_t kMainWindowClass[];  // "PelkMenu"
extern const char16_t kTopBarClass[];      // "HHTaskBar"

// Kept for the other parts of the launcher.
extern pl::HWND mainWindow;               // null until created
extern pl::HWND topBarWindow;             // the top bar found when the window was placed
extern bool mainWindowOnTopBar;           // created as a child of the top bar
extern bool hiddenWindowMoved;            // the hidden window was moved onto the top bar
extern pl::COLORREF windowColourInUse;    // wnColor, or bcColor for a hidden window

class MenuWindow {
 public:
  // Registers the window class (once per process); false when that fails.
  static bool RegisterWindowClass(pl::HMODULE instance);

  pl::LRESULT Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam);

  pl::HWND window = nullptr;
  PictureHolder windowPicture;  // the hot spot's picture (windowBitmap); none: a colour fill
  MenuView view;                // tray icons, fonts, menu background, the open popup
  CloseButton closeButton;
  StatusWindow statusWindow;
  IconsPanel iconsPanel;

 private:
  void OnCreate(pl::HWND hwnd);
  void OnDestroy();
  void Paint();
  bool DrawWindowPicture(pl::HDC dc);
  void Quit();
  void Restart();
  void Reposition();

  // Steps of creation and destroy that belong to the tray icons, pictures, fonts, popups,
  // indicator windows, usage list and watcher supervision; each is filled by its owner.
  void CreateTrayAndPictures();
  void ShowDisplayMenu();
  void CreateIndicatorsAndSupervision();
  void RelayUsageReset();
  void ReleaseOwnedResources();

  bool destroyed = false;
};

extern MenuWindow* menuWindow;  // the one main window object, null outside its life
