// Device readings on a desktop: the machine's own memory and power (no battery reads as
// unknown).
#include "platform/device_status.h"

#include "platform/win32/win32.h"

namespace pl {
namespace {

// Sizes beyond 32 bits stick at the maximum instead of wrapping: 8 GB is 0x200000000, which a
// plain cast would turn into 0, while here it reads as 0xFFFFFFFF.
DWORD Clamp32(DWORDLONG bytes) { return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : DWORD(bytes); }

}  // namespace

void GlobalMemoryStatus(MEMORYSTATUS* status) {
  if (!status) return;
  MEMORYSTATUSEX m{};
  // The system call fails unless the record's length is set beforehand. In that case the caller
  // keeps the zeroed record stored next, not stale values.
  m.dwLength = sizeof(m);
  *status = MEMORYSTATUS{sizeof(MEMORYSTATUS), 0, 0, 0, 0, 0, 0, 0};
  if (!::GlobalMemoryStatusEx(&m)) return;
  *status = MEMORYSTATUS{sizeof(MEMORYSTATUS), m.dwMemoryLoad, Clamp32(m.ullTotalPhys),
                         Clamp32(m.ullAvailPhys), Clamp32(m.ullTotalPageFile),
                         Clamp32(m.ullAvailPageFile), Clamp32(m.ullTotalVirtual),
                         Clamp32(m.ullAvailVirtual)};
}

BOOL GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* status, BOOL) {
  SYSTEM_POWER_STATUS s{};
  if (!status || !::GetSystemPowerStatus(&s)) return 0;
  // Bit 128 means no system battery. The unknown flag value 255 has that bit set too, so it also
  // reports the percentage as unknown. The backup battery's fields are constants, since the
  // desktop call tells nothing about one.
  const bool noBattery = (s.BatteryFlag & 128) != 0;
  *status = SYSTEM_POWER_STATUS_EX{
      s.ACLineStatus,
      s.BatteryFlag,
      BYTE(noBattery ? BATTERY_PERCENTAGE_UNKNOWN : s.BatteryLifePercent),
      0,
      s.BatteryLifeTime,
      s.BatteryFullLifeTime,
      0,
      BATTERY_FLAG_UNKNOWN,
      BATTERY_PERCENTAGE_UNKNOWN,
      0,
      BATTERY_LIFE_UNKNOWN,
      BATTERY_LIFE_UNKNOWN};
  return 1;
}

}  // namespace pl
