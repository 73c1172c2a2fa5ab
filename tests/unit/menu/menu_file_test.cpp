// Loading menu files: where the file is looked for, pieces of 254 characters, and failures
// that leave an empty menu.
#include <gtest/gtest.h>

#include <string>

#include "launcher/menu/menu_file.h"
#include "platform/fake/files.h"
#include "tests/unit/menu/menu_fixture.h"

namespace {

// Checks LoadMenuFile from finding the file to the items it leaves. A load looks for the file,
// decodes it, cuts it into lines and hands these to the line parser, which appends to the global
// menuItems. Each load replaces the menu that was there, and a failed one leaves it empty, while
// display settings changed by a file stay in force.
class MenuFileTest : public MenuTest {};

TEST_F(MenuFileTest, FileIsFoundAsNamedOrInTheProgramFolder) {
  // The file opened when no name is given.
  WriteDeviceFile(u"\\Program Files\\pelk\\pelkmenu.pkm", "#CMD #PATH(main.exe)\r\n");
  WriteDeviceFile(u"\\Program Files\\pelk\\games.pkm", "#CMD #PATH(chess.exe)\n");
  WriteDeviceFile(u"\\My Documents\\own.pkm", "#CMD #PATH(own.exe)\n");
  // What "\Program Files\pelk\" + a name of 243 characters would be if cut to 259 characters.
  const std::u16string cut(239, u'a');
  // The folder part has 20 characters, so 20 + 239 = 259, while the full name would make 263. A
  // join that cut the path would open this file and show "cut".
  WriteDeviceFile((u"\\Program Files\\pelk\\" + cut).c_str(), "#CMD #PATH(cut.exe)\n");
  const std::u16string tooLong = cut + u".pkm";
  struct Case {
    const char16_t* name;
    const char* labels;
  };
  const Case cases[] = {
      {nullptr, "main"},
      {u"games.pkm", "chess"},
      {u"\\My Documents\\own.pkm", "own"},
      {u"missing.pkm", ""},
      {u"\\Program Files", ""},  // a folder is no menu file
      {tooLong.c_str(), ""},      // a joined path that does not fit is not cut to another file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? fake::Utf8(c.name) : "no name");
    // An item left from before, so that a load which does not clear the menu shows up, also in the
    // failing rows.
    ParseMenuLine(u"#CMD #PATH(left.exe)");
    const int count = LoadMenuFile(c.name);
    EXPECT_EQ(count, int(menuItems.size()));
    EXPECT_EQ(Labels(), c.labels);
  }
}

TEST_F(MenuFileTest, EveryLineIsParsedInOrder) {
  WriteDeviceFile(u"\\m.pkm",
                  "#CMD #NAME(One) #PATH(1.exe)\r\n"
                  "; a comment line matches nothing\r\n"
                  "\r\n"
                  "#SEPARATOR\r\n"
                  "#CFG #NAME(Sub) #PATH(sub.pkm)\r\n"
                  "#POWEROFF");
  // The comment and the blank line make no items, and the last line counts although no line end
  // follows it.
  EXPECT_EQ(LoadMenuFile(u"\\m.pkm"), 4);
  EXPECT_EQ(Labels(), "One||Sub|Power Off");
  EXPECT_EQ(Item(0).commandText, u"#CMD #NAME(One) #PATH(1.exe)");
}

TEST_F(MenuFileTest, ALongLineIsReadAsPiecesOf254) {
  std::string first = "#CMD #NAME(First) #PATH(first.exe)";
  // Filled with blanks to exactly 254, so the second keyword starts the next piece. Read whole,
  // the 300 characters would make one item instead of two.
  first.resize(254, ' ');
  std::string second = "#CMD #NAME(Second) #PATH(s.exe)";
  second.resize(46, ' ');
  WriteDeviceFile(u"\\long.pkm", first + second + "\r\n#SEPARATOR\r\n");
  EXPECT_EQ(LoadMenuFile(u"\\long.pkm"), 3);
  EXPECT_EQ(Labels(), "First|Second|");
}

// A zero unit in a line ends it there: what follows it on that line is not read.
TEST_F(MenuFileTest, AZeroInALineEndsThatLine) {
  using namespace std::string_literals;
  // The s suffix keeps the text's full length; a plain literal would be cut at its zero, and the
  // rest would never reach the file.
  WriteDeviceFile(u"\\zero.pkm", "#CMD #PATH(a.exe)\0 #NAME(x) #ICON(i)\r\n#SEPARATOR\r\n"s);
  ASSERT_EQ(LoadMenuFile(u"\\zero.pkm"), 2);
  // The label comes from the path, as the "#NAME" after the zero is not read.
  EXPECT_EQ(Item(0).label, u"a");
  EXPECT_EQ(Item(0).iconSpec, u"");
  EXPECT_EQ(Item(0).commandText, u"#CMD #PATH(a.exe)");
}

TEST_F(MenuFileTest, EncodedFilesGiveTheSameItems) {
  const std::u16string text = u"#CMD #NAME(Caf\u00e9) #PATH(c.exe)\r\n";
  WriteDeviceFile(u"\\utf16.pkm", Utf16LeBytes(text));
  WriteDeviceFile(u"\\utf8.pkm", Utf8Bytes(text, true));
  // A lone byte E9 is the accented letter here; as UTF-8 it would be malformed.
  WriteDeviceFile(u"\\ansi.pkm", "#CMD #NAME(Caf\xe9) #PATH(c.exe)\r\n");
  for (const char16_t* name : {u"\\utf16.pkm", u"\\utf8.pkm", u"\\ansi.pkm"}) {
    SCOPED_TRACE(fake::Utf8(name));
    ASSERT_EQ(LoadMenuFile(name), 1);
    EXPECT_EQ(Item(0).label, u"Caf\u00e9");
  }
}

TEST_F(MenuFileTest, AFileThatDoesNotOpenGivesAnEmptyMenu) {
  WriteDeviceFile(u"\\locked.pkm", "#CMD #PATH(a.exe)\n");
  // The file exists but cannot be opened, unlike the missing one above.
  fake::LockFile(u"\\locked.pkm");
  ParseMenuLine(u"#CMD #PATH(left.exe)");
  // Set by hand, so that the reset to 0 can be seen.
  menuWidestLabel = 90;
  EXPECT_EQ(LoadMenuFile(u"\\locked.pkm"), 0);
  EXPECT_TRUE(menuItems.empty());
  EXPECT_EQ(menuWidestLabel, 0);
}

TEST_F(MenuFileTest, ColourLinesOfAMenuFileStayForLaterMenus) {
  WriteDeviceFile(u"\\red.pkm", "#FGCOLOR 255,0,0\n#DISPLAYFILETYPE\n");
  WriteDeviceFile(u"\\plain.pkm", "#CMD #PATH(calc.exe)\n");
  LoadMenuFile(u"\\red.pkm");
  LoadMenuFile(u"\\plain.pkm");
  // A COLORREF holds red in its lowest byte, so 255,0,0 becomes 0x0000FF.
  EXPECT_EQ(displaySettings.fgColor, 0x0000FFu);
  // The extension stays because "#DISPLAYFILETYPE" in the first file still holds for the second.
  EXPECT_EQ(Labels(), "calc.exe");
}

}  // namespace
