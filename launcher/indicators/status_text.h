// The status window's text: its template expanded with the battery charge, free memory and
// free storage, and the percentages that the two bar styles draw, in the order of the markers.
#pragma once
#include <cstdint>

#include "platform/device_status.h"
#include "platform/types.h"

constexpr int kStatusText = 260;
constexpr int kStatusBars = 4;

struct StatusText {
  char16_t text[kStatusText];
  int bars[kStatusBars];
  int barCount;
  int batteryPercent;  // 0 when the power reading failed
};

// Where the readings come from: the platform in the window, a table in the tests.
struct StatusReadings {
  bool (*battery)(pl::BYTE* percent);      // false when the power status cannot be read
  int (*memoryFreePercent)();
  int (*spaceFreePercent)(const char16_t* path);
};

// The platform's readings (power status, memory status, free space of volumes).
extern const StatusReadings kDeviceReadings;

// "#IB" the battery charge (above 100 counts as 0), "#IP" free memory, "#IF" free space of
// "\Windows\", "#IS[path]" free space of that path's volume, all in percent and only the first
// of each of the first three; "\n" a line break. Each percentage adds a bar while fewer than 4
// are set.
StatusText ExpandStatusTemplate(const char16_t* statusTemplate, const StatusReadings& readings);

// 100 - load for a load of 1 to 100, else available / total physical memory in percent.
int MemoryFreePercent(const pl::MEMORYSTATUS& memory);

// free * 100 / total, whole part; free is the total free bytes when they are non-zero and
// below the total, else the bytes free to the caller; 0 for a volume of no size.
int SpaceFreePercent(std::uint64_t freeToCaller, std::uint64_t total, std::uint64_t totalFree);
