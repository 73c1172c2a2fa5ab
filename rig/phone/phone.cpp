// Stand-in for the telephony library: PhoneMakeCall records the call it receives as one line
// "PhoneMakeCall size=<cbSize> flags=<dwFlags> number=<destination>" in phone.log beside the
// library, and reports success without dialling.
#include <windows.h>

#include "rig/append_line.h"

namespace {

HMODULE self = nullptr;

// The record as the launcher passes it (platform/libraries.h), in this platform's layout.
struct PhoneMakeCallInfo {
  DWORD cbSize;
  DWORD dwFlags;
  const wchar_t* pszDestAddress;
  const wchar_t* pszAppName;
  const wchar_t* pszCalledParty;
  const wchar_t* pszComment;
};

}  // namespace

extern "C" LONG WINAPI PhoneMakeCall(PhoneMakeCallInfo* info) {
  if (!info) return E_INVALIDARG;
  wchar_t log[MAX_PATH];
  DWORD n = GetModuleFileNameW(self, log, MAX_PATH);
  while (n > 0 && log[n - 1] != L'\\') --n;
  if (n == 0 || n + 10 > MAX_PATH) return E_FAIL;
  lstrcpynW(log + n, L"phone.log", MAX_PATH - n);
  wchar_t line[160];
  wsprintfW(line, L"PhoneMakeCall size=%lu flags=%lu number=", info->cbSize, info->dwFlags);
  if (info->pszDestAddress) {
    const int used = lstrlenW(line);
    lstrcpynW(line + used, info->pszDestAddress, 160 - used);
  }
  rig::AppendLine(log, line);
  return 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}
