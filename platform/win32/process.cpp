// The process walk's part that is the same on a desktop and on the device. Taking, walking and
// closing a snapshot differ, because their Toolhelp records differ (process_desktop.cpp,
// process_ce.cpp).
#include "platform/process.h"
#include "platform/win32/win32.h"

namespace pl {

DWORD GetCurrentProcessId() { return ::GetCurrentProcessId(); }

}  // namespace pl
