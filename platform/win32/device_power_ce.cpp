// Power and reset on the device: the kernel's own controls.
#include "platform/device_power.h"
#include "platform/win32/ce_api.h"

namespace pl {

BOOL KernelIoControl(DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                     DWORD* bytesReturned) {
  return ::KernelIoControl(code, in, inSize, out, outSize,
                           reinterpret_cast<LPDWORD>(bytesReturned));
}

void SetCleanRebootFlag() { ::SetCleanRebootFlag(); }

}  // namespace pl
