/*
 * Cuts a byte buffer into lines and turns a single run of bytes into UTF-16. Cutting comes first
 * and works on raw bytes, so a line that fails to decode leaves the others readable. The lines are
 * views into the caller's buffer and must not outlive it.
 */
#include "common/byte_lines.h"

#include <iterator>

#include "platform/utf8.h"

std::vector<std::string_view> SplitByteLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n' && bytes[i] != '\r') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Takes "\r\n" as one end; otherwise "a\r\nb" would give an empty line between "a" and "b".
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool DecodeUtf8Strict(std::string_view bytes, std::u16string& out) {
  out.clear();
  // UTF-16 never needs more units than UTF-8 has bytes.
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      out += char16_t(b);
      ++i;
      continue;
    }
    char32_t c;
    const std::size_t length = DecodeUtf8Sequence(p + i, n - i, c);
    if (!length) return false;
    auto to = std::back_inserter(out);
    PutUtf16(to, c);
    i += length;
  }
  return true;
}
