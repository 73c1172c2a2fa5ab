// Process control on the device: OpenProcess takes no access rights there (they must be 0), and
// the kernel mode is the kernel's. The device's shell library exports no same-application test by
// name (none is in its list of exports), so the device twin decides it as the desktop twin does:
// two windows are one application when one process owns both.
#include "platform/task_control.h"

#include "platform/win32/ce_api.h"

namespace pl {

HANDLE OpenProcess(DWORD, BOOL inheritHandle, DWORD processId) {
  return w32::H<HANDLE>(::OpenProcess(0, inheritHandle, processId));
}

BOOL SetKMode(BOOL on) { return ::SetKMode(on); }

BOOL SameApplication(HWND first, HWND second) {
  ::DWORD a = 0, b = 0;
  ::GetWindowThreadProcessId(w32::H<::HWND>(first), &a);
  ::GetWindowThreadProcessId(w32::H<::HWND>(second), &b);
  return a != 0 && a == b;
}

}  // namespace pl
