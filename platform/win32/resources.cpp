// Resources of a program file through the Win32 resource calls.
#include "platform/resources.h"
#include "platform/win32/win32.h"

namespace pl {

HRSRC FindResourceW(HMODULE module, const char16_t* name, const char16_t* type) {
  return w32::H<HRSRC>(::FindResourceW(w32::H<::HMODULE>(module), w32::W(name), w32::W(type)));
}

HANDLE LoadResource(HMODULE module, HRSRC resource) {
  return w32::H<HANDLE>(::LoadResource(w32::H<::HMODULE>(module), w32::H<::HRSRC>(resource)));
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  return ::SizeofResource(w32::H<::HMODULE>(module), w32::H<::HRSRC>(resource));
}

const void* LockResource(HANDLE loaded) { return ::LockResource(w32::H<::HGLOBAL>(loaded)); }

}  // namespace pl
