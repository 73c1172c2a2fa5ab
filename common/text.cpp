// Wide string basics: length, truncating copies, in-place case conversion.
#include "common/text.h"

// Both programs carry this identification text among their data; no code reads it. It lives
// in this unit because every program links it.
__attribute__((used)) extern const char kLibraryId[] = "PELK LIB 12345679 V.2.7";

char16_t* CharLowerW(char16_t* s) {
  if (s)
    for (char16_t* p = s; *p; ++p) *p = LowerChar(*p);
  return s;
}

char16_t* CharUpperW(char16_t* s) {
  if (s)
    for (char16_t* p = s; *p; ++p) *p = UpperChar(*p);
  return s;
}

std::size_t StrLen(const char16_t* s) {
  if (!s) return 0;
  const char16_t* p = s;
  while (*p) ++p;
  return std::size_t(p - s);
}

std::size_t CopyTruncated(char16_t* dst, std::size_t capacity, const char16_t* src) {
  if (capacity == 0) return 0;
  std::size_t n = 0;
  if (src)
    for (; n + 1 < capacity && src[n]; ++n) dst[n] = src[n];
  dst[n] = 0;
  return n;
}

std::size_t CopyTruncated(char16_t* dst, std::size_t capacity, const char* src) {
  if (capacity == 0) return 0;
  std::size_t n = 0;
  if (src)
    for (; n + 1 < capacity && src[n]; ++n) dst[n] = char16_t(static_cast<unsigned char>(src[n]));
  dst[n] = 0;
  return n;
}

std::size_t AppendTruncated(char16_t* dst, std::size_t capacity, const char16_t* src) {
  std::size_t used = 0;
  while (used < capacity && dst[used]) ++used;
  if (used == capacity) return used;  // not terminated within capacity: leave it alone
  return used + CopyTruncated(dst + used, capacity - used, src);
}
