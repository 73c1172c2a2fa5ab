// The shell calls the desktop and the device share: ShellExecuteEx, once the platform's twin has
// said what an alias such as ":PELKMENU" stands for, and the common controls initialisation.
#include "platform/shell.h"
#include "platform/win32/twins.h"

#include <commctrl.h>
#include <shellapi.h>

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

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (!init) return 0;
  ::INITCOMMONCONTROLSEX real{sizeof real, init->dwICC};
  return ::InitCommonControlsEx(&real);
}

}  // namespace pl
