// The text line reader: encodings, fgetws-sized pieces, text-mode line ends, opening rules.
#include "common/text_file.h"
#include "platform/fake/code_page.h"
#include "tests/unit/world_test.h"

#include <fstream>
#include <sstream>

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(PELK_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class TextFileTest : public WorldTest {
 protected:
  // Every piece a reader with this capacity hands out.
  static std::vector<std::u16string> Pieces(const char16_t* path, std::size_t capacity = 255,
                                            TextOpen mode = TextOpen::kReadUpdate) {
    TextFile file;
    std::vector<std::u16string> out;
    if (!file.Open(path, mode)) return {u"<not opened>"};
    std::vector<char16_t> buffer(capacity);
    while (file.ReadLine(buffer.data(), capacity)) out.push_back(buffer.data());
    return out;
  }
};

TEST_F(TextFileTest, EachEncodingGivesTheSameLines) {
  const std::vector<std::u16string> expected = {u"Caf\u00E9 \u20AC5\n",
                                                u"\u03A3\u03BF\u03C6\u03AF\u03B1\n", u"last"};
  for (const char* name : {"utf16le.txt", "utf8_mark.txt", "utf8_plain.txt"}) {
    WriteDeviceFile(u"\\t.txt", Fixture(name));
    EXPECT_EQ(Pieces(u"\\t.txt"), expected) << name;
  }
}

TEST_F(TextFileTest, EightBitFilesReadAsWindows1252) {
  WriteDeviceFile(u"\\t.txt", Fixture("cp1252.txt"));
  EXPECT_EQ(Pieces(u"\\t.txt"), (std::vector<std::u16string>{
                                    u"Caf\u00E9 \u20AC5\n", u"na\u00EFve \u201Cq\u201D\n", u"last"}));
}

// A device set to another code page reads its 8-bit files in that page (here a Greek-like one:
// byte b is U+02D0 + b), while UTF-8 and UTF-16 files read the same on every device.
TEST_F(TextFileTest, EightBitFilesReadInTheSystemCodePage) {
  std::u16string greek;
  for (char16_t b = 0x80; b <= 0xFF; ++b) greek += char16_t(0x02D0 + b);
  fake::SetAnsiCodePage(greek);
  WriteDeviceFile(u"\\t.txt", "#NAME(\xD3\xEF\xF6\xDF\xE1)\r\nx");
  EXPECT_EQ(Pieces(u"\\t.txt"), (std::vector<std::u16string>{
                                    u"#NAME(\u03A3\u03BF\u03C6\u03AF\u03B1)\n", u"x"}));
  WriteDeviceFile(u"\\t.txt", Fixture("utf8_plain.txt"));
  EXPECT_EQ(Pieces(u"\\t.txt").front(), u"Caf\u00E9 \u20AC5\n");
  EXPECT_EQ(DecodeText("\xC0\xAF"), u"\u0390\u037F") << "invalid UTF-8 falls to the code page";
}

TEST_F(TextFileTest, InvalidUtf8AnywhereMakesTheWholeFileEightBit) {
  WriteDeviceFile(u"\\t.txt", Fixture("broken_utf8.txt"));
  // The valid "é" at the start is read as its two 8-bit characters too.
  EXPECT_EQ(Pieces(u"\\t.txt"),
            (std::vector<std::u16string>{u"Caf\u00C3\u00A9\n", u"x\u20AC"}));
}

TEST_F(TextFileTest, DecodingRejectsOverlongAndSurrogateForms) {
  EXPECT_EQ(DecodeText("\xC0\xAF"), u"\u00C0\u00AF");          // overlong "/"
  EXPECT_EQ(DecodeText("\xED\xA0\x80"), u"\u00ED\u00A0\u20AC");  // an encoded surrogate
  EXPECT_EQ(DecodeText("\xF0\x9F\x98\x80"), u"\U0001F600");       // four bytes: a pair
  EXPECT_EQ(DecodeText(std::string("\xFF\xFE" "a\0b", 5)), u"a");  // odd last byte dropped
}

TEST_F(TextFileTest, PiecesAreCapacityLessOneAndIncludeTheirLineFeed) {
  WriteDeviceFile(u"\\t.txt", "abcdefg\r\nhij\nk\r\r\n\n");
  EXPECT_EQ(Pieces(u"\\t.txt", 5), (std::vector<std::u16string>{u"abcd", u"efg\n", u"hij\n",
                                                                u"k\r\n", u"\n"}));
  // A piece that ends exactly before the line feed leaves the "\n" for the next read.
  WriteDeviceFile(u"\\t.txt", "abcd\nx");
  EXPECT_EQ(Pieces(u"\\t.txt", 5), (std::vector<std::u16string>{u"abcd", u"\n", u"x"}));
}

// The pieces in place are the copied ones, whatever the caller wrote over the last piece and
// its terminator; the end and a reader that did not open give empty pieces.
TEST_F(TextFileTest, PiecesInPlaceAreTheCopiedPiecesAndMayBeChanged) {
  for (const std::string& bytes : {std::string("abcdefg\r\nhij\nk\r\r\n\nz"),
                                   std::string("\xFF\xFE" "a\0\r\0\n\0b\0\r\0", 12)}) {
    WriteDeviceFile(u"\\t.txt", bytes);
    TextFile file;
    ASSERT_TRUE(file.Open(u"\\t.txt", TextOpen::kRead));
    std::vector<std::u16string> pieces;
    char16_t* piece = nullptr;
    while (const std::size_t n = file.NextPiece(piece, 5)) {
      pieces.emplace_back(piece, n);
      EXPECT_EQ(piece[n], 0);
      std::fill_n(piece, n + 1, u'X');
    }
    EXPECT_EQ(pieces, Pieces(u"\\t.txt", 5)) << fake::Utf8(pieces.front());
    EXPECT_EQ(file.NextPiece(piece, 5), 0u);
    EXPECT_EQ(piece[0], 0);
  }
  TextFile closed;
  EXPECT_FALSE(closed.Open(u"\\missing.txt", TextOpen::kRead));
  char16_t* piece = nullptr;
  EXPECT_EQ(closed.NextPiece(piece, 5), 0u);
  EXPECT_EQ(piece[0], 0);
  EXPECT_EQ(DecodeText("a\r\nb"), u"a\r\nb") << "decoding alone keeps the line ends";
}

// ASCII is decoded eight bytes at a time: a multi-byte character, a "\r\n", an invalid byte and
// a last "\r" at every offset inside and across those runs.
TEST_F(TextFileTest, EveryOffsetOfOtherBytesAmongAsciiRuns) {
  for (std::size_t at = 0; at <= 17; ++at) {
    std::string bytes(20, 'a');
    std::u16string text(20, u'a');
    bytes.insert(at, "\xE2\x82\xAC\r\n");
    text.insert(at, u"\u20AC\n");
    WriteDeviceFile(u"\\t.txt", bytes);
    std::u16string joined;
    for (const std::u16string& piece : Pieces(u"\\t.txt")) joined += piece;
    EXPECT_EQ(joined, text) << at;
    WriteDeviceFile(u"\\t.txt", std::string(at, 'a') + "\r");  // a carriage return ends the file
    joined.clear();
    for (const std::u16string& piece : Pieces(u"\\t.txt")) joined += piece;
    EXPECT_EQ(joined, std::u16string(at, u'a') + u"\r") << at;
    EXPECT_EQ(DecodeText(std::string(at, 'a') + "\xC3\xA9" + std::string(9, 'b')),
              std::u16string(at, u'a') + u"\u00E9" + std::u16string(9, u'b'));
    EXPECT_EQ(DecodeText(std::string(at, 'a') + "\xE9" + std::string(9, 'b')),
              std::u16string(at, u'a') + u"\u00E9" + std::u16string(9, u'b'))
        << "an invalid byte after " << at << " ASCII bytes makes the text 8-bit";
  }
}

// A file's own DropBreaks gives what DropLineBreaks gives, whether the file is plain (only line
// feeds end its lines) or keeps a carriage return or a zero somewhere, in any encoding.
TEST_F(TextFileTest, DropBreaksOfAFileIsDropLineBreaks) {
  using namespace std::string_literals;
  for (const std::string& bytes :
       {"#CMD #NAME(a)\r\n#SEPARATOR  \nlast"s, "abcdefghij\r\r\nk"s, "ab\rcdefghijklm\nn"s,
        "abcdefghijk\0lmn\r\nop"s, "\xFF\xFE" "a\0\r\0b\0\n\0"s, "caf\xE9\r\rx\r\n"s,
        "\r\n\r\n"s, "abcdefghijklmnopqrstuvwxyz0123456789\n"s}) {
    WriteDeviceFile(u"\\t.txt", bytes);
    TextFile file;
    ASSERT_TRUE(file.Open(u"\\t.txt", TextOpen::kRead));
    char16_t* piece = nullptr;
    while (const std::size_t n = file.NextPiece(piece, 12)) {
      std::u16string copy(piece, n + 1);
      const std::size_t expected = DropLineBreaks(copy.data(), n);
      EXPECT_EQ(file.DropBreaks(piece, n), expected) << fake::Utf8(copy.c_str());
      EXPECT_EQ(std::u16string(piece), copy.c_str()) << fake::Utf8(copy.c_str());
    }
  }
}

TEST_F(TextFileTest, EmptyFileOpensWithNothingToRead) {
  WriteDeviceFile(u"\\t.txt", "");
  EXPECT_TRUE(Pieces(u"\\t.txt").empty());
}

TEST_F(TextFileTest, UpdateModeNeedsAWritableUnlockedFile) {
  WriteDeviceFile(u"\\ro.txt", "a");
  fake::SetAttributes(u"\\ro.txt", pl::FILE_ATTRIBUTE_READONLY);
  WriteDeviceFile(u"\\locked.txt", "a");
  fake::LockFile(u"\\locked.txt");
  fake::MakeFolder(u"\\folder");
  const std::vector<std::u16string> closed = {u"<not opened>"};
  EXPECT_EQ(Pieces(u"\\ro.txt"), closed);
  EXPECT_EQ(Pieces(u"\\ro.txt", 255, TextOpen::kRead), std::vector<std::u16string>{u"a"});
  EXPECT_EQ(Pieces(u"\\locked.txt", 255, TextOpen::kRead), closed);
  EXPECT_EQ(Pieces(u"\\missing.txt", 255, TextOpen::kRead), closed);
  EXPECT_EQ(Pieces(u"\\folder", 255, TextOpen::kRead), closed);
}

// Breaks go wherever they stand, also in the middle of the units passed four at a time; a zero
// ends the piece; units at and above 0x8000 and just above '\r' are kept.
TEST(DropLineBreaks, RemovesBreaksAndEndsAtAZero) {
  using namespace std::string_literals;
  const struct {
    std::u16string piece, kept;
  } cases[] = {
      {u"#CMD #NAME(x)\n", u"#CMD #NAME(x)"},
      {u"abc\rdefghij\r\nk", u"abcdefghijk"},
      {u"abcdefg\nhijklmn\r", u"abcdefghijklmn"},
      {u"\u8000\uFFFF\u000E\u000Fabcdefgh", u"\u8000\uFFFF\u000E\u000Fabcdefgh"},
      {u"abcdefgh\0ij\n"s, u"abcdefgh"},
      {u"\r\n", u""},
      {u"", u""},
  };
  for (const auto& c : cases) {
    std::u16string piece = c.piece;
    piece.push_back(0);
    const std::size_t kept = DropLineBreaks(piece.data(), c.piece.size());
    EXPECT_EQ(std::u16string(piece.c_str()), c.kept) << fake::Utf8(c.piece.c_str());
    EXPECT_EQ(kept, c.kept.size());
  }
}

TEST_F(TextFileTest, Utf8EncodingOfLoneSurrogate) {
  EXPECT_EQ(EncodeUtf8(u"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(EncodeUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

}  // namespace
