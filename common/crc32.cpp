// CRC-32, polynomial 0x04C11DB7, most significant bit first, register from 0, no final XOR.
#include "common/crc32.h"

void Crc32Init(Crc32State& state) {
  // Entry i is the register left after the byte i has been shifted out of the top bit by bit.
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    state.table[i] = r;
  }
  state.reg = 0;
}

std::uint32_t Crc32Update(Crc32State& state, const void* bytes, std::size_t count) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::uint32_t reg = state.reg;
  // The outgoing top byte and the input byte together pick the entry, which does eight bit steps
  // at once.
  for (std::size_t i = 0; i < count; ++i) reg = state.table[(p[i] ^ (reg >> 24)) & 0xFF] ^ (reg << 8);
  state.reg = reg;
  return reg;
}

std::uint32_t Crc32UpdateText(Crc32State& state, const char16_t* s) {
  // A null s counts as empty text and leaves the register unchanged.
  for (; s && *s; ++s) {
    const unsigned char pair[2] = {static_cast<unsigned char>(*s & 0xFF),
                                   static_cast<unsigned char>(*s >> 8)};
    Crc32Update(state, pair, 2);
  }
  return state.reg;
}
