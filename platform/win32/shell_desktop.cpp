// The shell on a desktop. There is no alias service, so aliases live in our own registry key,
// HKCU "Software\pelk\aliases" (value name: the alias, data: the command line, for example
// "\"C:\x\pelkmenu.exe\""), and ShellExecuteExW starts the program named there when the file
// begins with ":"; any arguments after the program in the alias go before the parameters.
#include "platform/shell.h"
#include "platform/win32/win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace {

const wchar_t kAliasKey[] = L"Software\\pelk\\aliases";

bool ReadAlias(const wchar_t* alias, std::wstring* commandLine) {
  wchar_t buf[1024];
  DWORD size = sizeof buf;
  DWORD type = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kAliasKey, alias, RRF_RT_REG_SZ, &type, buf, &size) !=
      ERROR_SUCCESS)
    return false;
  *commandLine = buf;
  return true;
}

bool WriteAlias(const wchar_t* alias, const wchar_t* commandLine) {
  DWORD bytes = DWORD((wcslen(commandLine) + 1) * sizeof(wchar_t));
  return RegSetKeyValueW(HKEY_CURRENT_USER, kAliasKey, alias, REG_SZ, commandLine, bytes) ==
         ERROR_SUCCESS;
}

// Splits an alias command line into the program and what follows it.
void SplitCommandLine(const std::wstring& line, std::wstring* program, std::wstring* rest) {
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

}  // namespace

namespace pl {

BOOL RegisterApplicationAlias(const char16_t* alias, DWORD, const APPALIASRECORD* record) {
  if (!alias || !record || !record->commandLine) return 0;
  return WriteAlias(w32::W(alias), w32::W(record->commandLine));
}

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info) return 0;
  ::SHELLEXECUTEINFOW real{};
  real.cbSize = sizeof real;
  real.fMask = info->fMask;
  real.hwnd = w32::H<::HWND>(info->hwnd);
  real.lpVerb = w32::W(info->lpVerb);
  real.lpFile = w32::W(info->lpFile);
  real.lpParameters = w32::W(info->lpParameters);
  real.lpDirectory = w32::W(info->lpDirectory);
  real.nShow = info->nShow;
  std::wstring program, parameters;
  if (info->lpFile && info->lpFile[0] == u':') {
    std::wstring line;
    if (!ReadAlias(w32::W(info->lpFile), &line)) {
      ::SetLastError(ERROR_FILE_NOT_FOUND);
      return 0;
    }
    SplitCommandLine(line, &program, &parameters);
    if (info->lpParameters && info->lpParameters[0]) {
      if (!parameters.empty()) parameters += L' ';
      parameters += w32::W(info->lpParameters);
    }
    real.lpFile = program.c_str();
    real.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  }
  BOOL ok = ::ShellExecuteExW(&real);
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
