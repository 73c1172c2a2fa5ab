// Process snapshots on a desktop: it knows no TH32CS_SNAPNOHEAPS, and a snapshot is a handle.
#include "platform/process.h"  // before <tlhelp32.h>, whose macros have the same names
#include "platform/win32/win32.h"

#include <tlhelp32.h>

namespace pl {

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId) {
  // Heaps are never listed without TH32CS_SNAPHEAPLIST anyway.
  ::HANDLE h = ::CreateToolhelp32Snapshot(flags & ~TH32CS_SNAPNOHEAPS, processId);
  return h == INVALID_HANDLE_VALUE ? nullptr : w32::H<HANDLE>(h);
}

BOOL CloseToolhelp32Snapshot(HANDLE snapshot) { return ::CloseHandle(w32::H<::HANDLE>(snapshot)); }

}  // namespace pl
