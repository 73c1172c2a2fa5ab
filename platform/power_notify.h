// Power notifications: the platform writes a power broadcast into a point-to-point message
// queue whenever the power state changes; a thread waits on that queue beside a stop event.
#pragma once
#include "platform/types.h"

namespace pl {

struct MSGQUEUEOPTIONS {
  DWORD dwSize;         // 20
  DWORD dwFlags;
  DWORD dwMaxMessages;  // 0: no limit
  DWORD cbMaxMessage;   // largest message in bytes
  BOOL bReadAccess;
};

constexpr DWORD PBT_POWERINFOCHANGE = 0x8;
constexpr DWORD WAIT_ABANDONED_0 = 0x80;

// Null when the platform has no such queues (a desktop).
HANDLE CreateMsgQueue(const char16_t* name, const MSGQUEUEOPTIONS* options);
// One message into buffer; FALSE when none arrives within the time-out.
BOOL ReadMsgQueue(HANDLE queue, void* buffer, DWORD size, DWORD* bytesRead, DWORD timeoutMs,
                  DWORD* flags);
BOOL CloseMsgQueue(HANDLE queue);

// Asks for the power broadcasts of `flags` into the queue; null when refused.
HANDLE RequestPowerNotifications(HANDLE queue, DWORD flags);
DWORD StopPowerNotifications(HANDLE notifications);

// WAIT_OBJECT_0 + the index of a signalled handle (a queue is signalled while it holds a
// message), WAIT_TIMEOUT or WAIT_FAILED. waitAll is FALSE here.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms);

}  // namespace pl
