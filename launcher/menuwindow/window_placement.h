// Where the main window goes: its rectangle from the settings, measured from the left/top or
// the right/bottom screen edge, scaled from 96 dpi; and its creation on or off the top bar.
#pragma once
#include "launcher/settings/display_settings.h"
#include "platform/types.h"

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
