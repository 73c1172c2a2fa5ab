// MenuWindow: the launcher's main window (class "PelkMenu"), the hot spot on the top bar or a
// hidden window. One handler dispatches each message to a named operation.
#pragma once
#include "common/picture_holder.h"
#include "launcher/indicators/close_button.h"
#include "launcher/indicators/icons_panel.h"
#include "launcher/indicators/status_window.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/menuwindow/menu_view.h"
#include "platform/types.h"

class MenuWindow {
 public:
  // Registers the window class (once per process); false when that fails.
  static bool RegisterWindowClass(pl::HMODULE instance);

  pl::LRESULT Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam);

  PictureHolder windowPicture;  // the hot spot's picture (windowBitmap); none: a colour fill
  MenuView view;                // tray icons, fonts, menu background, the open popup
  CloseButton closeButton;
  StatusWindow statusWindow;
  IconsPanel iconsPanel;

 private:
  void OnCreate(pl::HWND hwnd);
  void OnDestroy();
  void OnActivate(pl::WPARAM state);
  bool OnOkOrCancel(int id);
  void Paint();
  bool DrawWindowPicture(pl::HDC dc);
  void ShowRequestedMenu();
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
