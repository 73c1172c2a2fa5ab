// Loading resource modules as data files on the real platform.
#include "platform/modules.h"
#include "platform/win32/win32.h"

namespace pl {

HMODULE LoadLibraryExW(const char16_t* file, HANDLE, DWORD flags) {
  if (!file) return nullptr;
  return w32::H<HMODULE>(::LoadLibraryExW(w32::W(file), nullptr, flags));
}

BOOL FreeLibrary(HMODULE module) { return ::FreeLibrary(w32::H<::HMODULE>(module)); }

}  // namespace pl
