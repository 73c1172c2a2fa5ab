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
  pl::HANDLE h = pl::CreateToolhelp32Snapshot(
      pl::TH32CS_SNAPNOHEAPS | pl::TH32CS_SNAPPROCESS | pl::TH32CS_SNAPTHREAD, 0);
  if (!h) return snapshot;
  pl::PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (pl::BOOL more = pl::Process32FirstW(h, &entry); more; more = pl::Process32NextW(h, &entry)) {
    auto* copy = new (std::nothrow) pl::PROCESSENTRY32W(entry);
    if (!copy) break;
    if (!snapshot.AddPointer(copy)) {
      delete copy;
      break;
    }
  }
  pl::CloseToolhelp32Snapshot(h);
  return snapshot;
}

bool FindProgramName(std::uint32_t processId, char16_t* out) {
  out[0] = 0;
  const ProcessSnapshot snapshot = TakeProcessSnapshot();
  for (std::uint32_t i = snapshot.count; i-- > 0;) {
    if (snapshot.At(i).th32ProcessID != processId) continue;
    CopyTruncated(out, 260, snapshot.At(i).szExeFile);
    return true;
  }
  return false;
}
