// Application aliases on the device: the shell library registers them and resolves them itself
// when ShellExecuteEx or a shortcut file names one.
#include "platform/shell.h"
#include "platform/win32/ce_api.h"
#include "platform/win32/twins.h"

namespace {

// The shell's record of an alias: six 32-bit words, 0, window class, command line, 0, flags, 0.
struct AliasRecord {
  DWORD reserved0;
  LPCWSTR windowClass;
  LPCWSTR commandLine;
  DWORD reserved3;
  DWORD flags;
  DWORD reserved5;
};
static_assert(sizeof(void*) != 4 || sizeof(AliasRecord) == 24, "six 32-bit words");

// The registration has no import library entry and is documented by no SDK header, so it is
// looked up by name at run time. It takes the alias, the mask of the record's fields that are
// set, the record and the command line once more; a procedure of three arguments ignores the
// fourth, which the ARM calling convention passes in a register.
// Not confirmed here: the export's name must be checked against the device's aygshell.dll.
using AliasRegistration = BOOL(WINAPI*)(LPCWSTR alias, DWORD mask, const AliasRecord* record,
                                       LPCWSTR commandLine);
const wchar_t kShellLibrary[] = L"aygshell.dll";
const wchar_t kAliasRegistration[] = L"SHRegisterApplicationAlias";

}  // namespace

bool w32::ExpandAlias(const char16_t* file, const char16_t* parameters, std::wstring* program,
                      std::wstring* arguments) {
  *program = file ? w32::W(file) : L"";
  *arguments = parameters ? w32::W(parameters) : L"";
  return true;
}

int w32::StartedShowCommand(int nShow) { return nShow; }

namespace pl {

// Fails silently (0) where the shell has no such registration.
BOOL RegisterApplicationAlias(const char16_t* alias, DWORD mask, const APPALIASRECORD* record) {
  if (!alias || !record) return 0;
  ::HMODULE shell = ::LoadLibraryW(kShellLibrary);
  if (!shell) return 0;
  BOOL ok = 0;
  if (auto registration = reinterpret_cast<AliasRegistration>(
          reinterpret_cast<void*>(::GetProcAddressW(shell, kAliasRegistration)))) {
    const AliasRecord real{record->reserved0, w32::W(record->windowClass),
                           w32::W(record->commandLine), record->reserved3, record->flags,
                           record->reserved5};
    ok = registration(w32::W(alias), mask, &real, real.commandLine);
  }
  ::FreeLibrary(shell);
  return ok;
}

}  // namespace pl
