// CRC-32 used to key strings: polynomial 0x04C11DB7, most significant bit first, register
// starting at 0, no final XOR ("123456789" gives 0x89A1897F). Each caller keeps its own state.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/banned.h"

struct Crc32State {
  std::uint32_t table[256];
  std::uint32_t reg;
};

// Builds the table and sets the register to 0.
void Crc32Init(Crc32State& state);
// Feeds bytes; returns the register. Consecutive updates continue one checksum.
std::uint32_t Crc32Update(Crc32State& state, const void* bytes, std::size_t count);
// Feeds the UTF-16 code units of s (no terminator), low byte first; returns the register.
std::uint32_t Crc32UpdateText(Crc32State& state, const char16_t* s);
