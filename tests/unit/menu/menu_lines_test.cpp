// Menu lines and the items they make: keywords, bracketed values, labels from targets, line
// preparation, "#PELKTOOLS", special folders, colours, "#BACK" and item heights.
#include <gtest/gtest.h>

#include "launcher/menu/menu_file.h"
#include "launcher/menuwindow/item_activation.h"
#include "platform/fake/draw.h"
#include "platform/fake/gdi.h"
#include "platform/fake/registry.h"
#include "platform/gdi.h"
#include "platform/fake/shell_folders.h"
#include "platform/shell_folders.h"
#include "tests/unit/menu/menu_fixture.h"

namespace {

// Checks what ParseMenuLine makes of single menu lines and how the item list keeps its heights,
// labels and pictures. A line either appends an item to the global menuItems, changes
// displaySettings, or does nothing, and the result is the length of the list afterwards. Many
// tests therefore set a global first, such as a display setting, the back stack or the font
// metrics, and then parse, because an item takes these in when it is made.
struct LineCase {
  const char16_t* line;
  ItemKind kind;
  const char16_t* label;
  const char16_t* target;
  const char16_t* parameters;
  const char16_t* iconSpec;
  const char16_t* commandText;
  pl::UINT iconId;
  int usageFlag;
};

// Rows follow the field order of LineCase. Program and command items keep their prepared line as
// command text; sub-menu, folder, info and separator items keep none. For \Apps\tool.v2.exe the
// last part is tool.v2.exe and the cut at its last dot leaves tool.v2, while the folder
// \Backup\v1.2 keeps v1.2. The text of "#STOPPROC" is a given label and not a target, so it keeps
// its ".exe".
const LineCase kItemLines[] = {
    {u"#CMD #NAME(Mail) #PATH(\\Windows\\tmail.exe) #PARAMETERS(-new) #ICON(tmail.exe?1)",
     KIND_PROGRAM, u"Mail", u"\\Windows\\tmail.exe", u"-new", u"tmail.exe?1",
     u"#CMD #NAME(Mail) #PATH(\\Windows\\tmail.exe) #PARAMETERS(-new) #ICON(tmail.exe?1)", 0, 1},
    // Keywords and keys match without regard to case.
    {u"#cmd #name(Mail) #path(tmail.exe)", KIND_PROGRAM, u"Mail", u"tmail.exe", u"", u"",
     u"#cmd #name(Mail) #path(tmail.exe)", 0, 1},
    // Label from the target: its last part without the extension after the last dot.
    {u"#CMD #PATH(\\Windows\\calc.exe)", KIND_PROGRAM, u"calc", u"\\Windows\\calc.exe", u"", u"",
     u"#CMD #PATH(\\Windows\\calc.exe)", 0, 1},
    {u"#CMD #PATH(\\Apps\\tool.v2.exe)", KIND_PROGRAM, u"tool.v2", u"\\Apps\\tool.v2.exe", u"",
     u"", u"#CMD #PATH(\\Apps\\tool.v2.exe)", 0, 1},
    {u"#CMD #PATH(readme)", KIND_PROGRAM, u"readme", u"readme", u"", u"", u"#CMD #PATH(readme)",
     0, 1},
    // A label alone is enough; line feeds, carriage returns and trailing blanks are removed.
    {u"#CMD #NAME(Nothing)  \r\n", KIND_PROGRAM, u"Nothing", u"", u"", u"", u"#CMD #NAME(Nothing)",
     0, 1},
    // ... wherever they stand, also before a line's end.
    {u"#CMD #NAME(No\rte) \n#PATH(a\nb.exe)\r", KIND_PROGRAM, u"Note", u"ab.exe", u"", u"",
     u"#CMD #NAME(Note) #PATH(ab.exe)", 0, 1},
    // Nested brackets stay part of the value.
    {u"#CMD #NAME(Calc (sci)) #PATH(calc.exe)", KIND_PROGRAM, u"Calc (sci)", u"calc.exe", u"",
     u"", u"#CMD #NAME(Calc (sci)) #PATH(calc.exe)", 0, 1},
    {u"#CFG #NAME(Games) #PATH(games.pkm) #ICON(g.ico)", KIND_SUBMENU, u"Games", u"games.pkm",
     u"", u"g.ico", u"", 117, 0},
    {u"#CFG #PATH(\\Menus\\games.pkm)", KIND_SUBMENU, u"games", u"\\Menus\\games.pkm", u"", u"",
     u"", 117, 0},
    {u"#FLD #NAME(Docs) #PATH(\\My Documents)", KIND_FOLDER, u"Docs", u"\\My Documents", u"", u"",
     u"", 118, 0},
    // A folder's label keeps its dots.
    {u"#FLD #PATH(\\Backup\\v1.2)", KIND_FOLDER, u"v1.2", u"\\Backup\\v1.2", u"", u"", u"", 118,
     0},
    {u"#FLD #NAME(Tools) #PATH(#startmenu\\Tools)", KIND_FOLDER, u"Tools",
     u"\\Windows\\Start Menu\\Tools", u"", u"", u"", 118, 0},
    {u"#info #TEXT(Hello) #ICON(i.ico)", KIND_INFO, u"Hello", u"", u"", u"i.ico", u"", 1509, 0},
    {u"#SEPARATOR", KIND_SEPARATOR, u"", u"", u"", u"", u"", 0, 0},
    // Command names: the table's label, icon and usage flag, the whole line as command text.
    {u"#POWEROFF", KIND_COMMAND, u"Power Off", u"", u"", u"", u"#POWEROFF", 105, 1},
    {u"#qsoftreset #NAME(Reboot)", KIND_COMMAND, u"Reboot", u"", u"", u"",
     u"#qsoftreset #NAME(Reboot)", 103, 1},
    {u"#STOPPROC #TEXT(tmail.exe)", KIND_COMMAND, u"tmail.exe", u"", u"", u"",
     u"#STOPPROC #TEXT(tmail.exe)", 132, 0},
};

TEST_F(MenuTest, EachItemLineMakesOneItemWithItsFields) {
  for (const LineCase& c : kItemLines) {
    SCOPED_TRACE(fake::Utf8(c.line));
    // The parser appends, so without this the count would grow and Item(0) would stay the first
    // row's item.
    ClearMenuItems();
    // Stops here on a failure, since Item(0) throws when the list is empty.
    ASSERT_EQ(ParseMenuLine(c.line), 1);
    const MenuItem& item = Item(0);
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(item.label, c.label);
    EXPECT_EQ(item.target, c.target);
    EXPECT_EQ(item.parameters, c.parameters);
    EXPECT_EQ(item.iconSpec, c.iconSpec);
    EXPECT_EQ(item.commandText, c.commandText);
    EXPECT_EQ(item.iconId, c.iconId);
    EXPECT_EQ(item.usageFlag, c.usageFlag);
    EXPECT_EQ(item.shown, 1);
    EXPECT_EQ(item.hidden, 0);
    EXPECT_EQ(item.noHistory, 0);
    // Handlers of command items are not compared here. Programs share LaunchProgram, and the
    // remaining kinds have none.
    if (c.kind == KIND_PROGRAM) {
      EXPECT_EQ(item.handler, &LaunchProgram);
    } else if (c.kind != KIND_COMMAND) {
      EXPECT_EQ(item.handler, nullptr);
    }
  }
}

TEST_F(MenuTest, LinesWithoutTheirRequiredValuesOrKeywordMakeNothing) {
  const char16_t* const lines[] = {
      u"",
      u"   ",
      u" #SEPARATOR",              // leading blanks are not removed
      u"#CMD #ICON(x.ico)",        // neither a name nor a path
      u"#CMD#PATH(calc.exe)",      // the keyword ends with its blank
      u"#CFG #NAME(Games)",        // a sub-menu needs its path
      u"#FLD #NAME(Docs)",
      u"#FLD #PATH()",
      u"#INSERTFLD #NAME(x)",
      u"#STOPPROC",                // a command without any label
      u"#BACK",                    // nothing to go back to
      u"#NOSUCHKEYWORD #PATH(x)",
      u"; #CMD #PATH(calc.exe)",
  };
  for (const char16_t* line : lines) {
    SCOPED_TRACE(fake::Utf8(line));
    // The list is not cleared between rows: an item made by one line would also make the later
    // rows fail, so look at the first failure.
    EXPECT_EQ(ParseMenuLine(line), 0);
  }
}

TEST_F(MenuTest, ParseMenuLineAppendsAndCountsTheWholeList) {
  EXPECT_EQ(ParseMenuLine(u"#CMD #PATH(a.exe)"), 1);
  EXPECT_EQ(ParseMenuLine(u"#SEPARATOR"), 2);
  // An unknown keyword adds nothing, yet the result is still the length of the list and not 0.
  EXPECT_EQ(ParseMenuLine(u"#nothing"), 2);
  EXPECT_EQ(Labels(), "a|");
}

TEST_F(MenuTest, DisplayFileTypeKeepsExtensionsForTheRestOfTheRun) {
  ParseMenuLine(u"#CMD #PATH(\\Windows\\calc.exe)");
  // The line makes no item; the 1 is the program already there.
  EXPECT_EQ(ParseMenuLine(u"#DISPLAYFILETYPE"), 1);
  ParseMenuLine(u"#CMD #PATH(\\Windows\\calc.exe)");
  // Labels are made while a line is parsed, so the first item keeps its short one.
  EXPECT_EQ(Labels(), "calc|calc.exe");
  EXPECT_EQ(displaySettings.hideExtensions, 0);
}

TEST_F(MenuTest, PelkToolsBecomesTheToolsFolderOrNothing) {
  const char16_t* line = u"#CMD #NAME(Tools) #PATH(#PELKTOOLS\\x.exe) #PARAMETERS(#pelktools)";
  ParseMenuLine(line);
  // Without a registry value the word is replaced by nothing, which leaves the backslash after it
  // in the target.
  EXPECT_EQ(Item(0).target, u"\\x.exe");
  EXPECT_EQ(Item(0).parameters, u"");

  // Set between two parses of the same line: the second sees it, so the folder is not remembered
  // from the first.
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, u"Software\\pelk\\tools", u"epath",
                          u"\\Program Files\\T");
  ParseMenuLine(line);
  EXPECT_EQ(Item(1).target, u"\\Program Files\\T\\x.exe");
  EXPECT_EQ(Item(1).parameters, u"\\Program Files\\T");
  // The command text has the folder already filled in, in the path and in the parameters.
  EXPECT_EQ(Item(1).commandText,
            u"#CMD #NAME(Tools) #PATH(\\Program Files\\T\\x.exe) #PARAMETERS(\\Program Files\\T)");
  // Only program lines replace it.
  ParseMenuLine(u"#CFG #PATH(#PELKTOOLS\\t.pkm)");
  EXPECT_EQ(Item(2).target, u"#PELKTOOLS\\t.pkm");
}

