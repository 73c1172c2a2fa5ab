// Expansion of the status template, marker by marker, through ReplaceFirst at 260 characters.
#include "launcher/indicators/status_text.h"

#include "common/format.h"
#include "common/strings.h"

namespace {

void AddBar(StatusText& out, int percent) {
  if (out.barCount < kStatusBars) out.bars[out.barCount++] = percent;
}

// Replaces the first marker by the percentage; a bar is added for it either way, as the
// marker was found.
void ExpandFirst(StatusText& out, const char16_t* marker, int percent) {
  char16_t digits[16];
  FormatText(digits, 16, u"%d", percent);
  ReplaceFirst(out.text, kStatusText, marker, digits);
  AddBar(out, percent);
}

// Every "#IS[path]" in turn. A "IS[" without its "#" (or a result that does not fit) ends the
// walk, which would otherwise find the same text again.
void ExpandVolumes(StatusText& out, const StatusReadings& readings) {
  for (;;) {
    const char16_t* open = FindNoCase(out.text, u"IS[");
    if (!open) return;
    const char16_t* start = open + 3;
    const char16_t* close = start;
    while (*close && *close != u']') ++close;
    if (!*close) return;
    char16_t path[kStatusText];
    CopyTruncated(path, std::size_t(close - start) + 1, start);
    char16_t marker[kStatusText + 8];
    FormatText(marker, kStatusText + 8, u"#IS[%s]", path);
    const int percent = readings.spaceFreePercent(path);
    char16_t digits[16];
    FormatText(digits, 16, u"%d", percent);
    if (!ReplaceFirst(out.text, kStatusText, marker, digits)) return;
    AddBar(out, percent);
  }
}

void ExpandLineBreaks(StatusText& out) {
  while (ReplaceFirst(out.text, kStatusText, u"\\n", u"\n")) {
  }
}

bool DeviceBattery(pl::BYTE* percent) {
  pl::SYSTEM_POWER_STATUS_EX power{};
  if (!pl::GetSystemPowerStatusEx(&power, 1)) return false;
  *percent = power.BatteryLifePercent;
  return true;
}

int DeviceMemory() {
  pl::MEMORYSTATUS memory{};
  memory.dwLength = sizeof memory;
  pl::GlobalMemoryStatus(&memory);
  return MemoryFreePercent(memory);
}

int DeviceSpace(const char16_t* path) {
  std::uint64_t available = 0, total = 0, totalFree = 0;
  if (!pl::GetDiskFreeSpaceExW(path, &available, &total, &totalFree)) return 0;
  return SpaceFreePercent(available, total, totalFree);
}

}  // namespace

const StatusReadings kDeviceReadings{DeviceBattery, DeviceMemory, DeviceSpace};

StatusText ExpandStatusTemplate(const char16_t* statusTemplate, const StatusReadings& readings) {
  StatusText out{};
  CopyTruncated(out.text, kStatusText, statusTemplate);
  pl::BYTE battery = 0;
  if (readings.battery(&battery)) {
    out.batteryPercent = battery > 100 ? 0 : battery;
    if (ContainsNoCase(out.text, u"#IB")) ExpandFirst(out, u"#IB", out.batteryPercent);
  }
  if (ContainsNoCase(out.text, u"#IP")) ExpandFirst(out, u"#IP", readings.memoryFreePercent());
  if (ContainsNoCase(out.text, u"#IF"))
    ExpandFirst(out, u"#IF", readings.spaceFreePercent(u"\\Windows\\"));
  ExpandVolumes(out, readings);
  ExpandLineBreaks(out);
  return out;
}

int MemoryFreePercent(const pl::MEMORYSTATUS& memory) {
  if (memory.dwMemoryLoad >= 1 && memory.dwMemoryLoad <= 100) return 100 - int(memory.dwMemoryLoad);
  if (memory.dwTotalPhys == 0) return 0;
  return int(double(memory.dwAvailPhys) / double(memory.dwTotalPhys) * 100.0);
}

int SpaceFreePercent(std::uint64_t freeToCaller, std::uint64_t total, std::uint64_t totalFree) {
  if (total == 0) return 0;
  const std::uint64_t free = totalFree != 0 && totalFree < total ? totalFree : freeToCaller;
  return int(double(free) * 100.0 / double(total));
}
