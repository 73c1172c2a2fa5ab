// Fuzz target of FormatText: the input (UTF-8, or 8-bit) is the format and its first byte the
// capacity. Every argument is the same pointer to text that reads as a string of either width,
// so each conversion takes a valid argument; a format of at most 63 characters takes at most
// 63 of them. A result is cut at its capacity and never built beyond it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/text.h"
#include "platform/fake/world.h"

#define PELK_ARGS8(a) a, a, a, a, a, a, a, a
#define PELK_ARGS64(a) PELK_ARGS8(a), PELK_ARGS8(a), PELK_ARGS8(a), PELK_ARGS8(a), \
                       PELK_ARGS8(a), PELK_ARGS8(a), PELK_ARGS8(a), PELK_ARGS8(a)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t capacity = data[0];
  std::u16string format =
      fake::Utf16(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (format.size() > 63) return 0;
  // As 8-bit text "a"; the address is never a multiple of 256, so "%c" never gives a NUL.
  alignas(256) static const char16_t kText[] = u"xab";
  const char16_t* a = kText + 1;

  // The bounded result begins the result of a larger bound, and is terminated within its own.
  std::vector<char16_t> small(capacity), large(1024);
  const std::size_t n = FormatText(small.data(), capacity, format.c_str(), PELK_ARGS64(a));
  const std::size_t m = FormatText(large.data(), large.size(), format.c_str(), PELK_ARGS64(a));
  if (capacity == 0) {
    if (n != 0) std::abort();
    return 0;
  }
  if (n >= capacity || StrLen(small.data()) != n || m < n ||
      std::u16string(large.data(), n) != std::u16string(small.data(), n))
    std::abort();
  if (n < capacity - 1 && m != n) std::abort();
  if (m < large.size() - 1 && FormatString(format.c_str(), PELK_ARGS64(a)) != large.data())
    std::abort();
  return 0;
}