TEST_F(MenuTest, PelkToolsHoldingItsOwnNameIsReplacedOnce) {
  // The folder's own name holds the word. Searching the result again would replace it inside
  // itself without end, so the search must not return to inserted text.
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, u"Software\\pelk\\tools", u"epath",
                          u"\\#pelktools");
  ParseMenuLine(u"#CMD #PATH(#PELKTOOLS\\x.exe)");
  EXPECT_EQ(Item(0).target, u"\\#pelktools\\x.exe");
}

TEST_F(MenuTest, FolderLinesNameTheShellsFolders) {
  // The dot in this folder's name shows that a label taken from a shell folder is not cut at a dot
  // either.
  fake::SetSpecialFolder(pl::CSIDL_PROGRAMS, u"\\Windows\\Start Menu\\My.Programs");
  ParseMenuLine(u"#FLD #PATH(#PROGRAMS)");
  ParseMenuLine(u"#FLD #PATH(#STARTMENU)");
  ASSERT_EQ(menuItems.size(), 2u);
  EXPECT_EQ(Item(0).target, u"\\Windows\\Start Menu\\My.Programs");
  EXPECT_EQ(Item(0).label, u"My.Programs");
  EXPECT_EQ(Item(1).target, u"\\Windows\\Start Menu");
  EXPECT_EQ(Item(1).label, u"Start Menu");
}

