// Test set-up of the fake process control. Processes are those of platform/fake/process.h;
// SameApplication holds for two existing windows of one process.
//
// Effect log lines:
//   OpenProcess <id>            ("OpenProcess <id> -> 0" when it fails)
//   TerminateProcess <id> <exit code>
//   SetKMode <0|1>
// Terminating a process removes it and destroys its windows.
#pragma once
#include "platform/types.h"

namespace fake {

// While set, OpenProcess fails for every process.
void FailOpenProcess(bool fail);

}  // namespace fake
