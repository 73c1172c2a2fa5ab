// Byte lines and their strict UTF-8 reading.
#include "common/byte_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteLines, EveryKindOfLineEndEndsOneLineAndNothingElseDoes) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view bytes;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"\n\n", {"", ""}},
      {"\r\r\n", {"", ""}},
      {"a\0b\nc"sv, {"a\0b"sv, "c"}},  // a zero byte is part of its line
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitByteLines(c.bytes), c.lines) << c.bytes;
}

TEST(ByteLines, OnlyStrictUtf8Decodes) {
  struct Case {
    const char* bytes;
    bool valid;
    std::u16string text;
  } cases[] = {
      {"\xC3\x9C" "bersicht", true, u"\u00DCbersicht"},
      {"\xE2\x82\xAC", true, u"\u20AC"},
      {"\xF0\x9F\x98\x80", true, u"\U0001F600"},
      {"a\xFF", false, u""},
      {"\xC3", false, u""},             // cut at the end
      {"\xC3(", false, u""},            // a lead without its continuation
      {"\xC0\xAF", false, u""},         // overlong
      {"\xED\xA0\x80", false, u""},     // a surrogate
      {"\xF4\x90\x80\x80", false, u""}, // above U+10FFFF
      {"\x80", false, u""},             // a lone continuation
  };
  for (const Case& c : cases) {
    std::u16string out;
    EXPECT_EQ(DecodeUtf8Strict(c.bytes, out), c.valid) << c.bytes;
    if (c.valid) {
      EXPECT_EQ(out, c.text) << c.bytes;
    }
  }
}

}  // namespace
