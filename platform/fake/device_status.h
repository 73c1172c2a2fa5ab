// Test set-up of the fake device readings (platform/device_status.h). A fresh world has
// 0 bytes of memory, no volume, a failing power reading and the local time 2026-01-02 03:04:05.
// The readings cause no effect and write nothing to the log.
#pragma once
#include <cstdint>

#include "platform/device_status.h"

namespace fake {

void SetMemoryStatus(pl::DWORD totalPhys, pl::DWORD availPhys);

// A volume whose root is `root` ("\", "\Storage Card"): paths at or below it report these
// sizes; the deepest root wins.
void AddVolume(const char16_t* root, std::uint64_t freeBytesAvailable, std::uint64_t totalBytes,
               std::uint64_t totalFreeBytes);

// Battery level in percent (pl::BATTERY_PERCENTAGE_UNKNOWN for unknown); the reading works.
void SetBatteryPercent(pl::BYTE percent);
// The power reading fails (as in a fresh world).
void SetPowerStatusFails();
// The number of power readings asked for with update set.
int FreshPowerReadings();

void SetLocalTime(const pl::SYSTEMTIME& time);

}  // namespace fake
