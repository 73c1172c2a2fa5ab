// Seam: the device's power and reset controls (KernelIoControl, SetCleanRebootFlag). On a
// desktop they become requests to the stand-in shell; the host itself is never reset.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD IOCTL_HAL_REBOOT = 0x0101003C;

BOOL KernelIoControl(DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                     DWORD* bytesReturned);

// The next reset clears the object store (a hard reset).
void SetCleanRebootFlag();

}  // namespace pl
