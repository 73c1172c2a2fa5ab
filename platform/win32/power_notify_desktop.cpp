// A desktop has no power-notification queues: every call fails, so the status window keeps
// itself current with its fallback timer.
#include "platform/power_notify.h"
#include "platform/win32/win32.h"

namespace pl {

HANDLE CreateMsgQueue(const char16_t*, const MSGQUEUEOPTIONS*) {
  ::SetLastError(ERROR_NOT_SUPPORTED);
  return nullptr;
}

BOOL ReadMsgQueue(HANDLE, void*, DWORD, DWORD*, DWORD, DWORD*) { return FALSE; }
BOOL CloseMsgQueue(HANDLE) { return FALSE; }
HANDLE RequestPowerNotifications(HANDLE, DWORD) { return nullptr; }
DWORD StopPowerNotifications(HANDLE) { return ERROR_INVALID_HANDLE; }

}  // namespace pl
