// Starting programs (directly or through the shell) and finding the program file of a running
// process.
#pragma once
#include <cstdint>

#include "common/banned.h"
#include "platform/shell.h"
#include "platform/types.h"

// CreateProcessW with no attributes, no inherited handles, flags 0, default environment and
// folder; both handles closed at once. Returns 0, or GetLastError() when it cannot start.
pl::DWORD RunProgram(const char16_t* application, const char16_t* commandLine);

// ShellExecuteExW of file with parameters and the mask, every other field 0 (so nShow is 0);
// a process handle the mask asks for is closed at once. True when the shell started it.
bool ShellStart(const char16_t* file, const char16_t* parameters, pl::DWORD mask);

// The mask of the launcher's starts: the process handle, and no error boxes.
constexpr pl::DWORD kLauncherShellMask = pl::SEE_MASK_NOCLOSEPROCESS | pl::SEE_MASK_FLAG_NO_UI;

// The program file (at most 259 characters, into out of 260) of the process from a snapshot of
// processes and threads without heaps; when several entries carry the id, the last one wins.
// False and "" when there is no snapshot or no such process.
bool FindProgramName(std::uint32_t processId, char16_t* out);
