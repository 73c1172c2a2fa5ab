// One way each to start a program, to start a file through the shell, and to walk a process
// snapshot for a program file.
#include "common/programs.h"

#include <string>

#include "common/text.h"
#include "platform/process.h"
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

bool FindProgramName(std::uint32_t processId, char16_t* out) {
  out[0] = 0;
  pl::HANDLE snapshot = pl::CreateToolhelp32Snapshot(
      pl::TH32CS_SNAPPROCESS | pl::TH32CS_SNAPTHREAD | pl::TH32CS_SNAPNOHEAPS, 0);
  if (!snapshot) return false;
  bool found = false;
  pl::PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (bool more = pl::Process32FirstW(snapshot, &entry); more;
       more = pl::Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID != processId) continue;
    CopyTruncated(out, 260, entry.szExeFile);
    found = true;
  }
  pl::CloseToolhelp32Snapshot(snapshot);
  return found;
}
