// The program file a running process was started from.
#pragma once
#include "platform/types.h"

namespace pl {

// OpenProcess(processId), the process's module file name (at most size characters with the
// terminator; "" when it cannot be read), CloseHandle. FALSE when the process cannot be opened.
BOOL GetProcessProgramFile(DWORD processId, char16_t* path, DWORD size);

}  // namespace pl
