// Walking a process snapshot through Toolhelp, the same on a desktop and on the device. Taking
// and closing the snapshot differ (process_desktop.cpp, process_ce.cpp).
#include "platform/process.h"  // before <tlhelp32.h>, whose macros have the same names
#include "platform/win32/win32.h"

#include <tlhelp32.h>

#include <algorithm>

namespace {

BOOL Convert(BOOL ok, const PROCESSENTRY32W& in, pl::PROCESSENTRY32W* out) {
  if (!ok) return FALSE;
  out->dwSize = sizeof(pl::PROCESSENTRY32W);
  out->cntUsage = in.cntUsage;
  out->th32ProcessID = in.th32ProcessID;
  out->th32ModuleID = in.th32ModuleID;
  out->cntThreads = in.cntThreads;
  out->th32ParentProcessID = in.th32ParentProcessID;
  out->pcPriClassBase = in.pcPriClassBase;
  out->dwFlags = in.dwFlags;
  std::copy_n(w32::U(in.szExeFile), 260, out->szExeFile);
  out->szExeFile[259] = 0;
  return TRUE;
}

BOOL Walk(BOOL (*step)(HANDLE, LPPROCESSENTRY32W), pl::HANDLE snapshot, pl::PROCESSENTRY32W* entry) {
  PROCESSENTRY32W e{};
  e.dwSize = sizeof e;
  return Convert(step(w32::H<HANDLE>(snapshot), &e), e, entry);
}

}  // namespace

namespace pl {

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) { return Walk(::Process32FirstW, snapshot, entry); }
BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) { return Walk(::Process32NextW, snapshot, entry); }
DWORD GetCurrentProcessId() { return ::GetCurrentProcessId(); }

}  // namespace pl
