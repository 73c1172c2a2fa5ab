// The input panel and full screen on the device: the shell library's own calls.
#include <cstring>

#include "platform/shell_bar.h"
#include "platform/win32/ce_api.h"

namespace pl {

BOOL SHSipInfo(UINT action, UINT param, SIPINFO* info, UINT winIni) {
  if (!info) return FALSE;
  ::SIPINFO real{};
  static_assert(sizeof(void*) != 4 || sizeof real == sizeof *info, "the same 48 bytes");
  real.cbSize = sizeof real;
  real.fdwFlags = info->fdwFlags;
  std::memcpy(&real.rcVisibleDesktop, &info->rcVisibleDesktop, sizeof(RECT));
  std::memcpy(&real.rcSipRect, &info->rcSipRect, sizeof(RECT));
  real.dwImDataSize = info->dwImDataSize;
  BOOL ok = ::SHSipInfo(action, param, &real, winIni);
  if (ok && action == SPI_GETSIPINFO) {
    info->fdwFlags = real.fdwFlags;
    std::memcpy(&info->rcVisibleDesktop, &real.rcVisibleDesktop, sizeof(RECT));
    std::memcpy(&info->rcSipRect, &real.rcSipRect, sizeof(RECT));
    info->dwImDataSize = real.dwImDataSize;
  }
  return ok;
}

BOOL SHFullScreen(HWND window, DWORD state) {
  return ::SHFullScreen(w32::H<::HWND>(window), state);
}

}  // namespace pl
