// The rules file's UTF-8 decoder: statuses and values of every kind of sequence, and lines
// delivered in pieces that fit the reader's buffer.
#include <gtest/gtest.h>

#include <string>

#include "watcher/utf8_reader.h"

namespace {

struct Decoded {
  int status;
  std::uint32_t value;
  std::size_t consumed;
};

Decoded DecodeFirst(const std::string& bytes) {
  auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  watcher::ByteStream in{p, p + bytes.size()};
  std::uint32_t value = 0;
  int status = watcher::ReadUtf8Char(&in, &value);
  return {status, value, std::size_t(in.next - p)};
}

struct CharCase {
  const char* name;
  std::string bytes;
  int status;
  std::uint32_t value;
  std::size_t consumed;
};

TEST(ReadUtf8Char, StatusValueAndBytesConsumed) {
  const CharCase cases[] = {
      {"ascii", "A", 0, 0x41, 1},
      {"nul byte", std::string(1, '\0'), 0, 0, 1},
      {"two bytes", "\xC3\xA9", 0, 0xE9, 2},
      {"three bytes", "\xE2\x82\xAC", 0, 0x20AC, 3},
      {"four bytes", "\xF0\x9F\x98\x80", 0, 0x1F600, 4},
      {"five bytes", "\xF8\x88\x80\x80\x80", 0, 0x200000, 5},
      {"six bytes", "\xFC\x84\x80\x80\x80\x80", 0, 0x4000000, 6},
      {"largest six-byte value", "\xFD\xBF\xBF\xBF\xBF\xBF", 0, 0x7FFFFFFF, 6},
      {"byte-order mark", "\xEF\xBB\xBF", 0, 0xFEFF, 3},
      {"overlong after E0", "\xE0\x9F\xBF", 5, 0xFFFE, 3},
      {"shortest form after E0", "\xE0\xA0\x80", 0, 0x800, 3},
      {"overlong after F0", "\xF0\x8F\xBF\xBF", 5, 0xFFFE, 4},
      {"shortest form after F0", "\xF0\x90\x80\x80", 0, 0x10000, 4},
      {"overlong two-byte lead C0", "\xC0\x80", 5, 0xFFFE, 1},
      {"lead C1", "\xC1\xBF", 5, 0xFFFE, 1},
      {"lone continuation byte", "\x80", 5, 0xFFFE, 1},
      {"lead FE", "\xFE", 5, 0xFFFE, 1},
      {"lead FF", "\xFF", 5, 0xFFFE, 1},
      {"surrogate low end", "\xED\xA0\x80", 3, 0xD800, 3},
      {"surrogate high end", "\xED\xBF\xBF", 3, 0xDFFF, 3},
      {"FFFE", "\xEF\xBF\xBE", 4, 0xFFFE, 3},
      {"FFFF", "\xEF\xBF\xBF", 4, 0xFFFF, 3},
      {"bad continuation consumes all", "\xE2\x41\x82", 5, 0xFFFE, 3},
      {"latin-1 e-acute and two letters", "\xE9XY", 5, 0xFFFE, 3},
      {"truncated two-byte", "\xC3", 1, 0xFFFE, 1},
      {"truncated four-byte", "\xF0\x9F\x98", 1, 0xFFFE, 3},
      {"empty input", "", 1, 0xFFFE, 0},
  };
  for (const CharCase& c : cases) {
    SCOPED_TRACE(c.name);
    Decoded d = DecodeFirst(c.bytes);
    EXPECT_EQ(d.status, c.status);
    EXPECT_EQ(d.value, c.value);
    EXPECT_EQ(d.consumed, c.consumed);
  }
}

TEST(ReadUtf8Char, NoStream) {
  std::uint32_t value = 0;
  EXPECT_EQ(watcher::ReadUtf8Char(nullptr, &value), 2);
}

std::vector<std::u16string> Pieces(const std::string& bytes, std::size_t capacity) {
  auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  watcher::ByteStream in{p, p + bytes.size()};
  std::vector<char16_t> buffer(capacity);
  std::vector<std::u16string> out;
  while (watcher::ReadUtf8Line(&in, buffer.data(), capacity)) out.emplace_back(buffer.data());
  return out;
}

TEST(ReadUtf8Line, LinesKeepTheirLineFeedAndTheLastNeedsNone) {
  auto pieces = Pieces("one\r\ntwo\nlast", 1024);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], u"one\r\n");
  EXPECT_EQ(pieces[1], u"two\n");
  EXPECT_EQ(pieces[2], u"last");
  EXPECT_TRUE(Pieces("", 1024).empty());
}

TEST(ReadUtf8Line, LongLineArrivesInPiecesOf1022) {
  std::string line(1500, 'a');
  line[1022] = 'B';  // the first character of the second piece: it must not be lost
  auto pieces = Pieces(line + "\n", 1024);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].size(), 1022u);
  EXPECT_EQ(pieces[1].size(), 479u);  // 478 characters and the line feed
  EXPECT_EQ(pieces[1][0], u'B');
}

TEST(ReadUtf8Line, InvalidBytesBecomeFFFEAndWideCharactersAreNarrowed) {
  auto pieces = Pieces("\xE9xy!\xF0\x9F\x98\x80" "\xC3", 1024);
  ASSERT_EQ(pieces.size(), 1u);
  // Latin-1 'e-acute' eats the two letters; U+1F600 keeps its low 16 bits; the cut-off
  // sequence at the end is dropped.
  EXPECT_EQ(pieces[0], (std::u16string{0xFFFE, u'!', 0xF600}));
  // U+1000A narrowed is a line feed, and the line ends with it.
  EXPECT_EQ(Pieces("a\xF0\x90\x80\x8A" "b", 1024), (std::vector<std::u16string>{u"a\n", u"b"}));
}

}  // namespace
