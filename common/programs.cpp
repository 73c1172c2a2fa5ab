// One way each to start a program, to start a file through the shell, and to walk a process
// snapshot.
#include "common/programs.h"

#include <new>
#include <string>

#include "common/text.h"
#include "platform/sync.h"
#include "platform/system.h"

pl::DWORD RunProgram(const char16_t* application, const char16_t* commandLine) {
  // CreateProcessW may write into its command line, so it gets a copy.
  std::u16string line = commandLine ? commandLine : u"";
  pl::PROCESS_INFORMATION info{};
  if (!pl::CreateProcessW(application, commandLine ? &line[0] : nullptr, nullptr, nullptr, 0, 0,
                          nullptr, nullptr, nullptr, &info))
    return pl::GetLastError();
  pl::CloseHandle(info.hProcess);
  pl::CloseHandle(info.hThread);
  return 0;
}

bool ShellStart(const char16_t* file, const char16_t* parameters, pl::DWORD mask) {
  pl::SHELLEXECUTEINFOW info{};
  info.cbSize = 60;
  info.fMask = mask;
  info.lpFile = file;
  info.lpParameters = parameters;
  if (!pl::ShellExecuteExW(&info)) return false;
  if (info.hProcess) pl::CloseHandle(info.hProcess);
  return true;
}

ProcessSnapshot::ProcessSnapshot(ProcessSnapshot&& other) noexcept : CLPA(other) {
  static_cast<CLPA&>(other) = CLPA{};
}

ProcessSnapshot::~ProcessSnapshot() {
  for (std::uint32_t i = 0; i < count; ++i) delete PointerAt<pl::PROCESSENTRY32W>(i);
  Free();
}

ProcessSnapshot TakeProcessSnapshot() {
  ProcessSnapshot snapshot;
  WalkProcesses([&snapshot](const pl::PROCESSENTRY32W& entry) {
    auto* copy = new (std::nothrow) pl::PROCESSENTRY32W(entry);
    if (copy && snapshot.AddPointer(copy)) return true;
    delete copy;
    return false;
  });
  return snapshot;
}

bool FindProgramName(std::uint32_t processId, char16_t* out) {
  out[0] = 0;
  bool found = false;
  WalkProcesses([&](const pl::PROCESSENTRY32W& entry) {
    if (entry.th32ProcessID == processId) {
      CopyTruncated(out, 260, entry.szExeFile);
      found = true;
    }
    return true;
  });
  return found;
}
