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
  HANDLE file = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  // Several processes append at once (programs a test starts together): each takes the end of
  // the file under a lock, else two of them can write at the same end and one line is lost.
  OVERLAPPED whole = {};
  const bool locked = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
  DWORD written = 0;
  if (SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER)
    WriteFile(file, utf8, DWORD(n), &written, nullptr);
  if (locked) UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
  CloseHandle(file);
}

}  // namespace rig
