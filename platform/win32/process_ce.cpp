// Process snapshots on the device, which closes them with their own call.
#include "platform/process.h"  // before <tlhelp32.h>, whose macros have the same names
#include "platform/win32/ce_api.h"

#include <tlhelp32.h>

namespace pl {

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId) {
  ::HANDLE h = ::CreateToolhelp32Snapshot(flags, processId);
  return h == INVALID_HANDLE_VALUE ? nullptr : w32::H<HANDLE>(h);
}

BOOL CloseToolhelp32Snapshot(HANDLE snapshot) {
  return ::CloseToolhelp32Snapshot(w32::H<::HANDLE>(snapshot));
}

}  // namespace pl
