// Test set-up and inspection of the fake display: an orientation (default 0, DMDO_0), whether
// rotation and the display power escape are supported (default yes).
//
// Effect log lines:
//   ExtEscape <dc> <escape> in=<DWORD>,...            (the input read as 32-bit words)
//   ChangeDisplaySettingsEx size=<n> fields=0x<hex> orientation=<code> flags=0x<hex> -> <result>
#pragma once
#include "platform/types.h"

namespace fake {

void SetOrientation(pl::DWORD code);
pl::DWORD Orientation();
// Without support, the orientation query answers DISP_CHANGE_BADMODE (-2).
void SetRotationSupported(bool supported);
// Without support, QUERYESCSUPPORT answers 0 for SETPOWERMANAGEMENT.
void SetDisplayPowerSupported(bool supported);

}  // namespace fake
