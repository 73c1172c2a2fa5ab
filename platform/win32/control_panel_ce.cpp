// Control panel applets on the device: "CPlApplet" found by its wide name.
#include "platform/control_panel.h"

#include "platform/win32/ce_api.h"

#include <cpl.h>

namespace pl {
namespace {

static_assert(sizeof(void*) != 4 || sizeof(NEWCPLINFOW) == 468, "NEWCPLINFO is 468 bytes");

APPLET_PROC Entry(HMODULE library) {
  return reinterpret_cast<APPLET_PROC>(
      reinterpret_cast<void*>(::GetProcAddressW(w32::H<::HMODULE>(library), L"CPlApplet")));
}

}  // namespace

BOOL HasCPlApplet(HMODULE library) { return Entry(library) != nullptr; }

LONG CPlApplet(HMODULE library, HWND owner, UINT message, LPARAM lParam1, LPARAM lParam2) {
  APPLET_PROC entry = Entry(library);
  return entry ? LONG(entry(w32::H<::HWND>(owner), message, lParam1, lParam2)) : 0;
}

}  // namespace pl
