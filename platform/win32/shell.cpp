// The shell calls the desktop and the device share: ShellExecuteEx, once the platform's twin has
// said what an alias such as ":PELKMENU" stands for.
#include "platform/shell.h"
#include "platform/win32/twins.h"

#include <shellapi.h>

void w32::SplitCommandLine(const std::wstring& line, std::wstring* program, std::wstring* rest) {
  size_t end;
  if (!line.empty() && line[0] == L'"') {
    end = line.find(L'"', 1);
    *program = line.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1);
    end = end == std::wstring::npos ? line.size() : end + 1;
  } else {
    end = line.find(L' ');
    if (end == std::wstring::npos) end = line.size();
    *program = line.substr(0, end);
  }
  size_t start = line.find_first_not_of(L' ', end);
  *rest = start == std::wstring::npos ? std::wstring() : line.substr(start);
}

namespace pl {

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info) return 0;
  std::wstring program, parameters;
  if (!w32::ExpandAlias(info->lpFile, info->lpParameters, &program, &parameters)) {
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  ::SHELLEXECUTEINFO real{};
  real.cbSize = sizeof real;
  real.fMask = info->fMask;
  real.hwnd = w32::H<::HWND>(info->hwnd);
  real.lpVerb = w32::W(info->lpVerb);
  real.lpFile = info->lpFile ? program.c_str() : nullptr;
  real.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  real.lpDirectory = w32::W(info->lpDirectory);
  real.nShow = w32::StartedShowCommand(info->nShow);
  BOOL ok = ::ShellExecuteEx(&real);
  info->hInstApp = w32::H<HMODULE>(real.hInstApp);
  info->hProcess = w32::H<HANDLE>(real.hProcess);
  return ok;
}

}  // namespace pl
