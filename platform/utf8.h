// UTF-8 and UTF-16, pure and without platform calls: strict sequences (no overlong forms, no
// surrogates, nothing above U+10FFFF) for the text reader and the line-by-line readers, and the
// encoding of UTF-16 text. Below the portable code and the fake world, which both use it.
#pragma once
#include <cstddef>
#include <string>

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

// UTF-8 bytes of UTF-16 text (an unpaired surrogate becomes U+FFFD).
inline std::string EncodeUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    const int extra = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    out += char(extra ? ((0xFF00 >> (extra + 1)) & 0xFF) | (c >> (6 * extra)) : c);
    for (int k = extra - 1; k >= 0; --k) out += char(0x80 | ((c >> (6 * k)) & 0x3F));
  }
  return out;
}
