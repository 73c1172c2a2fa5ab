// Test set-up of the fake system service: the program's path, the system version, scripted
// message-box answers, process starts and their exit codes, system colours, the tick counter.
//
// Effect log lines:
//   MessageBox owner=<n> "<text>" "<caption>" style=0x<hex> -> <answer>
//   CreateProcess "<application>" "<command line>" flags=0x<hex>     (also when it fails)
// A started process gives out two kernel handles (platform/fake/handles.h), the process and
// its first thread, both closed with pl::CloseHandle; the process ends at once.
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

// The running program's file name (default "\Program Files\pelk\pelkmenu.exe").
void SetModulePath(const std::u16string& path);
// GetVersionExW's major and minor version (default 5.2); a negative major makes it fail.
void SetOsVersion(int major, int minor = 0);
// Answers of the next message boxes, in order; when none is queued a box answers IDOK.
void QueueMessageBoxAnswer(int answer);
// While error is not 0, CreateProcessW fails with it.
void FailProcessStarts(pl::DWORD error);
// The exit code GetExitCodeProcess reports for processes started from this application
// (compared without case); default 0.
void SetProcessExitCode(const std::u16string& application, pl::DWORD code);
// A handle of a process started from application, as CreateProcessW gives out (the fake shell
// uses it for the processes it starts); GetExitCodeProcess answers for it until it is closed.
pl::HANDLE NewProcessHandle(const std::u16string& application);
void SetSysColor(int index, pl::COLORREF color);
void SetTickCount(pl::DWORD ticks);
void AdvanceTickCount(pl::DWORD ticks);

}  // namespace fake
