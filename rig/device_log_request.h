// Shared by the rig's stand-ins: tells the stand-in shell what a device program did, as one
// line of its device log (the request protocol of platform/win32/devshell_link.h).
#pragma once
#include <windows.h>
#include <wchar.h>

#include "platform/win32/devshell_link.h"

namespace rig {

// True when the shell took the line.
inline bool LogDeviceRequest(const wchar_t* text) {
  HWND bar = FindWindowW(L"HHTaskBar", nullptr);
  if (!bar) return false;
  COPYDATASTRUCT data{devshell::kRequestOther, DWORD((wcslen(text) + 1) * sizeof(wchar_t)),
                      const_cast<wchar_t*>(text)};
  return SendMessageW(bar, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)) != 0;
}

}  // namespace rig
