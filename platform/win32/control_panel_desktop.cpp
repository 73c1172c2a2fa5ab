// Control panel applets on a desktop: "CPlApplet" found by its narrow name.
#include "platform/control_panel.h"

#include "platform/win32/win32.h"

#include <cpl.h>

namespace pl {
namespace {

static_assert(sizeof(NEWCPLINFOW) == sizeof(::NEWCPLINFOW), "the seam's record is the platform's");

APPLET_PROC Entry(HMODULE library) {
  return reinterpret_cast<APPLET_PROC>(
      reinterpret_cast<void*>(::GetProcAddress(w32::H<::HMODULE>(library), "CPlApplet")));
}

}  // namespace

BOOL HasCPlApplet(HMODULE library) { return Entry(library) != nullptr; }

LONG CPlApplet(HMODULE library, HWND owner, UINT message, LPARAM lParam1, LPARAM lParam2) {
  APPLET_PROC entry = Entry(library);
  return entry ? LONG(entry(w32::H<::HWND>(owner), message, lParam1, lParam2)) : 0;
}

}  // namespace pl
