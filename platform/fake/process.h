// Test set-up of the fake process table that snapshots list.
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

// Adds a running process (appended: snapshots list processes in the order they were added).
void AddProcess(pl::DWORD id, const std::u16string& exeFile);
void RemoveProcess(pl::DWORD id);
bool HasProcess(pl::DWORD id);
// While set, CreateToolhelp32Snapshot fails.
void FailSnapshots(bool fail);
// The id GetCurrentProcessId reports (default 1).
void SetCurrentProcessId(pl::DWORD id);

}  // namespace fake
