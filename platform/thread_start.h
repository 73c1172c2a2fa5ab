// Threads made suspended, so that their priority is set before they run.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD CREATE_SUSPENDED = 0x4;  // CreateThread's flag (platform/sync.h)

// Lets a thread made with CREATE_SUSPENDED run; the previous suspend count, or 0xFFFFFFFF.
DWORD ResumeThread(HANDLE thread);

}  // namespace pl
