// What the task manager does to other programs beyond their windows: opening and ending a
// process, the device's kernel-mode switch, and the shell's test whether two windows belong to
// one application.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD PROCESS_TERMINATE = 0x0001;

// A handle of the process (close it with CloseHandle), or null when it cannot be opened.
HANDLE OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId);
BOOL TerminateProcess(HANDLE process, UINT exitCode);

// Gives the calling thread access to every process's memory (the device); returns the previous
// state. Nothing to switch on a desktop.
BOOL SetKMode(BOOL on);

// True when the shell counts both windows as one application: the second one already stands
// for the first one's application.
BOOL SameApplication(HWND first, HWND second);

}  // namespace pl
