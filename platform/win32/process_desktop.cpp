// Process snapshots on a desktop: it knows no TH32CS_SNAPNOHEAPS, a snapshot is a handle, and
// its records are the W ones.
#include "platform/win32/process_walk.h"

#include <tlhelp32.h>

namespace pl {

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId) {
  // Heaps are never listed without TH32CS_SNAPHEAPLIST anyway.
  ::HANDLE h = ::CreateToolhelp32Snapshot(flags & ~TH32CS_SNAPNOHEAPS, processId);
  return h == INVALID_HANDLE_VALUE ? nullptr : w32::H<HANDLE>(h);
}

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  return w32::WalkStep(::Process32FirstW, snapshot, entry);
}

BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  return w32::WalkStep(::Process32NextW, snapshot, entry);
}

BOOL CloseToolhelp32Snapshot(HANDLE snapshot) { return ::CloseHandle(w32::H<::HANDLE>(snapshot)); }

}  // namespace pl
