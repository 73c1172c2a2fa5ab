// One SHELLEXECUTEINFO for every start through the shell.
#include "common/shell_start.h"

#include "platform/shell.h"
#include "platform/sync.h"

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
