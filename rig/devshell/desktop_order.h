// The Today window's place among the other top-level windows, kept as a device keeps its
// desktop's.
#pragma once
#include <windows.h>

namespace devshell {

// Called once the Today window has taken the activation: it comes in front of the programs'
// windows but stays under every topmost window (the top bar, the launcher's windows).
void BringDesktopForward(HWND today);

}  // namespace devshell
