// Starting a file through the shell as both programs do.
#pragma once
#include "common/banned.h"
#include "platform/shell.h"

// ShellExecuteExW of file with parameters and the mask, every other field 0 (so nShow is 0);
// a process handle the mask asks for is closed at once. True when the shell started it.
bool ShellStart(const char16_t* file, const char16_t* parameters, pl::DWORD mask);

// The mask of the launcher's starts: the process handle, and no error boxes.
constexpr pl::DWORD kLauncherShellMask = pl::SEE_MASK_NOCLOSEPROCESS | pl::SEE_MASK_FLAG_NO_UI;
