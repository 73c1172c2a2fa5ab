// Process control on the device: OpenProcess takes no access rights there (they must be 0), the
// kernel mode is the kernel's, and the shell library decides what one application is.
#include "platform/task_control.h"

#include "platform/win32/ce_api.h"

namespace {

// The shell's same-application test has no import library entry and no SDK header, so it is
// looked up by name at run time; where the shell has none, one process is one application.
// Not confirmed here: the export's name must be checked against the device's aygshell.dll.
using SameApplicationTest = BOOL(WINAPI*)(HWND first, HWND second);
const wchar_t kShellLibrary[] = L"aygshell.dll";
const wchar_t kSameApplication[] = L"SameApplication";

BOOL SameProcess(HWND first, HWND second) {
  DWORD a = 0, b = 0;
  ::GetWindowThreadProcessId(first, &a);
  ::GetWindowThreadProcessId(second, &b);
  return a != 0 && a == b;
}

}  // namespace

namespace pl {

HANDLE OpenProcess(DWORD, BOOL inheritHandle, DWORD processId) {
  return w32::H<HANDLE>(::OpenProcess(0, inheritHandle, processId));
}

BOOL SetKMode(BOOL on) { return ::SetKMode(on); }

BOOL SameApplication(HWND first, HWND second) {
  ::HWND a = w32::H<::HWND>(first), b = w32::H<::HWND>(second);
  ::HMODULE shell = ::LoadLibraryW(kShellLibrary);
  auto test = shell ? reinterpret_cast<SameApplicationTest>(reinterpret_cast<void*>(
                          ::GetProcAddressW(shell, kSameApplication)))
                    : nullptr;
  BOOL same = test ? test(a, b) : SameProcess(a, b);
  if (shell) ::FreeLibrary(shell);
  return same;
}

}  // namespace pl
