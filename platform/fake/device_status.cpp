// Fake device readings: fixed values that tests set, and the Windows date and time pictures
// formatted with English names.
#include "platform/fake/device_status.h"

#include <map>
#include <string>

#include "platform/fake/world.h"

namespace fake {
namespace {

struct Volume {
  std::uint64_t freeAvailable, total, totalFree;
};

struct DeviceStatus {
  pl::MEMORYSTATUS memory{sizeof(pl::MEMORYSTATUS), 0, 0, 0, 0, 0, 0, 0};
  std::map<std::u16string, Volume> volumes;  // by lower-cased root without trailing "\"
  bool powerWorks = false;
  pl::BYTE batteryPercent = pl::BATTERY_PERCENTAGE_UNKNOWN;
  int freshPowerReadings = 0;
  pl::SYSTEMTIME now{2026, 1, 5, 2, 3, 4, 5, 0};
};

DeviceStatus& S() { return State<DeviceStatus>(); }

std::u16string VolumeKey(const char16_t* path) {
  std::u16string key;
  for (const char16_t* p = path; *p; ++p) key += (*p >= u'A' && *p <= u'Z') ? char16_t(*p + 32) : *p;
  while (!key.empty() && key.back() == u'\\') key.pop_back();
  return key;
}

const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

std::u16string Number(unsigned value, int digits) {
  std::u16string s;
  do {
    s.insert(s.begin(), char16_t(u'0' + value % 10));
    value /= 10;
  } while (value);
  while (int(s.size()) < digits) s.insert(s.begin(), u'0');
  return s;
}

std::u16string Name(const char* name, bool abbreviated) {
  std::u16string s = Utf16(name);
  return abbreviated ? s.substr(0, 3) : s;
}

// One run of `count` equal picture letters; false when the letter is not a picture letter of
// this kind of format.
bool Field(char16_t letter, int count, const pl::SYSTEMTIME& t, bool date, std::u16string& out) {
  if (date) {
    switch (letter) {
      case u'd':
        out += count <= 2 ? Number(t.wDay, count) : Name(kDays[t.wDayOfWeek % 7], count == 3);
        return true;
      case u'M':
        out += count <= 2 ? Number(t.wMonth, count)
                          : Name(kMonths[(t.wMonth + 11) % 12], count == 3);
        return true;
      case u'y':
        out += count <= 2 ? Number(t.wYear % 100, count) : Number(t.wYear, 4);
        return true;
      case u'g':
        out += u"A.D.";
        return true;
    }
    return false;
  }
  switch (letter) {
    case u'h':
      out += Number(t.wHour % 12 == 0 ? 12 : t.wHour % 12, count > 1 ? 2 : 1);
      return true;
    case u'H':
      out += Number(t.wHour, count > 1 ? 2 : 1);
      return true;
    case u'm':
      out += Number(t.wMinute, count > 1 ? 2 : 1);
      return true;
    case u's':
      out += Number(t.wSecond, count > 1 ? 2 : 1);
      return true;
    case u't':
      out += std::u16string(t.wHour < 12 ? u"AM" : u"PM").substr(0, count > 1 ? 2 : 1);
      return true;
  }
  return false;
}

std::u16string Picture(const char16_t* format, const pl::SYSTEMTIME& t, bool date) {
  std::u16string out;
  for (const char16_t* p = format; *p;) {
    if (*p == u'\'') {  // quoted text; '' inside it is one quote
      for (++p; *p; ++p) {
        if (*p == u'\'' && p[1] == u'\'') {
          out += u'\'';
          ++p;
        } else if (*p == u'\'') {
          ++p;
          break;
        } else {
          out += *p;
        }
      }
      continue;
    }
    int count = 1;
    while (p[count] == *p) ++count;
    if (!Field(*p, count, t, date, out)) out.append(std::u16string(count, *p));
    p += count;
  }
  return out;
}

int Format(const pl::SYSTEMTIME* time, const char16_t* format, char16_t* out, int outChars,
           bool date) {
  if (!format) format = date ? u"M/d/yyyy" : u"h:mm:ss tt";
  std::u16string text = Picture(format, time ? *time : S().now, date);
  int needed = int(text.size()) + 1;
  if (outChars == 0) return needed;
  if (!out || outChars < needed) return 0;
  text.copy(out, text.size());
  out[text.size()] = 0;
  return needed;
}

}  // namespace

void SetMemoryStatus(pl::DWORD totalPhys, pl::DWORD availPhys) {
  S().memory.dwTotalPhys = totalPhys;
  S().memory.dwAvailPhys = availPhys;
}

void AddVolume(const char16_t* root, std::uint64_t freeBytesAvailable, std::uint64_t totalBytes,
               std::uint64_t totalFreeBytes) {
  S().volumes[VolumeKey(root)] = {freeBytesAvailable, totalBytes, totalFreeBytes};
}

void SetBatteryPercent(pl::BYTE percent) {
  S().powerWorks = true;
  S().batteryPercent = percent;
}

void SetPowerStatusFails() { S().powerWorks = false; }

int FreshPowerReadings() { return S().freshPowerReadings; }

void SetLocalTime(const pl::SYSTEMTIME& time) { S().now = time; }

}  // namespace fake

namespace pl {

void GlobalMemoryStatus(MEMORYSTATUS* status) {
  if (status) *status = fake::S().memory;
}

BOOL GetDiskFreeSpaceExW(const char16_t* path, std::uint64_t* freeBytesAvailable,
                         std::uint64_t* totalBytes, std::uint64_t* totalFreeBytes) {
  if (!path) return 0;
  const std::u16string key = fake::VolumeKey(path);
  const fake::Volume* best = nullptr;
  size_t bestLength = 0;
  for (const auto& [root, volume] : fake::S().volumes) {
    bool covers = key.compare(0, root.size(), root) == 0 &&
                  (key.size() == root.size() || key[root.size()] == u'\\');
    if (covers && (!best || root.size() >= bestLength)) {
      best = &volume;
      bestLength = root.size();
    }
  }
  if (!best) return 0;
  if (freeBytesAvailable) *freeBytesAvailable = best->freeAvailable;
  if (totalBytes) *totalBytes = best->total;
  if (totalFreeBytes) *totalFreeBytes = best->totalFree;
  return 1;
}

BOOL GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* status, BOOL update) {
  if (update) ++fake::S().freshPowerReadings;
  if (!status || !fake::S().powerWorks) return 0;
  *status = SYSTEM_POWER_STATUS_EX{AC_LINE_UNKNOWN, BATTERY_FLAG_UNKNOWN,
                                   fake::S().batteryPercent, 0, BATTERY_LIFE_UNKNOWN,
                                   BATTERY_LIFE_UNKNOWN, 0, BATTERY_FLAG_UNKNOWN,
                                   BATTERY_PERCENTAGE_UNKNOWN, 0, BATTERY_LIFE_UNKNOWN,
                                   BATTERY_LIFE_UNKNOWN};
  return 1;
}

void GetLocalTime(SYSTEMTIME* time) {
  if (time) *time = fake::S().now;
}

int GetDateFormatW(DWORD, DWORD, const SYSTEMTIME* time, const char16_t* format, char16_t* out,
                   int outChars) {
  return fake::Format(time, format, out, outChars, true);
}

int GetTimeFormatW(DWORD, DWORD, const SYSTEMTIME* time, const char16_t* format, char16_t* out,
                   int outChars) {
  return fake::Format(time, format, out, outChars, false);
}

}  // namespace pl
