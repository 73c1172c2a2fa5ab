// Test set-up of fake control panel applets. A library is a device file (it must exist to
// load, platform/fake/modules.h) given a "CPlApplet" entry here.
//
// Effect log line: CPlApplet <module> <message> <lParam1>
#pragma once
#include <string>
#include <vector>

namespace fake {

// Gives the library at devicePath a "CPlApplet" entry offering these applets (an empty name
// is an applet without a name). With refuseInit its CPL_INIT answers 0.
void AddAppletLibrary(const std::u16string& devicePath, const std::vector<std::u16string>& names,
                      bool refuseInit = false);

}  // namespace fake
