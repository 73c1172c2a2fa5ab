// Application aliases on a desktop, which has no alias service: they live in our own registry
// key, HKCU "Software\pelk\aliases" (value name: the alias, data: the command line, for example
// "\"C:\x\pelkmenu.exe\""), and a file that begins with ":" starts the program named there; any
// arguments after the program in the alias go before the caller's parameters. A program started
// with a show command of 0 is shown normally, as the device would show it.
#include "platform/shell.h"
#include "platform/win32/twins.h"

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
}  // namespace

bool w32::ExpandAlias(const char16_t* file, const char16_t* parameters, std::wstring* program,
                      std::wstring* arguments) {
  const wchar_t* given = parameters ? w32::W(parameters) : L"";
  if (!file || file[0] != u':') {
    *program = file ? w32::W(file) : L"";
    *arguments = given;
    return true;
  }
  std::wstring line;
  if (!ReadAlias(w32::W(file), &line)) return false;
  w32::SplitCommandLine(line, program, arguments);
  if (*given) {
    if (!arguments->empty()) *arguments += L' ';
    *arguments += given;
  }
  return true;
}

int w32::StartedShowCommand(int nShow) { return nShow == SW_HIDE ? SW_SHOWNORMAL : nShow; }

namespace pl {

BOOL RegisterApplicationAlias(const char16_t* alias, DWORD, const APPALIASRECORD* record) {
  if (!alias || !record || !record->commandLine) return 0;
  return WriteAlias(w32::W(alias), w32::W(record->commandLine));
}

}  // namespace pl
