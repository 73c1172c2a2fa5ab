// Shared by the rig programs: appends one UTF-8 line to a log file that tests read.
#pragma once
#include <windows.h>

namespace rig {

// Appends `text` and a line feed to the file at `path` (created if missing); a text that does
// not fit in 4 KiB of UTF-8 is dropped.
inline void AppendLine(const wchar_t* path, const wchar_t* text) {
  char utf8[4096];
  int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8 - 1, nullptr, nullptr);
  if (n <= 0) return;
  utf8[n - 1] = '\n';
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, utf8, DWORD(n), &written, nullptr);
  CloseHandle(file);
}

}  // namespace rig
