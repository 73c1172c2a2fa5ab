// Shared by the fakes of the device controls: numbers as their log lines write them.
#pragma once
#include <cstdio>
#include <string>

namespace fake {

inline std::string HexText(unsigned long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%llX", v);
  return buf;
}

}  // namespace fake
