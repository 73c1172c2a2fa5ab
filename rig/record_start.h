// Shared by the rig's stand-ins for programs the launcher starts (help, find, the settings
// editor): each start appends the program's command line as one line to a log file named like
// the program, beside it ("C:\windows\peghelp.log"), and the program ends at once.
#pragma once
#include <windows.h>

#include "rig/append_line.h"

namespace rig {

inline int RecordStart() {
  wchar_t log[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, log, MAX_PATH);
  if (n < 4 || n >= MAX_PATH) return 1;
  lstrcpynW(log + n - 4, L".log", 5);  // "x.exe" -> "x.log"
  AppendLine(log, GetCommandLineW());
  return 0;
}

}  // namespace rig
