// One strict UTF-8 sequence (no overlong forms, no surrogates, nothing above U+10FFFF), shared
// by the text reader and the line-by-line readers.
#pragma once
#include <cstddef>

// The sequence that begins at p[0], a byte of 0x80 or more, with n bytes left: its length, and
// its character in c; 0 when the bytes are no valid sequence.
inline std::size_t DecodeUtf8Sequence(const unsigned char* p, std::size_t n, char32_t& c) {
  const unsigned char b = p[0];
  std::size_t extra;
  char32_t minimum;
  if (b >= 0xC2 && b < 0xE0) { extra = 1; c = b & 0x1F; minimum = 0x80; }
  else if (b >= 0xE0 && b < 0xF0) { extra = 2; c = b & 0x0F; minimum = 0x800; }
  else if (b >= 0xF0 && b < 0xF5) { extra = 3; c = b & 0x07; minimum = 0x10000; }
  else return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    if (k >= n || (p[k] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (p[k] & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0;
  return extra + 1;
}

// A character as its one or two UTF-16 units, written at out, which moves past them.
template <class Out>
inline void PutUtf16(Out& out, char32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    *out++ = char16_t(0xD800 + (c >> 10));
    *out++ = char16_t(0xDC00 + (c & 0x3FF));
  } else {
    *out++ = char16_t(c);
  }
}
