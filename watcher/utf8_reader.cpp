// UTF-8 decoding of the rules file: invalid input becomes U+FFFE, never an error.
#include "watcher/utf8_reader.h"

namespace watcher {

int ReadUtf8Char(ByteStream* in, std::uint32_t* value) {
  if (!in) return kUtf8NoStream;
  *value = 0xFFFE;
  if (in->next == in->end) return kUtf8End;
  const unsigned lead = *in->next++;
  if (lead <= 0x7F) {
    *value = lead;
    return kUtf8Char;
  }
  if (lead < 0xC2 || lead > 0xFD) return kUtf8Invalid;
  const int n = 1 + (lead > 0xDF) + (lead > 0xEF) + (lead > 0xF7) + (lead > 0xFB);
  if (in->end - in->next < n) {
    in->next = in->end;
    return kUtf8End;
  }
  const unsigned char* tail = in->next;
  in->next += n;
  for (int i = 0; i < n; ++i)
    if (tail[i] < 0x80 || tail[i] > 0xBF) return kUtf8Invalid;
  if ((lead == 0xE0 && tail[0] < 0xA0) || (lead == 0xF0 && tail[0] < 0x90)) return kUtf8Invalid;
  std::uint32_t v = lead & ((1u << (6 - n)) - 1);
  for (int i = 0; i < n; ++i) v = (v << 6) | (tail[i] & 0x3F);
  *value = v;
  if (v >= 0xD800 && v <= 0xDFFF) return kUtf8Surrogate;
  if (v == 0xFFFE || v == 0xFFFF || v > 0x7FFFFFFF) return kUtf8NonChar;
  return kUtf8Char;
}

bool ReadUtf8Line(ByteStream* in, char16_t* buffer, std::size_t capacity) {
  std::size_t stored = 0;
  std::uint32_t value;
  while (stored + 2 < capacity) {
    const int status = ReadUtf8Char(in, &value);
    if (status == kUtf8End || status == kUtf8NoStream) break;
    buffer[stored] = static_cast<char16_t>(value);
    if (buffer[stored++] == u'\n') break;
  }
  buffer[stored] = 0;
  return stored > 0;
}

}  // namespace watcher
