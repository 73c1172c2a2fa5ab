// Power notifications on the device: a point-to-point message queue that the power manager
// writes its broadcasts into.
#include "platform/power_notify.h"
#include "platform/win32/ce_api.h"

namespace pl {

HANDLE CreateMsgQueue(const char16_t* name, const MSGQUEUEOPTIONS* options) {
  // The record below is filled by position, so its values must stay in the order of the system's
  // fields. The caller's dwSize is passed on as it is.
  if (!options) return nullptr;
  ::MSGQUEUEOPTIONS real{options->dwSize, options->dwFlags, options->dwMaxMessages,
                         options->cbMaxMessage, options->bReadAccess};
  return w32::H<HANDLE>(::CreateMsgQueue(w32::W(name), &real));
}

BOOL ReadMsgQueue(HANDLE queue, void* buffer, DWORD size, DWORD* bytesRead, DWORD timeoutMs,
                  DWORD* flags) {
  ::DWORD read = 0, readFlags = 0;
  // Waits up to timeoutMs for a message. Count and flags land in locals first, so the caller may
  // pass null for either.
  BOOL ok = ::ReadMsgQueue(w32::H<::HANDLE>(queue), buffer, size, &read, timeoutMs, &readFlags);
  if (bytesRead) *bytesRead = read;
  if (flags) *flags = readFlags;
  return ok;
}

BOOL CloseMsgQueue(HANDLE queue) { return ::CloseMsgQueue(w32::H<::HANDLE>(queue)); }

HANDLE RequestPowerNotifications(HANDLE queue, DWORD flags) {
  return w32::H<HANDLE>(::RequestPowerNotifications(w32::H<::HANDLE>(queue), flags));
}

// Takes the handle that RequestPowerNotifications returned, not the queue's, and answers with an
// error code, where ERROR_SUCCESS (0) means it worked, unlike the BOOL calls above.
DWORD StopPowerNotifications(HANDLE notifications) {
  return ::StopPowerNotifications(w32::H<::HANDLE>(notifications));
}

}  // namespace pl
