// Device readings the desktop and the device share: volume sizes, the local time and the
// system's date and time formatting. Memory and power readings differ (the twins).
#include "platform/device_status.h"
#include "platform/win32/twins.h"

namespace pl {
namespace {

::SYSTEMTIME ToWin(const SYSTEMTIME& t) {
  // The initialiser goes by position, and the platform's record has the day of the week third,
  // ahead of the day of the month. Swapping the two would still compile and give wrong dates.
  return ::SYSTEMTIME{t.wYear, t.wMonth, t.wDayOfWeek, t.wDay,
                      t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

}  // namespace

// Each result pointer may be null. On failure the function returns 0 and leaves the caller's
// values untouched, because the results are gathered in locals first.
BOOL GetDiskFreeSpaceExW(const char16_t* path, std::uint64_t* freeBytesAvailable,
                         std::uint64_t* totalBytes, std::uint64_t* totalFreeBytes) {
  ULARGE_INTEGER available{}, total{}, totalFree{};
  if (!path ||
      !::GetDiskFreeSpaceExW(w32::PlatformPath(path).c_str(), &available, &total, &totalFree))
    return 0;
  // The bytes available to the calling user can be fewer than the volume's total free bytes where
  // disk quotas apply, hence two separate results.
  if (freeBytesAvailable) *freeBytesAvailable = available.QuadPart;
  if (totalBytes) *totalBytes = total.QuadPart;
  if (totalFreeBytes) *totalFreeBytes = totalFree.QuadPart;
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
  // A null time is passed on as null, which makes the system format the current local date; the
  // zeroed record is then only a placeholder. With outChars 0 nothing is written and the needed
  // length, terminator included, is returned.
  return ::GetDateFormatW(locale, flags, time ? &t : nullptr, w32::W(format), w32::W(out),
                          outChars);
}

int GetTimeFormatW(DWORD locale, DWORD flags, const SYSTEMTIME* time, const char16_t* format,
                   char16_t* out, int outChars) {
  ::SYSTEMTIME t = time ? ToWin(*time) : ::SYSTEMTIME{};
  // As with the date, null has to reach the system as null to mean the current time.
  return ::GetTimeFormatW(locale, flags, time ? &t : nullptr, w32::W(format), w32::W(out),
                          outChars);
}

}  // namespace pl
