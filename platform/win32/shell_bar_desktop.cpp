// The input panel and full screen on a desktop: the stand-in shell keeps whether the panel is
// shown and takes the requests ("sip show", "fullscreen on").
#include "platform/shell_bar.h"
#include "platform/win32/devshell_link.h"
#include "platform/win32/win32.h"

namespace pl {

BOOL SHSipInfo(UINT action, UINT, SIPINFO* info, UINT) {
  if (!info || info->cbSize != sizeof(SIPINFO)) return FALSE;
  if (action == SPI_GETSIPINFO) {
    unsigned shown = 0;
    if (!w32::QueryDevice(L"sip", &shown)) return FALSE;
    *info = SIPINFO{};
    info->cbSize = sizeof(SIPINFO);
    info->fdwFlags = shown ? SIPF_ON : 0;
    return TRUE;
  }
  if (action != SPI_SETSIPINFO) return FALSE;
  return w32::SendDeviceRequest(devshell::kRequestInputPanel,
                                info->fdwFlags & SIPF_ON ? L"sip show" : L"sip hide");
}

BOOL SHFullScreen(HWND, DWORD state) {
  if (state & SHFS_HIDETASKBAR)
    return w32::SendDeviceRequest(devshell::kRequestFullScreen, L"fullscreen on");
  if (state & SHFS_SHOWTASKBAR)
    return w32::SendDeviceRequest(devshell::kRequestFullScreen, L"fullscreen off");
  return TRUE;
}

}  // namespace pl
