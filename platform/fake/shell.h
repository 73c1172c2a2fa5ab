// Test set-up of the fake shell.
//
// Effect log lines:
//   RegisterApplicationAlias <alias> mask=<n> class=<class> cmd=<command line> flags=<n>
//   ShellExecuteEx size=<n> mask=0x<hex> file=<file> params=<parameters> show=<n>
//   InitCommonControlsEx 0x<hex>
// With SEE_MASK_NOCLOSEPROCESS a start hands back a process handle (fake::NewProcessHandle) that
// the caller closes with pl::CloseHandle.
#pragma once
#include <string>

namespace fake {

// While set, ShellExecuteExW fails.
void FailShellExecute(bool fail);

// The command line registered for an alias, empty when none.
std::u16string AliasCommandLine(const std::u16string& alias);

}  // namespace fake
