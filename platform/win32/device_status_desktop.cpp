// Device readings on a desktop: the machine's own memory, volumes, power (no battery reads as
// unknown) and local time, and the system's date and time formatting.
#include "platform/device_status.h"

#include <string>

#include "platform/win32/win32.h"

namespace pl {
namespace {

DWORD Clamp32(DWORDLONG bytes) { return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : DWORD(bytes); }

// The device's "\Windows" is the system's store; on a desktop that is the Windows folder,
// wherever the process's current drive lies.
std::wstring DesktopPath(const char16_t* path) {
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

::SYSTEMTIME ToWin(const SYSTEMTIME& t) {
  return ::SYSTEMTIME{t.wYear, t.wMonth, t.wDayOfWeek, t.wDay,
                      t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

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

BOOL GetDiskFreeSpaceExW(const char16_t* path, std::uint64_t* freeBytesAvailable,
                         std::uint64_t* totalBytes, std::uint64_t* totalFreeBytes) {
  ULARGE_INTEGER available{}, total{}, totalFree{};
  if (!path || !::GetDiskFreeSpaceExW(DesktopPath(path).c_str(), &available, &total, &totalFree))
    return 0;
  if (freeBytesAvailable) *freeBytesAvailable = available.QuadPart;
  if (totalBytes) *totalBytes = total.QuadPart;
  if (totalFreeBytes) *totalFreeBytes = totalFree.QuadPart;
  return 1;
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

void GetLocalTime(SYSTEMTIME* time) {
  if (!time) return;
  ::SYSTEMTIME t;
  ::GetLocalTime(&t);
  *time = SYSTEMTIME{t.wYear, t.wMonth, t.wDayOfWeek, t.wDay,
                     t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

int GetDateFormatW(DWORD locale, DWORD flags, const SYSTEMTIME* time, const char16_t* format,
                   char16_t* out, int outChars) {
  ::SYSTEMTIME t = time ? ToWin(*time) : ::SYSTEMTIME{};
  return ::GetDateFormatW(locale, flags, time ? &t : nullptr, w32::W(format), w32::W(out),
                          outChars);
}

int GetTimeFormatW(DWORD locale, DWORD flags, const SYSTEMTIME* time, const char16_t* format,
                   char16_t* out, int outChars) {
  ::SYSTEMTIME t = time ? ToWin(*time) : ::SYSTEMTIME{};
  return ::GetTimeFormatW(locale, flags, time ? &t : nullptr, w32::W(format), w32::W(out),
                          outChars);
}

}  // namespace pl
