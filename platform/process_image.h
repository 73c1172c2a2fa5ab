// The program file of another running process.
#pragma once
#include "platform/types.h"

namespace pl {

// The full path of the program file that process `processId` runs (GetModuleFileNameW on the
// process), cut to size - 1; the length copied, 0 when the process is gone or not readable.
DWORD GetProcessImageFileName(DWORD processId, char16_t* path, DWORD size);

}  // namespace pl
