// Where the main window goes: its rectangle from the settings, measured from the left/top or
// the right/bottom screen edge, scaled from 96 dpi; and its creation on or off the top bar.
#pragma once
#include <string>

#include "launcher/settings/display_settings.h"
#include "platform/types.h"

// The main window's own state: where it was placed and on what, its colour, and the menu it
// shows next.
struct MainWindowState {
  pl::HWND topBarWindow = nullptr;       // the top bar found when the window was placed
  bool mainWindowOnTopBar = false;       // created as a child of the top bar
  bool hiddenWindowMoved = false;        // the hidden window was moved onto the top bar
  pl::COLORREF windowColourInUse = 0;    // wnColor, or bcColor for a hidden window
  int windowPosX = 0, windowPosY = 0;    // computed position of the main window
  std::u16string currentMenuName;        // the menu to show next
};
extern MainWindowState mainWindowState;

inline constexpr pl::HWND& topBarWindow = mainWindowState.topBarWindow;
inline constexpr bool& mainWindowOnTopBar = mainWindowState.mainWindowOnTopBar;
inline constexpr bool& hiddenWindowMoved = mainWindowState.hiddenWindowMoved;
inline constexpr pl::COLORREF& windowColourInUse = mainWindowState.windowColourInUse;
inline constexpr int& windowPosX = mainWindowState.windowPosX;
inline constexpr int& windowPosY = mainWindowState.windowPosY;
inline constexpr std::u16string& currentMenuName = mainWindowState.currentMenuName;

struct MainWindowPlacement {
  pl::RECT rect;  // screen pixels
  int posX, posY;  // what windowPosX / windowPosY keep
};

MainWindowPlacement PlaceMainWindow(const DisplaySettings& s, int screenWidth, int screenHeight,
                                    int dpiX, int dpiY);

// Creates the window of class "PelkMenu" for `object` at the placement of the settings: on
// the top bar as its child when it is shown there and its corner lies on the bar, else
// top-level; hidden and in bcColor when it is not shown in the taskbar. Sets windowPosX/Y,
// topBarWindow, mainWindowOnTopBar and windowColourInUse. Null when creation fails.
pl::HWND CreateMainWindow(void* object);
