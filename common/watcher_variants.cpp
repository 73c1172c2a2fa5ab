// pelksw's own GetBracketed (no nesting) and AppendLog (one bounded buffer, one write).
#include "common/watcher_variants.h"

#include <cstdarg>

#include "common/format.h"
#include "common/log_file.h"
#include "common/strings.h"

namespace watcher {

bool GetBracketed(const char16_t* key, const char16_t* text, char16_t* out,
                  std::size_t capacity, char16_t open, char16_t close) {
  if (capacity > 0) out[0] = 0;
  std::u16string marker = key ? key : u"";
  marker += open;
  const char16_t* at = FindNoCase(text, marker.c_str());
  if (!at) return false;
  constexpr std::size_t kScanned = 1023;  // the value has to end within these characters
  const char16_t* value = at + marker.size();
  std::size_t end = 0;
  while (end < kScanned && value[end] && value[end] != close) ++end;
  if (end == kScanned || !value[end]) return false;
  if (capacity > 0) {
    const std::size_t n = end < capacity ? end : capacity - 1;
    std::memcpy(out, value, n * sizeof(char16_t));
    out[n] = 0;
  }
  return true;
}

int AppendLog(const char16_t* path, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = AppendLogV(path, format, args);
  va_end(args);
  return n;
}

int AppendLogV(const char16_t* path, const char16_t* format, va_list args) {
  constexpr std::size_t kCapacity = 10000;  // at most 9999 characters written
  char16_t text[kCapacity];
  const std::size_t n = FormatTextV(text, kCapacity, format, args);
  return AppendTextToFile(path, std::u16string(text, n)) ? int(n) : 0;
}

}  // namespace watcher