TEST_F(MenuTest, SkipIconsShowsFolderLabelsInBrackets) {
  // Set before parsing, because the brackets become part of the label when the item is made.
  displaySettings.skipIcons = 1;
  ParseMenuLine(u"#FLD #NAME(Docs) #PATH(\\My Documents)");
  EXPECT_EQ(Item(0).label, u"[Docs]");
}

TEST_F(MenuTest, ColourLinesSetTheMenuColoursAndMakeNoItem) {
  struct ColourCase {
    const char16_t* line;
    // A pointer to member, so that a row can name the setting its line must change.
    pl::COLORREF DisplaySettings::*field;
    pl::COLORREF colour;
  };
  // Red is the lowest byte, so 1;2;3 gives 0x030201. 300 keeps its low 8 bits, 300 - 256 = 44.
  // Numbers not given are 0, and runs of separators count as one: ",, 7,8" is red 7 and green 8.
  // In the last row the limits 0x7FFFFFFF and 0x80000000 end in FF and 00, and -1 ends in FF,
  // which gives 0x00FFFF.
  const ColourCase cases[] = {
      {u"#FGCOLOR 255,0,0", &DisplaySettings::fgColor, 0x0000FF},
      {u"#bgcolor 0 0 255", &DisplaySettings::bgColor, 0xFF0000},
      {u"#HTCOLOR 1;2;3", &DisplaySettings::htColor, 0x030201},
      {u"#GTCOLOR 300,0,0", &DisplaySettings::gtColor, 44},
      {u"#SLCOLOR 10", &DisplaySettings::slColor, 10},
      {u"#IBCOLOR ,, 7,8", &DisplaySettings::ibColor, 0x000807},
      {u"#SPCOLOR 0,0,0", &DisplaySettings::spColor, 0},
      // Numbers beyond 32 bits are held at the limit before they are cut to 8 bits.
      {u"#FGCOLOR 99999999999,-1,-99999999999", &DisplaySettings::fgColor, 0x00FFFF},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.line));
    // Zero because the list is empty and a colour line adds nothing to it.
    EXPECT_EQ(ParseMenuLine(c.line), 0);
    EXPECT_EQ(displaySettings.*c.field, c.colour);
  }
}

