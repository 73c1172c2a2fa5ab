// pl::InitCommonControlsEx only notes the controls asked for; w32::InitCommonControlsFor
// registers them once a window of an unknown class is about to be made.
#include "platform/shell.h"  // before <windows.h>, whose macros share names with the seam's
#include "platform/win32/common_controls.h"

#include <commctrl.h>

namespace {

DWORD pendingControls = 0;

}  // namespace

void w32::InitCommonControlsFor(const char16_t* className, HINSTANCE instance) {
  if (!pendingControls || !className) return;
  ::WNDCLASSW known;
  if (::GetClassInfoW(instance, W(className), &known) ||
      ::GetClassInfoW(nullptr, W(className), &known))
    return;
  ::INITCOMMONCONTROLSEX real{sizeof real, pendingControls};
  pendingControls = 0;
  ::InitCommonControlsEx(&real);
}

namespace pl {

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (!init) return 0;
  pendingControls |= init->dwICC;
  return 1;
}

}  // namespace pl
