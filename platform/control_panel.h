// Control panel applets: the "CPlApplet" entry of a ".cpl" library and the record an applet
// describes itself with.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr UINT CPL_INIT = 1;
constexpr UINT CPL_GETCOUNT = 2;
constexpr UINT CPL_NEWINQUIRE = 8;

// What CPL_NEWINQUIRE fills in: packed, as the platform's record (468 bytes on the device).
#pragma pack(push, 1)
struct NEWCPLINFOW {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwHelpContext;
  std::intptr_t lData;
  HICON hIcon;
  char16_t szName[32];
  char16_t szInfo[64];
  char16_t szHelpFile[128];
};
#pragma pack(pop)

// Whether the library has a "CPlApplet" entry.
BOOL HasCPlApplet(HMODULE library);
// Calls the library's "CPlApplet" entry; for CPL_NEWINQUIRE lParam2 is a NEWCPLINFOW*. 0 when
// the library has no such entry.
LONG CPlApplet(HMODULE library, HWND owner, UINT message, LPARAM lParam1, LPARAM lParam2);

}  // namespace pl
