// The fake shell: aliases kept in a table, program starts only logged.
#include "platform/fake/shell.h"

#include <map>

#include "platform/fake/system.h"
#include "platform/fake/world.h"
#include "platform/shell.h"

namespace fake {
namespace {
// Records what the program asks of the shell. Each pl call rejects a null structure without
// logging, then writes its log line before acting, so a start that FailShellExecute makes fail is
// still logged. Aliases are kept for AliasCommandLine to read back.
struct ShellState {
  std::map<std::u16string, std::u16string> aliases;
  bool failExecute = false;
};
ShellState& S() { return State<ShellState>(); }

std::string Text(const char16_t* s) { return s ? Utf8(s) : std::string(); }

}  // namespace

void FailShellExecute(bool fail) { S().failExecute = fail; }

std::u16string AliasCommandLine(const std::u16string& alias) {
  auto it = S().aliases.find(alias);
  return it == S().aliases.end() ? std::u16string() : it->second;
}

}  // namespace fake

namespace pl {

BOOL RegisterApplicationAlias(const char16_t* alias, DWORD mask, const APPALIASRECORD* record) {
  if (!alias || !record) return 0;
  fake::Log("RegisterApplicationAlias " + fake::Text(alias) + " mask=" + std::to_string(mask) +
            " class=" + fake::Text(record->windowClass) + " cmd=" +
            fake::Text(record->commandLine) + " flags=" + std::to_string(record->flags));
  // Registering an alias again replaces its command line. A missing command line is stored as
  // empty, which AliasCommandLine returns for an unknown alias too.
  fake::S().aliases[alias] = record->commandLine ? record->commandLine : u"";
  return 1;
}

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info) return 0;
  fake::Log("ShellExecuteEx size=" + std::to_string(info->cbSize) + " mask=" +
            fake::Hex(info->fMask) + " file=" + fake::Text(info->lpFile) +
            " params=" + fake::Text(info->lpParameters) + " show=" + std::to_string(info->nShow));
  // Cleared before the failure check, so a failed start leaves no stale handle in the caller's
  // structure.
  info->hProcess = nullptr;
  if (fake::S().failExecute) return 0;
  // A process handle is made only if the caller asked for one with this flag; otherwise hProcess
  // stays null although the start succeeded.
  if (info->fMask & SEE_MASK_NOCLOSEPROCESS)
    info->hProcess = fake::NewProcessHandle(info->lpFile ? info->lpFile : u"");
  return 1;
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (!init) return 0;
  fake::Log("InitCommonControlsEx " + fake::Hex(init->dwICC));
  return 1;
}

}  // namespace pl
