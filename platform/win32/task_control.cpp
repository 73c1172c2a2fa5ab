// Ending a process, the same on a desktop and on the device; opening it, the kernel-mode switch
// and the same-application test differ (task_control_desktop.cpp, task_control_ce.cpp).
#include "platform/task_control.h"

#include "platform/win32/win32.h"

namespace pl {

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
  return ::TerminateProcess(w32::H<::HANDLE>(process), exitCode);
}

}  // namespace pl
