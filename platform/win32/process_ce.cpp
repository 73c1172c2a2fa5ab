// Process snapshots on the device: its Toolhelp has only the plain walk over the 564-byte
// record, and closes a snapshot with its own call.
#include "platform/win32/process_walk.h"

namespace pl {

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId) {
  ::HANDLE h = ::CreateToolhelp32Snapshot(flags, processId);
  return h == INVALID_HANDLE_VALUE ? nullptr : w32::H<HANDLE>(h);
}

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  return w32::WalkStep(::Process32First, snapshot, entry);
}

BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  return w32::WalkStep(::Process32Next, snapshot, entry);
}

BOOL CloseToolhelp32Snapshot(HANDLE snapshot) {
  return ::CloseToolhelp32Snapshot(w32::H<::HANDLE>(snapshot));
}

}  // namespace pl
