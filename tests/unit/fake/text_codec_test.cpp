// The fake world's UTF-8, used for its log and the host's paths: strict, and bytes that are no
// UTF-8 read in the fake code page (Windows-1252 unless a test sets another).
#include <gtest/gtest.h>

#include <string>

#include "platform/fake/world.h"

TEST(FakeTextCodec, Utf8BothWaysAndTheCodePageForOtherBytes) {
  fake::Reset();
  const struct {
    std::string bytes;
    std::u16string text;
    bool roundTrip;  // Utf8(text) gives the bytes back
  } cases[] = {
      {"", u"", true},
      {"plain \\Windows\\x.txt", u"plain \\Windows\\x.txt", true},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9", true},
      {"\xE2\x82\xAC", u"\u20AC", true},
      {"\xF0\x9F\x98\x80", u"\U0001F600", true},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF", true},
      // not UTF-8: the whole text is read in the code page
      {"\x80x", u"\u20ACx", false},
      {"\xC3\xA9\xE9", u"\u00C3\u00A9\u00E9", false},
      {"\xE0\x80\xAF", u"\u00E0\u20AC\u00AF", false},  // overlong "/"
      {"\xE2\x82", u"\u00E2\u201A", false},             // cut short
      {"\xED\xA0\x80", u"\u00ED\u00A0\u20AC", false},   // a surrogate
      {"\xF4\x90\x80\x80", u"\u00F4\u0090\u20AC\u20AC", false},  // above U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fake::Utf16(c.bytes), c.text) << c.bytes;
    if (c.roundTrip) {
      EXPECT_EQ(fake::Utf8(c.text), c.bytes) << c.bytes;
    }
  }
  EXPECT_EQ(fake::Utf8(std::u16string(1, char16_t(0xD800)) + u"a"), "\xEF\xBF\xBD" "a");
  EXPECT_EQ(fake::Utf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
  EXPECT_EQ(fake::Utf8(nullptr), "");
}
