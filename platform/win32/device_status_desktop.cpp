// Device readings on a desktop: the machine's own memory and power (no battery reads as
// unknown), and its Windows folder for the device's "\Windows".
#include "platform/device_status.h"

#include "platform/win32/twins.h"

// The device's "\Windows" is the system's store; on a desktop that is the Windows folder,
// wherever the process's current drive lies.
std::wstring w32::PlatformPath(const char16_t* path) {
  std::wstring p = w32::W(path);
  const std::size_t n = 8;  // "\Windows"
  if (p.size() >= n && ::CompareStringOrdinal(p.c_str(), int(n), L"\\Windows", int(n), TRUE) ==
                           CSTR_EQUAL &&
      (p.size() == n || p[n] == L'\\')) {
    wchar_t windows[MAX_PATH];
    UINT length = ::GetWindowsDirectoryW(windows, MAX_PATH);
    if (length > 0 && length < MAX_PATH) p.replace(0, n, windows, length);
  }
  return p;
}

namespace pl {
namespace {

DWORD Clamp32(DWORDLONG bytes) { return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : DWORD(bytes); }

}  // namespace

void GlobalMemoryStatus(MEMORYSTATUS* status) {
  if (!status) return;
  MEMORYSTATUSEX m{};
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
