// Seam: the device's readings - memory, storage, power - and the local time with its
// formatting through Windows date and time pictures ("dd/MM/yyyy", "HH:mm").
#pragma once
#include <cstdint>

#include "platform/types.h"

namespace pl {

// Byte counts are 32-bit as on the device; a desktop reports at most 0xFFFFFFFF.
struct MEMORYSTATUS {
  DWORD dwLength;
  DWORD dwMemoryLoad;
  DWORD dwTotalPhys;
  DWORD dwAvailPhys;
  DWORD dwTotalPageFile;
  DWORD dwAvailPageFile;
  DWORD dwTotalVirtual;
  DWORD dwAvailVirtual;
};

constexpr BYTE BATTERY_PERCENTAGE_UNKNOWN = 255;
constexpr BYTE AC_LINE_UNKNOWN = 255;
constexpr BYTE BATTERY_FLAG_UNKNOWN = 255;
constexpr DWORD BATTERY_LIFE_UNKNOWN = 0xFFFFFFFF;

struct SYSTEM_POWER_STATUS_EX {
  BYTE ACLineStatus;
  BYTE BatteryFlag;
  BYTE BatteryLifePercent;  // 0-100, BATTERY_PERCENTAGE_UNKNOWN when not known
  BYTE Reserved1;
  DWORD BatteryLifeTime;
  DWORD BatteryFullLifeTime;
  BYTE Reserved2;
  BYTE BackupBatteryFlag;
  BYTE BackupBatteryLifePercent;
  BYTE Reserved3;
  DWORD BackupBatteryLifeTime;
  DWORD BackupBatteryFullLifeTime;
};

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;  // 0 = Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

constexpr DWORD LOCALE_USER_DEFAULT = 0x400;

void GlobalMemoryStatus(MEMORYSTATUS* status);

// Sizes of the volume that holds `path`. Any output may be null. FALSE when the path lies on
// no volume.
BOOL GetDiskFreeSpaceExW(const char16_t* path, std::uint64_t* freeBytesAvailable,
                         std::uint64_t* totalBytes, std::uint64_t* totalFreeBytes);

// `update` asks for a fresh reading rather than the cached one.
BOOL GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* status, BOOL update);

void GetLocalTime(SYSTEMTIME* time);

// Format `time` (null: now) by the picture `format` into out (capacity `outChars` characters,
// terminator included). Returns the characters written with the terminator, or 0 when out is
// too small; with outChars 0, the size needed.
int GetDateFormatW(DWORD locale, DWORD flags, const SYSTEMTIME* time, const char16_t* format,
                   char16_t* out, int outChars);
int GetTimeFormatW(DWORD locale, DWORD flags, const SYSTEMTIME* time, const char16_t* format,
                   char16_t* out, int outChars);

}  // namespace pl
