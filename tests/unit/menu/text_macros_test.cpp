// Information items: every macro against fixed fake readings, the number format and units,
// failing readings, and templates whose expansion must stop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/text_macros.h"
#include "platform/fake/device_status.h"
#include "platform/fake/files.h"
#include "tests/unit/menu/menu_fixture.h"

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kGiB = 1024 * kMiB;

class TextMacrosTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    fake::SetMemoryStatus(64 * kMiB, 10 * kMiB);
    fake::AddVolume(u"\\", 100, 1000, 300);
    fake::AddVolume(u"\\Storage Card", 0, 2 * kGiB, kGiB);
    fake::SetBatteryPercent(87);
    fake::SetLocalTime({2026, 3, 1, 9, 14, 7, 5, 0});
  }

  static std::u16string Caption(const std::u16string& line) {
    ClearMenuItems();
    EXPECT_EQ(ParseMenuLine(line), 1);
    return menuItems.empty() ? u"" : menuItems[0]->label;
  }
};

TEST_F(TextMacrosTest, MacrosShowTheReadingsOfTheMoment) {
  struct Case {
    const char16_t* line;
    const char16_t* caption;
  };
  const Case cases[] = {
      {u"#info #TEXT(Free #MF MB) #SIZEIN(M)", u"Free 10 MB"},
      {u"#info #TEXT(#mf of #ma) #sizein(mega)", u"10 of 64"},
      {u"#info #TEXT(#BA%)", u"87%"},
      {u"#info #TEXT(#DA #TI)", u"09/03/2026 14:07"},
      {u"#info #TEXT(#SA / #SF)", u"1000 / 300"},  // the store of "\Windows\"
      {u"#info #TEXT(#sa[\\Storage Card]) #SIZEIN(M)", u"2048"},
      {u"#info #TEXT(#SF[\\Storage Card]) #SIZEIN(K)", u"1048576"},
      {u"#info #TEXT(card #SA[\\Storage Card], store #SA) #SIZEIN(k)", u"card 2097152, store 0.98"},
      {u"#info #TEXT(no macros here)", u"no macros here"},
      {u"#info #ICON(x.ico)", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.line));
    EXPECT_EQ(Caption(c.line), c.caption);
  }
}

TEST_F(TextMacrosTest, InfoItemIsAPlainCaption) {
  ParseMenuLine(u"#info #TEXT(#BA%) #ICON(batt.ico)");
  const MenuItem& item = Item(0);
  EXPECT_EQ(item.kind, KIND_INFO);
  EXPECT_EQ(item.iconId, 1509u);
  EXPECT_EQ(item.iconSpec, u"batt.ico");
  EXPECT_EQ(item.target, u"");
  EXPECT_EQ(item.commandText, u"");
  EXPECT_EQ(item.handler, nullptr);
  EXPECT_EQ(item.usageFlag, 0);
  EXPECT_EQ(fake::FreshPowerReadings(), 1) << "the battery is read afresh";
}

TEST_F(TextMacrosTest, SizesAreDividedByTheUnitAndLoseTrailingZeros) {
  struct Case {
    pl::DWORD bytes;
    const char16_t* unit;
    const char16_t* shown;
  };
  const Case cases[] = {
      {1536, u"K", u"1.5"},      {2048, u"k", u"2"},          {1000, u"K", u"0.98"},
      {100, u"", u"100"},        {100, u"B", u"100"},         {100, u"x", u"100"},
      {0, u"M", u"0"},           {5 * 1048576 + 52429, u"M", u"5.05"},
      {0xFFFFFFFF, u"", u"4294967295"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.unit) + " " + std::to_string(c.bytes));
    fake::SetMemoryStatus(c.bytes, c.bytes);
    EXPECT_EQ(Caption(u"#info #TEXT(#MA) #SIZEIN(" + std::u16string(c.unit) + u")"), c.shown);
  }
}

// The sizes were once printed with "%.2f" and trimmed; the integer formatting must give that
// text for every count. Checked against printf over every count below 2^17 (all 1024 parts of
// a kilobyte, with the carries into the next one), the top of the range, the counts on both
// sides of every half-hundredth of a kilobyte and a megabyte (the ties), and a spread of others.
TEST(FormatSize, GivesThePrintfTextForEveryKindOfCount) {
  auto printed = [](std::uint32_t bytes, unsigned unit) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", double(bytes) / double(1u << unit));
    std::u16string text(digits, digits + std::char_traits<char>::length(digits));
    TrimZeros(text);
    return text;
  };
  std::vector<std::uint32_t> counts;
  for (std::uint32_t b = 0; b < (1u << 17); ++b) counts.push_back(b);
  for (std::uint32_t b = 0; b < (1u << 17); ++b) counts.push_back(0xFFFFFFFFu - b);
  for (unsigned unit : {10u, 20u})
    for (std::uint64_t half = 1; half < 200; half += 2)  // (half / 200) of a unit
      for (std::uint64_t whole : {0ull, 1ull, 9ull, 4095ull, (0xFFFFFFFFull >> unit) - 1})
        for (int near = -2; near <= 2; ++near)
          counts.push_back(std::uint32_t((whole << unit) + ((half << unit) / 200) + near));
  std::uint32_t spread = 12345;
  for (int i = 0; i < 200000; ++i) counts.push_back(spread = spread * 1664525u + 1013904223u);
  for (unsigned unit : {0u, 10u, 20u}) {
    int wrong = 0;
    for (std::uint32_t bytes : counts)
      if (FormatSize(bytes, unit) != printed(bytes, unit) && ++wrong <= 5)
        ADD_FAILURE() << bytes << " in 2^" << unit << ": " << fake::Utf8(FormatSize(bytes, unit))
                      << " instead of " << fake::Utf8(printed(bytes, unit));
    EXPECT_EQ(wrong, 0) << "unit 2^" << unit;
  }
}

