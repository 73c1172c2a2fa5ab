// The fake power and reset controls: logged, nothing resets.
#include "platform/fake/device_power.h"

#include "platform/device_power.h"
#include "platform/fake/world.h"

namespace pl {

BOOL KernelIoControl(DWORD code, void*, DWORD, void*, DWORD, DWORD*) {
  fake::Log("KernelIoControl " + fake::Hex(code));
  return 1;
}

void SetCleanRebootFlag() { fake::Log("SetCleanRebootFlag"); }

}  // namespace pl
