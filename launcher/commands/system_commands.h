// The device and shell commands of the command table: power and reset, display power and
// orientation, the input panel, the Today screen, the configuration editor, help and find,
// dialling, the call log and full screen.
#pragma once
#include "launcher/menu/menu_item.h"

int PowerOff(MenuItem& item);
int SoftReset(MenuItem& item);
int AskSoftReset(MenuItem& item);
int HardReset(MenuItem& item);

int ScreenOff(MenuItem& item);
int RotateScreen(MenuItem& item);  // one step: 0 -> 90 -> 180 -> 270 -> 0 degrees
// Sets the orientation of an angle in degrees; any angle but 0, 90, 180 and 270 sets 0.
void SetScreenOrientation(int degrees);
template <int Degrees>
int RotateScreenTo(MenuItem&) {
  SetScreenOrientation(Degrees);
  return 0;
}

int ShowInputPanel(MenuItem& item);
int HideInputPanel(MenuItem& item);
int ToggleInputPanel(MenuItem& item);

int RefreshToday(MenuItem& item);
int StartSettingsEditor(MenuItem& item);
int ShowHelp(MenuItem& item);  // for the topmost application, or the general help
int StartFind(MenuItem& item);
int MakeCall(MenuItem& item);  // "PHONE(number)", "#ASK(1)" to be asked first
int ClearCallLog(MenuItem& item);
int FullScreen(MenuItem& item);  // the topmost application fills the screen above its menu bar