TEST_F(TextMacrosTest, BatteryLevelUnknownOrUnreadable) {
  fake::SetBatteryPercent(pl::BATTERY_PERCENTAGE_UNKNOWN);
  EXPECT_EQ(Caption(u"#info #TEXT(#BA%)"), u"255%");
  fake::SetPowerStatusFails();
  EXPECT_EQ(Caption(u"#info #TEXT(#BA%)"), u"%");
}

TEST_F(TextMacrosTest, DateAndTimeFollowTheSettingsPictures) {
  CopyTruncated(displaySettings.dateFormat, kSettingsPicture, u"yyyy-MM-dd ddd");
  CopyTruncated(displaySettings.timeFormat, kSettingsPicture, u"hh:mm tt");
  EXPECT_EQ(Caption(u"#info #TEXT(#DA, #TI)"), u"2026-03-09 Mon, 02:07 PM");
}

TEST_F(TextMacrosTest, ADateLongerThan48CharactersIsLeftOut) {
  CopyTruncated(displaySettings.dateFormat, kSettingsPicture, u"dddd dddd dddd dddd dddd dddd dddd dddd");
  EXPECT_EQ(Caption(u"#info #TEXT([#DA] #TI)"), u"[] 14:07");
}

TEST_F(TextMacrosTest, FreeStorageTakesTheTotalFreeOnlyWhenItIsBelowTheTotal) {
  struct Case {
    std::uint64_t available, total, totalFree;
    const char16_t* shown;
  };
  const Case cases[] = {
      {100, 1000, 300, u"300 of 1000"},
      {100, 1000, 0, u"100 of 1000"},
      {100, 1000, 1000, u"100 of 1000"},
      {100, 5 * kGiB + 7, 3, u"3 of 1073741831"},  // the low 32 bits of 5 GiB + 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.shown));
    fake::AddVolume(u"\\Vol", c.available, c.total, c.totalFree);
    EXPECT_EQ(Caption(u"#info #TEXT(#SF[\\Vol] of #SA[\\Vol])"), c.shown);
  }
}

TEST_F(TextMacrosTest, StorageOfAPathOnNoVolumeIsZero) {
  EXPECT_EQ(Caption(u"#info #TEXT(#SA[Z:\\nowhere])"), u"0");
}

TEST_F(TextMacrosTest, SizeOfSumsFilesBelowAFolderWrappingAt32Bits) {
  fake::PutFile(u"\\Temp\\a.bin", std::string(1024, 'a'));
  fake::PutFile(u"\\Temp\\sub\\b.bin", std::string(512, 'b'));
  EXPECT_EQ(Caption(u"#info #TEXT(#SIZEOF[\\Temp]) #SIZEIN(k)"), u"1.5");
  EXPECT_EQ(Caption(u"#info #TEXT(#sizeof[\\Temp\\a.bin] B)"), u"1024 B");
  EXPECT_EQ(Caption(u"#info #TEXT(#SIZEOF[\\Nothing])"), u"0");

  fake::PutFile(u"\\Big\\one.bin", "");
  fake::PutFile(u"\\Big\\two.bin", "");
  fake::SetListedSize(u"\\Big\\one.bin", 3 * kGiB);
  fake::SetListedSize(u"\\Big\\two.bin", 3 * kGiB);
  EXPECT_EQ(Caption(u"#info #TEXT(#SIZEOF[\\Big]) #SIZEIN(M)"), u"2048");
}

