// A desktop looks functions up by an 8-bit name: the exported names are plain ASCII.
#include <string>

#include "platform/libraries.h"
#include "platform/win32/win32.h"

namespace pl {

FARPROC GetProcAddressW(HMODULE module, const char16_t* name) {
  if (!name) return nullptr;
  std::string ascii;
  for (const char16_t* c = name; *c; ++c) {
    if (*c > 0x7F) return nullptr;
    ascii += char(*c);
  }
  return reinterpret_cast<FARPROC>(::GetProcAddress(w32::H<::HMODULE>(module), ascii.c_str()));
}

}  // namespace pl
