// Device readings on the device: its memory status and the power driver's status of both
// batteries.
#include "platform/device_status.h"
#include "platform/win32/ce_api.h"

#include <cstring>

namespace pl {

void GlobalMemoryStatus(MEMORYSTATUS* status) {
  if (!status) return;
  ::MEMORYSTATUS m{};
  m.dwLength = sizeof m;
  ::GlobalMemoryStatus(&m);
  *status = MEMORYSTATUS{sizeof(MEMORYSTATUS), m.dwMemoryLoad, DWORD(m.dwTotalPhys),
                         DWORD(m.dwAvailPhys), DWORD(m.dwTotalPageFile), DWORD(m.dwAvailPageFile),
                         DWORD(m.dwTotalVirtual), DWORD(m.dwAvailVirtual)};
}

static_assert(sizeof(::SYSTEM_POWER_STATUS_EX) == sizeof(SYSTEM_POWER_STATUS_EX),
              "the seam's record is the device's");

BOOL GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* status, BOOL update) {
  ::SYSTEM_POWER_STATUS_EX s{};
  if (!status || !::GetSystemPowerStatusEx(&s, update)) return 0;
  std::memcpy(status, &s, sizeof s);
  return 1;
}

}  // namespace pl
