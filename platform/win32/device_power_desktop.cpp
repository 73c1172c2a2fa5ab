// Power and reset on a desktop: a reset is a request to the stand-in shell; a hard reset is
// the reset that follows SetCleanRebootFlag in this process.
#include "platform/device_power.h"
#include "platform/win32/devshell_link.h"
#include "platform/win32/win32.h"

namespace {
bool cleanReboot = false;
}  // namespace

namespace pl {

BOOL KernelIoControl(DWORD code, void*, DWORD, void*, DWORD, DWORD*) {
  if (code != IOCTL_HAL_REBOOT) return FALSE;
  return w32::SendDeviceRequest(devshell::kRequestPower, cleanReboot ? L"hardreset" : L"softreset");
}

void SetCleanRebootFlag() { cleanReboot = true; }

}  // namespace pl
