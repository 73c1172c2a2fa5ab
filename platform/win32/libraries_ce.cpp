// The device looks functions up by their wide name.
#include "platform/libraries.h"
#include "platform/win32/ce_api.h"

namespace pl {

FARPROC GetProcAddressW(HMODULE module, const char16_t* name) {
  return reinterpret_cast<FARPROC>(::GetProcAddressW(w32::H<::HMODULE>(module), w32::W(name)));
}

}  // namespace pl
