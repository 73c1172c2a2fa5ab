// Process control on a desktop. There is no shell library here to say which windows form one
// application, so two windows are one application when one process owns both; and there is no
// kernel mode to switch on.
#include "platform/task_control.h"

#include "platform/win32/win32.h"

namespace pl {

HANDLE OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId) {
  return w32::H<HANDLE>(::OpenProcess(desiredAccess, inheritHandle, processId));
}

BOOL SetKMode(BOOL) { return FALSE; }

BOOL SameApplication(HWND first, HWND second) {
  ::DWORD a = 0, b = 0;
  ::GetWindowThreadProcessId(w32::H<::HWND>(first), &a);
  ::GetWindowThreadProcessId(w32::H<::HWND>(second), &b);
  return a != 0 && a == b;
}

}  // namespace pl
