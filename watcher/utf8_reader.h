// The rules file's own UTF-8 decoder: one character at a time from a byte stream, and lines cut
// into pieces that fit the reader's buffer.
#pragma once
#include <cstddef>
#include <cstdint>

namespace watcher {

// A stream of bytes being read; next moves towards end.
struct ByteStream {
  const unsigned char* next;
  const unsigned char* end;
};

enum Utf8Status : int {
  kUtf8Char = 0,       // a character
  kUtf8End = 1,        // end of input (also inside a sequence)
  kUtf8NoStream = 2,   // no stream
  kUtf8Surrogate = 3,  // value in 0xD800 ... 0xDFFF
  kUtf8NonChar = 4,    // 0xFFFE, 0xFFFF or above 0x7FFFFFFF
  kUtf8Invalid = 5,    // invalid sequence; the value is 0xFFFE
};

// Decodes one character (sequences of up to six bytes) into value; returns its status.
int ReadUtf8Char(ByteStream* in, std::uint32_t* value);

// Reads one line, with its "\n" when one was read, into buffer (capacity characters, at least 3);
// at most capacity - 2 characters are stored, the rest begins the next piece. Characters are
// narrowed to 16 bits. Returns false at end of input (nothing stored).
bool ReadUtf8Line(ByteStream* in, char16_t* buffer, std::size_t capacity);

}  // namespace watcher
