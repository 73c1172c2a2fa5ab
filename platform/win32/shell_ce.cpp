// Application aliases on the device: the shell library registers them and resolves them itself
// when ShellExecuteEx or a shortcut file names one.
#include "platform/shell.h"
#include "platform/win32/ce_api.h"
#include "platform/win32/twins.h"

bool w32::ExpandAlias(const char16_t* file, const char16_t* parameters, std::wstring* program,
                      std::wstring* arguments) {
  *program = file ? w32::W(file) : L"";
  *arguments = parameters ? w32::W(parameters) : L"";
  return true;
}

int w32::StartedShowCommand(int nShow) { return nShow; }

namespace pl {

BOOL RegisterApplicationAlias(const char16_t* alias, DWORD mask, const APPALIASRECORD* record) {
  if (!alias || !record) return 0;
  const ::SHAPPALIASRECORD real{record->reserved0, w32::W(record->windowClass),
                                w32::W(record->commandLine), record->reserved3, record->flags,
                                record->reserved5};
  return ::SHRegisterApplicationAlias(w32::W(alias), mask, &real);
}

}  // namespace pl
