// Fuzz target of the text line reader: any bytes as a file (byte-order marks, UTF-8, 8-bit),
// read in pieces of a capacity the first byte picks. Each piece fits its capacity and ends at
// its first line feed, and the pieces together are the decoded text with "\r\n" read as "\n";
// the pieces handed out in place are the same, whatever is written over each, and the reader's
// DropBreaks of each is DropLineBreaks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fake::Reset(), true);
  (void)ready;
  fake::world().log.clear();
  if (size == 0) return 0;
  const std::size_t capacity = 2 + data[0] % 64;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  fake::PutFile(u"\\t.txt", bytes);

  std::u16string expected;
  const std::u16string decoded = DecodeText(bytes);
  for (std::size_t i = 0; i < decoded.size(); ++i)
    if (!(decoded[i] == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n'))
      expected += decoded[i];

  // A NUL ends a piece early, as it does for the platform's reader: such text is only checked
  // piece by piece.
  const bool hasNul = expected.find(u'\0') != std::u16string::npos;
  TextFile file, inPlace;
  if (!file.Open(u"\\t.txt", TextOpen::kRead) || !inPlace.Open(u"\\t.txt", TextOpen::kRead))
    std::abort();
  std::vector<char16_t> buffer(capacity + 1, u'\x7777');
  std::u16string joined;
  char16_t* at = nullptr;
  for (std::size_t n; (n = file.ReadLine(buffer.data(), capacity));) {
    if (inPlace.NextPiece(at, capacity) != n || !std::equal(at, at + n + 1, buffer.data()))
      std::abort();
    std::vector<char16_t> copy(buffer.begin(), buffer.end());
    if (inPlace.DropBreaks(at, n) != DropLineBreaks(copy.data(), n) ||
        !std::equal(at, at + StrLen(at) + 1, copy.data()))
      std::abort();
    std::fill(at, at + n + 1, u'\x7777');
    if (buffer[capacity] != u'\x7777') std::abort();  // nothing written past the capacity
    const std::u16string piece(buffer.data());
    if (piece.size() > capacity - 1 || (piece.empty() && !hasNul)) std::abort();
    if (piece.find(u'\n') != std::u16string::npos && piece.find(u'\n') != piece.size() - 1)
      std::abort();
    joined += piece;
  }
  if (inPlace.NextPiece(at, capacity) != 0 || at[0] != 0) std::abort();
  if (!hasNul && joined != expected) std::abort();
  return 0;
}
