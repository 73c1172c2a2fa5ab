// Waiting on several handles, as both platforms do it.
#include "platform/power_notify.h"
#include "platform/win32/win32.h"

namespace pl {

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms) {
  return ::WaitForMultipleObjects(count, reinterpret_cast<const ::HANDLE*>(handles), waitAll, ms);
}

}  // namespace pl
