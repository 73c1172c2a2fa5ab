// The device's paths on a desktop. They name no drive: "\Windows" is the system's store, which
// here is the Windows folder wherever the current drive lies, and any other drive-less path gets
// the current drive in front (the desktop shell finds nothing without one).
#include "platform/win32/twins.h"

std::wstring w32::PlatformPath(const char16_t* devicePath) {
  std::wstring p = w32::W(devicePath);
  const int n = 8;  // "\Windows"
  if (p.size() >= std::size_t(n) &&
      ::CompareStringOrdinal(p.c_str(), n, L"\\Windows", n, TRUE) == CSTR_EQUAL &&
      (p.size() == std::size_t(n) || p[n] == L'\\')) {
    wchar_t windows[MAX_PATH];
    UINT length = ::GetWindowsDirectoryW(windows, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return p.replace(0, n, windows, length);
  }
  wchar_t full[MAX_PATH];
  DWORD length = ::GetFullPathNameW(p.c_str(), MAX_PATH, full, nullptr);
  if (length > 0 && length < MAX_PATH) p.assign(full, length);
  return p;
}
