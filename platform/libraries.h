// Seam: code libraries loaded at run time ("phone.dll", "aygshell.dll") and their functions by
// name. Freed with FreeLibrary (platform/modules.h).
#pragma once
#include "platform/types.h"

namespace pl {

using FARPROC = void(PELK_WINAPI*)();

HMODULE LoadLibraryW(const char16_t* file);
// Null when the module has no function of that name.
FARPROC GetProcAddressW(HMODULE module, const char16_t* name);

// Functions the launcher looks up, as the libraries export them.
constexpr DWORD EWX_REBOOT = 2;
using ExitWindowsExProc = BOOL(PELK_WINAPI*)(UINT flags, DWORD reserved);  // aygshell.dll

constexpr DWORD PMCF_DEFAULT = 0x1;
constexpr DWORD PMCF_PROMPTBEFORECALLING = 0x2;
struct PHONEMAKECALLINFO {
  DWORD cbSize;  // 24, the record's size on the device
  DWORD dwFlags;
  const char16_t* pszDestAddress;
  const char16_t* pszAppName;
  const char16_t* pszCalledParty;
  const char16_t* pszComment;
};
using PhoneMakeCallProc = LONG(PELK_WINAPI*)(PHONEMAKECALLINFO* info);  // phone.dll

}  // namespace pl
