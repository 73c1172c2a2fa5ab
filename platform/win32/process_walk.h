// One step of a process walk, in whichever Toolhelp record the platform has (the desktop's
// PROCESSENTRY32W, the device's 564-byte PROCESSENTRY32), copied into the seam's record.
#pragma once
#include <algorithm>

#include "platform/process.h"  // before <tlhelp32.h>, whose macros have the same names
#include "platform/win32/win32.h"

namespace w32 {

template <class Record>
BOOL WalkStep(BOOL(WINAPI* step)(HANDLE, Record*), pl::HANDLE snapshot, pl::PROCESSENTRY32W* out) {
  Record in{};
  in.dwSize = sizeof in;
  if (!out || !step(H<HANDLE>(snapshot), &in)) return FALSE;
  out->dwSize = sizeof(pl::PROCESSENTRY32W);
  out->cntUsage = in.cntUsage;
  out->th32ProcessID = in.th32ProcessID;
  out->th32ModuleID = in.th32ModuleID;
  out->cntThreads = in.cntThreads;
  out->th32ParentProcessID = in.th32ParentProcessID;
  out->pcPriClassBase = in.pcPriClassBase;
  out->dwFlags = in.dwFlags;
  std::copy_n(U(in.szExeFile), 260, out->szExeFile);
  out->szExeFile[259] = 0;
  return TRUE;
}

}  // namespace w32
