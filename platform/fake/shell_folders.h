// Test set-up of the fake special folders. A fresh world has the device's
// "\Windows\Start Menu" (CSIDL_STARTMENU) and "\Windows\Start Menu\Programs" (CSIDL_PROGRAMS);
// every other folder is unknown. Reading them is no effect and writes nothing to the log.
#pragma once
#include <string>

namespace fake {

// An empty path makes the folder unknown.
void SetSpecialFolder(int csidl, const std::u16string& path);

}  // namespace fake
