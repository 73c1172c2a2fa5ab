// Module name, version, processes, message boxes, colours and ticks: the same Win32 calls on a
// desktop and on the device, but for the start-up record a new process takes (the twins).
#include "platform/system.h"

#include "platform/win32/twins.h"

namespace pl {

DWORD GetModuleFileNameW(HMODULE module, char16_t* buffer, DWORD size) {
  return ::GetModuleFileNameW(w32::H<::HMODULE>(module), w32::W(buffer), size);
}

BOOL GetVersionExW(OSVERSIONINFOW* info) {
  ::OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
  if (!::GetVersionExW(&v)) return FALSE;
  info->dwMajorVersion = v.dwMajorVersion;
  info->dwMinorVersion = v.dwMinorVersion;
  info->dwBuildNumber = v.dwBuildNumber;
  info->dwPlatformId = v.dwPlatformId;
  static_assert(sizeof info->szCSDVersion == sizeof v.szCSDVersion, "128 characters");
  memcpy(info->szCSDVersion, v.szCSDVersion, sizeof v.szCSDVersion);
  return TRUE;
}

BOOL CreateProcessW(const char16_t* application, char16_t* commandLine, void*, void*,
                    BOOL inheritHandles, DWORD flags, void*, const char16_t* currentDirectory,
                    void*, PROCESS_INFORMATION* info) {
  ::STARTUPINFOW blank{};
  ::PROCESS_INFORMATION made{};
  if (!::CreateProcessW(w32::W(application), w32::W(commandLine), nullptr, nullptr,
                        inheritHandles, flags, nullptr, w32::W(currentDirectory),
                        w32::StartupInfo(&blank),
                        &made))
    return FALSE;
  info->hProcess = w32::H<HANDLE>(made.hProcess);
  info->hThread = w32::H<HANDLE>(made.hThread);
  info->dwProcessId = made.dwProcessId;
  info->dwThreadId = made.dwThreadId;
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
  ::DWORD code = 0;
  BOOL ok = ::GetExitCodeProcess(w32::H<::HANDLE>(process), &code);
  if (ok) *exitCode = code;
  return ok;
}

int MessageBoxW(HWND owner, const char16_t* text, const char16_t* caption, UINT type) {
  return ::MessageBoxW(w32::H<::HWND>(owner), w32::W(text), w32::W(caption), type);
}

COLORREF GetSysColor(int index) { return ::GetSysColor(index); }

DWORD GetTickCount() { return ::GetTickCount(); }

}  // namespace pl
