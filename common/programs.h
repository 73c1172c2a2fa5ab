// Starting programs (directly or through the shell), the process snapshot and the program file
// name of a running process.
#pragma once
#include <cstdint>

#include "common/banned.h"
#include "common/clpa.h"
#include "platform/process.h"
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

// Hands visit each record of a snapshot of processes and threads without heaps, while it returns
// true; false when no snapshot can be taken. The one walk of the running processes.
template <class Visit>
bool WalkProcesses(Visit visit) {
  pl::HANDLE snapshot = pl::CreateToolhelp32Snapshot(
      pl::TH32CS_SNAPNOHEAPS | pl::TH32CS_SNAPPROCESS | pl::TH32CS_SNAPTHREAD, 0);
  if (!snapshot) return false;
  pl::PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (pl::BOOL more = pl::Process32FirstW(snapshot, &entry); more && visit(entry);
       more = pl::Process32NextW(snapshot, &entry)) {}
  pl::CloseToolhelp32Snapshot(snapshot);
  return true;
}

// The running processes: a CLPA of copies of the snapshot's records, owned (and freed) here.
struct ProcessSnapshot : CLPA {
  ProcessSnapshot() = default;
  ProcessSnapshot(ProcessSnapshot&& other) noexcept;
  ProcessSnapshot(const ProcessSnapshot&) = delete;
  ProcessSnapshot& operator=(const ProcessSnapshot&) = delete;
  ~ProcessSnapshot();

  const pl::PROCESSENTRY32W& At(std::uint32_t index) const {
    return *PointerAt<const pl::PROCESSENTRY32W>(index);
  }
};
// Every record of WalkProcesses; empty when no snapshot can be taken.
ProcessSnapshot TakeProcessSnapshot();

// The program file name (at most 259 characters, into out of 260) of the process in the walk;
// when several records carry the id, the last one wins. False and "" when there is no snapshot
// or no such process.
bool FindProgramName(std::uint32_t processId, char16_t* out);
