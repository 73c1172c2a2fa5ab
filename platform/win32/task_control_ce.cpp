// Process control on the device: OpenProcess takes no access rights there (they must be 0), the
// kernel mode is the kernel's, and the shell library decides what one application is.
#include "platform/task_control.h"

#include "platform/win32/ce_api.h"

namespace pl {

HANDLE OpenProcess(DWORD, BOOL inheritHandle, DWORD processId) {
  return w32::H<HANDLE>(::OpenProcess(0, inheritHandle, processId));
}

BOOL SetKMode(BOOL on) { return ::SetKMode(on); }

BOOL SameApplication(HWND first, HWND second) {
  return ::SameApplication(w32::H<::HWND>(first), w32::H<::HWND>(second));
}

}  // namespace pl
