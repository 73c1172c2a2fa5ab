// The wide formatter behind the message boxes, the logs and every composed text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/format.h"

namespace {

TEST(FormatText, Conversions) {
  const char16_t* name = u"Calc";
  EXPECT_EQ(FormatString(u"#CMD #NAME(%s) #PATH(%s)", name, u"\\Windows\\calc.exe"),
            u"#CMD #NAME(Calc) #PATH(\\Windows\\calc.exe)");
  EXPECT_EQ(FormatString(u"%d%S\n", 12, u"#TASKS"), u"12#TASKS\n");
  EXPECT_EQ(FormatString(u"PELKMENU_MUTEX_%X", 0x89A1897Fu), u"PELKMENU_MUTEX_89A1897F");
  EXPECT_EQ(FormatString(u"%s.%04x.mui", u"p", 0x419), u"p.0419.mui");
  EXPECT_EQ(FormatString(u"%d|%i|%u|%x", -42, 7, 4000000000u, 255), u"-42|7|4000000000|ff");
  EXPECT_EQ(FormatString(u"%ld %lu %lld", -5L, 6UL, -9000000000LL), u"-5 6 -9000000000");
  EXPECT_EQ(FormatString(u"[%5d][%-5d][%05d][%-05d]", 42, 42, -42, 7), u"[   42][42   ][-0042][7    ]");
  EXPECT_EQ(FormatString(u"[%*d][%.3d][%.2s][%6s][%-4s]", 4, 1, 5, u"abc", u"ab", u"ab"),
            u"[   1][005][ab][    ab][ab  ]");
  EXPECT_EQ(FormatString(u"%c%c 100%% %hs", u'\u00C4', 'b', "8-bit"), u"\u00C4b 100% 8-bit");
  EXPECT_EQ(FormatString(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
  EXPECT_EQ(FormatString(u"%d %x", -2147483647 - 1, 0u), u"-2147483648 0");
}

TEST(FormatText, UnknownConversionStandsAsWritten) {
  EXPECT_EQ(FormatString(u"a %q b %", 1), u"a %q b %");
}

TEST(FormatText, CutsAtCapacityAndTerminates) {
  char16_t out[6] = u"zzzzz";
  EXPECT_EQ(FormatText(out, 6, u"%s-%d", u"abc", 1234), 5u);
  EXPECT_EQ(std::u16string(out), u"abc-1");
  EXPECT_EQ(FormatText(out, 6, nullptr), 0u);
  EXPECT_EQ(out[0], 0);
}

// Widths and precisions beyond the int range hold at it (also -INT_MIN from "*"), and a bounded
// call builds only what it keeps, however wide the field.
TEST(FormatText, HugeWidthsAndPrecisionsStopAtTheCapacity) {
  char16_t out[8];
  EXPECT_EQ(FormatText(out, 8, u"%99999999999d|", 5), 7u);
  EXPECT_EQ(std::u16string(out), u"       ");
  EXPECT_EQ(FormatText(out, 8, u"%*d|", INT_MIN, 5), 7u);
  EXPECT_EQ(std::u16string(out), u"5      ");
  EXPECT_EQ(FormatText(out, 8, u"%.2147483647d", 5), 7u);
  EXPECT_EQ(std::u16string(out), u"0000000");
  EXPECT_EQ(FormatText(out, 8, u"%2147483647s", u"ab"), 7u);
  EXPECT_EQ(FormatString(u"%.99999999999s|", u"ab"), u"ab|");
}

}  // namespace
