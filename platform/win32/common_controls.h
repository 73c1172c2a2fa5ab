// The common controls are registered when the first window that may be one is made, not at
// start-up: a popup started with "#DISPLAY" never loads their library.
#pragma once
#include "platform/win32/win32.h"

namespace w32 {

// Before a window of `className` is made: when that class is not known to the program (neither
// its own nor the system's), the controls asked for with pl::InitCommonControlsEx are registered.
void InitCommonControlsFor(const char16_t* className, HINSTANCE instance);

}  // namespace w32