TEST_F(TextMacrosTest, ExpansionStopsOnTemplatesThatWouldLoop) {
  struct Case {
    const char16_t* line;
    const char16_t* caption;
  };
  const Case cases[] = {
      // The key without its "#" is found but never replaced.
      {u"#info #TEXT(SIZEOF[\\Temp] and VISA[1])", u"SIZEOF[\\Temp] and VISA[1]"},
      {u"#info #TEXT(XSA[\\] #SA[\\])", u"XSA[\\] 1000"},
      {u"#info #TEXT(#SIZEOF[] left)", u"#SIZEOF[] left"},
      {u"#info #TEXT(#SIZEOF[\\Temp)", u"#SIZEOF[\\Temp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.line));
    EXPECT_EQ(Caption(c.line), c.caption);
  }
}

// A caption holds 259 characters: a number that would make it longer leaves its macro.
TEST_F(TextMacrosTest, ANumberThatDoesNotFitLeavesItsMacro) {
  fake::AddVolume(u"\\", 0, 4000000000u, 0);  // "4000000000", 10 characters
  struct Case {
    std::size_t padding;
    const char16_t* macro;
    const char16_t* number;  // empty: the macro stays
  };
  const Case cases[] = {
      {249, u"#SA[\\]", u"4000000000"}, {250, u"#SA[\\]", u""},
      {251, u"#MA", u"67108864"},        {252, u"#MA", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.macro) + " after " + std::to_string(c.padding));
    const std::u16string padding(c.padding, u'.');
    const std::u16string number = c.number;
    EXPECT_EQ(Caption(u"#info #TEXT(" + padding + c.macro + u")"),
              padding + (number.empty() ? c.macro : number));
  }
}

// Macros go in their order (#MF #MA #SA #SF #BA #DA #TI), each occurrence while the caption
// fits: an earlier macro may leave no room for a later one standing before it in the caption,
// and a macro stops at its first occurrence that does not fit.
TEST_F(TextMacrosTest, MacrosTakeTheRoomInTheirOrder) {
  fake::AddVolume(u"\\", 0, 4000000000u, 0);  // #SA: "4000000000"; #MA: "67108864"
  struct Case {
    std::size_t padding;
    const char16_t* macros;
    const char16_t* shown;
  };
  const Case cases[] = {
      {240, u"#SA#sa#SA", u"4000000000#sa#SA"},
      {245, u"#SA #MA", u"#SA 67108864"},
      {238, u"#SA #MA", u"4000000000 67108864"},
      {243, u"#MA#SA#ma", u"67108864#SA#ma"},
      {238, u"#MA#SA#ma", u"67108864#SA67108864"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.macros) + " after " + std::to_string(c.padding));
    const std::u16string padding(c.padding, u'.');
    EXPECT_EQ(Caption(u"#info #TEXT(" + padding + c.macros + u")"), padding + c.shown);
  }
}

TEST_F(TextMacrosTest, AValueHoldingItsOwnMacroIsNotExpandedAgain) {
  CopyTruncated(displaySettings.dateFormat, kSettingsPicture, u"'#DA'");
  EXPECT_EQ(Caption(u"#info #TEXT(#DA)"), u"#DA");
}

// A date is replaced before the time and after the numbers: a time macro it holds, or makes
// with a "#" before it, is replaced when the caption names the time; a number macro is not.
TEST_F(TextMacrosTest, ATimeMacroInADateIsReplacedWithTheTime) {
  CopyTruncated(displaySettings.dateFormat, kSettingsPicture, u"'#TI #MF'");
  EXPECT_EQ(Caption(u"#info #TEXT(#DA #TI)"), u"14:07 #MF 14:07");
  EXPECT_EQ(Caption(u"#info #TEXT(#DA)"), u"#TI #MF");
  CopyTruncated(displaySettings.dateFormat, kSettingsPicture, u"'TI'");
  EXPECT_EQ(Caption(u"#info #TEXT(##DA #TI)"), u"14:07 14:07");
}

TEST(SquareBracketed, FindsTheValueAfterTheKey) {
  struct Case {
    const char16_t* key;
    const char16_t* text;
    const char16_t* value;
  };
  const Case cases[] = {
      {u"SIZEOF", u"x #sizeof[\\Temp] y", u"\\Temp"},
      {u"SA", u"#SA[a[b]c]", u"a[b"},
      {u"SA", u"#SA[a] #SA[b]", u"a"},
      {u"SA", u"#SA[open", u""},
      {u"SA", u"#SA (x)", u""},
      {u"SF", u"#SA[x]", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.text));
    EXPECT_EQ(GetSquareBracketed(c.key, c.text), c.value);
  }
}

TEST(TrimZeros, RemovesOnlyTheZerosAfterTheLastDot) {
  struct Case {
    const char16_t* in;
    const char16_t* out;
  };
  const Case cases[] = {
      {u"1.50", u"1.5"}, {u"2.00", u"2"},     {u"100", u"100"},   {u"100.00", u"100"},
      {u"10.05", u"10.05"}, {u"0.00", u"0"},  {u"1.2.30", u"1.2.3"}, {u"", u""},
  };
  for (const Case& c : cases) {
    std::u16string text = c.in;
    TrimZeros(text);
    EXPECT_EQ(text, c.out) << fake::Utf8(c.in);
  }
}

}  // namespace
