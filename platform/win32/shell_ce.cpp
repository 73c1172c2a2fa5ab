// Application aliases on the device. The device's shell library exports no alias registration by
// name (its list of exports names none: the one call near it, SetRegisteredAppInfo, is documented
// by no header we have), so the device twin maps the aliases itself, as the desktop twin does: a
// registered alias (":NAME") is kept in this process, which registers its aliases at every start,
// and a file naming it starts the program of its command line. The shell's own resolution of an
// alias in a shortcut file is the shell's.
#include <utility>
#include <vector>

#include "platform/shell.h"
#include "platform/win32/ce_api.h"
#include "platform/win32/twins.h"

namespace {

std::vector<std::pair<std::wstring, std::wstring>> g_aliases;  // alias, command line

// Aliases, like the shell's, are told apart regardless of case.
bool SameAlias(const std::wstring& a, const wchar_t* b) { return ::_wcsicmp(a.c_str(), b) == 0; }
}  // namespace

bool w32::ExpandAlias(const char16_t* file, const char16_t* parameters, std::wstring* program,
                      std::wstring* arguments) {
  const wchar_t* given = parameters ? w32::W(parameters) : L"";
  if (!file || file[0] != u':') {
    *program = file ? w32::W(file) : L"";
    *arguments = given;
    return true;
  }
  for (const auto& alias : g_aliases) {
    if (!SameAlias(alias.first, w32::W(file))) continue;
    w32::SplitCommandLine(alias.second, program, arguments);
    if (*given) {
      if (!arguments->empty()) *arguments += L' ';
      *arguments += given;
    }
    return true;
  }
  return false;
}

int w32::StartedShowCommand(int nShow) { return nShow; }

namespace pl {

BOOL RegisterApplicationAlias(const char16_t* alias, DWORD, const APPALIASRECORD* record) {
  if (!alias || !record || !record->commandLine) return 0;
  for (auto& known : g_aliases)
    if (SameAlias(known.first, w32::W(alias))) {
      known.second = w32::W(record->commandLine);
      return 1;
    }
  g_aliases.emplace_back(w32::W(alias), w32::W(record->commandLine));
  return 1;
}

}  // namespace pl
