// Resuming a thread made suspended.
#include "platform/thread_start.h"

#include "platform/win32/win32.h"

namespace pl {

DWORD ResumeThread(HANDLE thread) { return ::ResumeThread(w32::H<::HANDLE>(thread)); }

}  // namespace pl