TEST_F(MenuTest, BackItemOnlyWithSomewhereToGoBack) {
  // Nothing has been pushed on menuBackStack yet, so the line is dropped.
  EXPECT_EQ(ParseMenuLine(u"#BACK"), 0);
  menuBackStack.push_back(u"main.pkm");
  ParseMenuLine(u"#BACK");
  // A given name replaces the default label "Return".
  ParseMenuLine(u"#back #NAME(Up)");
  ASSERT_EQ(menuItems.size(), 2u);
  for (const auto& item : menuItems) {
    EXPECT_EQ(item->kind, KIND_BACK);
    EXPECT_EQ(item->iconId, 127u);
    // The item does not say where it leads; its target stays empty.
    EXPECT_EQ(item->target, u"");
    EXPECT_EQ(item->commandText, u"");
  }
  EXPECT_EQ(Labels(), "Return|Up");
}

TEST_F(MenuTest, MakersGiveTheirFixedContents) {
  MakeReturnItem(u"..", u"main.pkm");
  // Set after the return item is made, so the brackets checked below concern the folder item
  // alone.
  displaySettings.skipIcons = 1;
  MakeFolderItem(u"..", u"\\My Documents");
  const MenuItem& back = Item(0);
  EXPECT_EQ(back.kind, KIND_SUBMENU);
  EXPECT_EQ(back.iconId, 127u);
  // The same label ".." is used for both items, but the return item alone is kept out of the
  // history.
  EXPECT_EQ(back.noHistory, 1);
  EXPECT_EQ(back.label, u"..");
  EXPECT_EQ(back.target, u"main.pkm");
  EXPECT_EQ(Item(1).label, u"[..]");
  EXPECT_EQ(Item(1).noHistory, 0);
}

TEST_F(MenuTest, ItemHeightsFollowTheDpiAndTheMenuFont) {
  struct HeightCase {
    int dpiY, textHeight, sepLineHeight;
    int separator, other;
  };
  // The parts are scaled and rounded one by one. At 120 dpi the separator is 2 * 120 / 96 = 2.5,
  // rounded to 3, plus 3.75, rounded to 4, which makes 7; scaling the sum 5 would give 6.25 and so
  // 6. The text height is taken as it is: at 192 dpi the 26 is compared with an icon scaled from
  // 16 to 32.
  const HeightCase cases[] = {
      {96, 13, 3, 5, 20},    // 2 + 3; 4 + max(13, 16)
      {96, 20, 3, 5, 24},    // the text is taller than the icon
      {96, 13, 7, 9, 20},    // "#seplineheight 5"
      {192, 26, 3, 10, 40},  // 4 + ScaleToDpi(3) = 6; 8 + max(26, 32)
      {120, 18, 3, 7, 25},   // 3 + ScaleToDpi(3) = 4; 5 + max(18, 20)
  };
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.dpiY);
    // The separator height is read from the settings when ItemHeight is called, so it may change
    // from row to row.
    displaySettings.sepLineHeight = c.sepLineHeight;
    SetMenuFontMetrics(c.dpiY, c.textHeight);
    EXPECT_EQ(ItemHeight(KIND_SEPARATOR), c.separator);
    EXPECT_EQ(ItemHeight(KIND_PROGRAM), c.other);
    EXPECT_EQ(ItemHeight(KIND_INFO), c.other);
  }
}

TEST_F(MenuTest, AddingItemsKeepsTheRunningAndLastItemHeights) {
  ParseMenuLine(u"#CMD #PATH(a.exe)");
  EXPECT_EQ(Item(0).height, 0) << "no menu font yet: no height";
  EXPECT_EQ(menuTotalHeight, 0);

  // Setting the metrics does not measure items again: the first one keeps its height of 0 and adds
  // nothing to the total.
  SetMenuFontMetrics(96, 13);
  ParseMenuLine(u"#CMD #PATH(b.exe)");
  ParseMenuLine(u"#SEPARATOR");
  EXPECT_EQ(Item(1).height, 20);
  EXPECT_EQ(Item(2).height, 5);
  // 0 for the first item, 20 for the second and 5 for the separator.
  EXPECT_EQ(menuTotalHeight, 25);
  EXPECT_EQ(menuLastItemHeight, 20) << "separators are not the last item height";
}

TEST_F(MenuTest, ClearingTheMenuResetsTheWidestLabel) {
  ParseMenuLine(u"#SEPARATOR");
  // Set by hand, so that a reset can be told from a value that was 0 all along.
  menuWidestLabel = 120;
  ClearMenuItems();
  EXPECT_TRUE(menuItems.empty());
  EXPECT_EQ(menuWidestLabel, 0);
}

TEST_F(MenuTest, StockPicturesComeFromTheImageModuleAndDieWithTheirItems) {
  // A made-up handle: it serves as a key for the fake resources and is never a real module.
  pl::HMODULE images = reinterpret_cast<pl::HMODULE>(std::uintptr_t(0x5000));
  imageModule = images;
  // Resource 118 is the folder picture; 117, the sub-menu one, is left out on purpose, and its
  // item must then do without a picture.
  fake::AddBitmapResource(images, 118);
  ParseMenuLine(u"#FLD #PATH(\\Docs)");
  ParseMenuLine(u"#CFG #PATH(sub.pkm)");  // 117 is not in this module
  pl::HBITMAP folder = Item(0).icon;
  // Guards the checks below, which would say nothing about a null picture.
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(fake::BitmapName(folder), "bmp:" + std::to_string(0x5000) + ":118");
  EXPECT_EQ(Item(1).icon, nullptr);

  // A picture put into an item without a stock id belongs to whoever put it there.
  std::unique_ptr<MenuItem> applet = NewItem(KIND_PROGRAM);
  pl::HBITMAP own = fake::MakeBitmap(16, 16);
  applet->icon = own;
  // The list owns the item from here on and applet is null, so the picture is followed through
  // own.
  AddItem(std::move(applet));

  ClearMenuItems();
  // The handle was copied before the clearing, since the item that held it is gone.
  EXPECT_FALSE(fake::GdiObjectExists(pl::Gdi(folder)));
  EXPECT_TRUE(fake::GdiObjectExists(pl::Gdi(own)));
}

}  // namespace
