// Case-insensitive search, comparison, replacement and bracketed arguments, the case table,
// truncating copies and dpi scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "common/strings.h"
#include "common/watcher_variants.h"
#include "platform/fake/world.h"

namespace {

struct FindCase {
  const char16_t* text;
  const char16_t* pattern;
  int position;  // -1: none
};

TEST(FindNoCase, FindsFirstCaseInsensitiveSubstring) {
  const FindCase cases[] = {
      {u"run #STOPX", u"#stop", 4},   // a switch is found inside a longer word
      {u"abc", u"", 0},               // an empty pattern matches at the start
      {u"", u"", 0},
      {u"", u"a", -1},
      {u"abc", u"abcd", -1},          // pattern longer than text
      {u"aaab", u"aab", 1},           // a partial match must not skip the real start
      {u"x #a #A", u"#a", 2},         // the first occurrence wins
      {u"\u00C4\u00D6 x", u"\u00E4\u00F6", 0},  // beyond ASCII through the case table
      {u"abc", u"abd", -1},
      {u"xKEY", u"key", 1},           // an ASCII capital in the text meets a small letter
      {u"xkey", u"KEY", 1},
      {u"x \u212Aey", u"key", 2},     // the Kelvin sign lowers to "k": a first unit past ASCII
      {u"\u8000\uFFFF\u0123#\u0100bc#y#X", u"#x", 9},  // a sign found past whole words of units
      // A search word moves on by the unit under its last place:
      {u"x##PROFILE#y", u"#profile#", 2},  // a stretch ending in a unit of the word, not a match
      {u"#PROFILE #PROFILE#", u"#PROFILE#", 9},
      {u"abcxyz", u"xyz", 3},             // at the very end
      {u"e\u212A", u"EK", 0},             // a unit past ASCII lowers to the word's last unit
      {u"\u212A\u212Ax", u"kx", 1},       // ... or to one inside the word
      {u"\u00C4bc\u00C4xyz", u"xyz", 4},   // ... or to none of them: the word passes it whole
  };
  for (const auto& c : cases) {
    const char16_t* found = FindNoCase(c.text, c.pattern);
    EXPECT_EQ(found ? int(found - c.text) : -1, c.position);
    const std::size_t offset = OffsetNoCase(c.text, c.pattern);
    EXPECT_EQ(offset == std::u16string_view::npos ? -1 : int(offset), c.position)
        << fake::Utf8(c.text) << " / " << fake::Utf8(c.pattern);
    const std::size_t searched = SearchWord(c.pattern).In(c.text);
    EXPECT_EQ(searched == std::u16string_view::npos ? -1 : int(searched), c.position)
        << "search word: " << fake::Utf8(c.text) << " / " << fake::Utf8(c.pattern);
  }
}

// Over a known length, what lies past the end does not count, a terminator inside does.
TEST(FindNoCase, AKnownLengthBoundsTheText) {
  const std::u16string_view text = u"#NAME(a) #PATH(b)";
  EXPECT_TRUE(ContainsNoCase(text, u"#path("));
  EXPECT_FALSE(ContainsNoCase(text.substr(0, 12), u"#path("));  // "#PA" fits, "#PATH(" not
  EXPECT_FALSE(ContainsNoCase(text.substr(0, 8), u"#PATH"));
  EXPECT_EQ(OffsetNoCase(std::u16string_view(u"a\0#x", 4), u"#X"), 2u);
}

// Several words at once are found where each is found alone: words of one sign in one walk (a
// word inside another, one twice, one past the end), others each by itself.
TEST(FindNoCase, SeveralWordsAtOnceAsEachAlone) {
  const std::u16string_view signWords[] = {u"#menu", u"#thmenu", u"#NOBORDER", u"#m", u"#menu"};
  const std::u16string_view mixedWords[] = {u"#menu", u"DIGITAL", u"#x"};
  const std::u16string_view texts[] = {
      u"#BATTERY(1,2) DIGITAL #MENU(s.pkm) #thmenu(t) #noborder",
      u"#thmenuX #Menu", u"#NOBORDE", u"", u"digital #x#m"};
  const auto expectEachAlone = [](std::u16string_view text, const auto& words) {
    std::size_t offsets[std::size(words)];
    OffsetsNoCase(text, words, std::size(words), offsets);
    for (std::size_t k = 0; k < std::size(words); ++k)
      EXPECT_EQ(offsets[k], OffsetNoCase(text, words[k]))
          << fake::Utf8(std::u16string(text).c_str()) << " / " << fake::Utf8(words[k].data());
  };
  for (const std::u16string_view text : texts) {
    expectEachAlone(text, signWords);
    expectEachAlone(text, mixedWords);
  }
}

TEST(FindNoCase, NullTextOrPatternFindsNothing) {
  EXPECT_EQ(FindNoCase(static_cast<const char16_t*>(nullptr), u"a"), nullptr);
  EXPECT_EQ(FindNoCase(u"a", nullptr), nullptr);
}

struct CompareCase {
  const char16_t* a;
  const char16_t* b;
  int n;  // 0: CompareNoCase; otherwise CompareNoCaseN with n (-5 meaning n = -5)
  int expected;
};

TEST(CompareNoCase, EndsAndDifferences) {
  const CompareCase cases[] = {
      {u"abc", u"ABCD", 0, -1},
      {u"ABCD", u"abc", 0, 1},
      {u"abc", u"ABC", 0, 0},
      {u"abd", u"ABC", 0, 'd' - 'c'},
      {u"a", u"C", 0, 'a' - 'c'},
      {u"", u"abc", 0, -'a'},    // an empty string meets the other's first unit
      {u"", u"", 0, 0},
      {nullptr, nullptr, 0, 0},
      {nullptr, u"x", 0, -1},
      {u"x", nullptr, 0, 1},
      {u"\u00C9T\u00C9", u"\u00E9t\u00E9", 0, 0},
  };
  int row = 0;
  for (const auto& c : cases) EXPECT_EQ(CompareNoCase(c.a, c.b), c.expected) << "row " << row++;
}

TEST(CompareNoCaseN, StopsAfterNCharacters) {
  const CompareCase cases[] = {
      {u"abcX", u"ABCY", 3, 0},
      {u"abcA", u"ABCC", 4, 'a' - 'c'},
      {u"ab", u"abc", 2, 0},
      {u"ab", u"abc", 3, -1},
      {u"abc", u"ab", 5, 1},
      {u"ab", u"AB", 10, 0},     // both end together before n
      {u"abc", u"xyz", 0, 0},    // n <= 0
      {u"abc", u"xyz", -5, 0},
      {nullptr, u"x", 1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(CompareNoCaseN(c.a, c.b, c.n), c.expected) << c.n;
}

TEST(ReplaceFirst, ReplacesFirstOccurrenceAndReturnsPositionAfterIt) {
  char16_t buffer[32] = u"one TWO two";
  char16_t* after = ReplaceFirst(buffer, 32, u"two", u"3");
  EXPECT_EQ(std::u16string(buffer), u"one 3 two");
  EXPECT_EQ(after, buffer + 5);

  char16_t grow[32] = u"a#PROFILE#b";  // the tail moves right over itself
  ReplaceFirst(grow, 32, u"#profile#", u"work and play");
  EXPECT_EQ(std::u16string(grow), u"awork and playb");
}

TEST(ReplaceFirst, RefusesResultThatDoesNotFitAndLeavesBuffer) {
  char16_t buffer[8] = u"abc";  // "axyzc" needs 6 characters with its terminator
  EXPECT_EQ(ReplaceFirst(buffer, 5, u"b", u"xyz"), nullptr);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_NE(ReplaceFirst(buffer, 6, u"b", u"xyz"), nullptr);
  EXPECT_EQ(std::u16string(buffer), u"axyzc");
  EXPECT_EQ(ReplaceFirst(buffer, 8, u"q", u""), nullptr);
}

TEST(ReplaceFirst, RepeatedUntilNoneRemovesEveryOccurrence) {
  char16_t buffer[256] = u"a\rb\r\rc\r";
  int calls = 0;
  while (ReplaceFirst(buffer, 256, u"\r", u"")) ++calls;
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(calls, 4);
}

// The value after a word: the first open bracket at or after the word, then the first close
// after it; no nesting, the word may sit anywhere and contain the open bracket itself.
TEST(FindValueAfterWord, FirstBracketsAfterTheWord) {
  const struct {
    const char16_t* text;
    const char16_t* word;
    char16_t open, close;
    const char16_t* value;  // null: not found
    int wordAt;
  } cases[] = {
      {u"x #MENU (a(b)c)", u"#menu", u'(', u')', u"a(b", 2},
      {u"#menu()", u"#menu", u'(', u')', u"", 0},
      {u"#da[x]#DA[y]", u"#DA[", u'[', u']', u"x", 0},
      {u"#menu(abc", u"#menu", u'(', u')', nullptr, 0},
      {u"#menu abc)", u"#menu", u'(', u')', nullptr, 0},
      {u"#men(x)", u"#menu", u'(', u')', nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const ValueAfterWord found = FindValueAfterWord(c.text, c.word, c.open, c.close);
    if (!c.value) {
      EXPECT_EQ(found.value, nullptr);
      continue;
    }
    ASSERT_NE(found.value, nullptr);
    EXPECT_EQ(std::u16string(found.value, found.length), c.value);
    EXPECT_EQ(found.word - c.text, c.wordAt);
  }
}

struct BracketCase {
  const char16_t* key;
  const char16_t* text;
  char16_t open, close;
  bool found;
  const char16_t* value;    // nesting
  const char16_t* watcher;  // pelksw: first close ends the value
};

TEST(GetBracketed, ValueAfterMarkerInBothVariants) {
  const BracketCase cases[] = {
      {u"#a", u"#A[x[y]z] rest", u'[', u']', true, u"x[y]z", u"x[y"},
      {u"#a", u"#a[]", u'[', u']', true, u"", u""},
      {u"ICON", u"#ICON(pic.bmp) x", u'(', u')', true, u"pic.bmp", u"pic.bmp"},
      {u"#N", u"#N\"ab\"c\"", u'"', u'"', true, u"ab", u"ab"},  // open equal to close
      {u"#a", u"#a[abc", u'[', u']', false, u"", u""},
      {u"#b", u"#a[abc]", u'[', u']', false, u"", u""},
      {u"#a", u"#a(x)", u'[', u']', false, u"", u""},
      {u"#a", u"#a x #A[v]", u'[', u']', true, u"v", u"v"},  // the key without its bracket first
      {u"aa", u"aaa[v]", u'[', u']', true, u"v", u"v"},      // the marker inside a longer run
      {u"#ab", u"b[x] #ab[y]", u'[', u']', true, u"y", u"y"},  // a bracket too near the start
      {u"#NAME", u"#GAME(x) #name(y)", u'(', u')', true, u"y", u"y"},  // the same end is not enough
      // The Kelvin sign lowers to "k": key and marker meet across ASCII and beyond.
      {u"#K", u"#\u212A(v)", u'(', u')', true, u"v", u"v"},
      {u"#\u212A", u"#k(v)", u'(', u')', true, u"v", u"v"},
      {u"", u"ab(c) (d)", u'(', u')', true, u"c", u"c"},  // an empty key: the first bracket
  };
  for (const auto& c : cases) {
    char16_t out[64] = u"junk";
    EXPECT_EQ(GetBracketed(c.key, c.text, out, 64, c.open, c.close), c.found);
    EXPECT_EQ(std::u16string(out), c.value);
    char16_t sw[64] = u"junk";
    EXPECT_EQ(watcher::GetBracketed(c.key, c.text, sw, 64, c.open, c.close), c.found);
    EXPECT_EQ(std::u16string(sw), c.watcher);
  }
}

// One walk for several keys gives each key what its own search gives: a key found inside
// another's value, a key that ends another, a marker too near the start, one key twice.
TEST(GetBracketed, AllKeysAtOnceAsEachAlone) {
  // "#menu" ends in a unit with the low bits of "#NAME"'s last one.
  const std::u16string_view keys[] = {u"#NAME", u"NAME", u"#PATH", u"#P", u"#ICON", u"#NAME",
                                      u"#menu"};
  const char16_t* const lines[] = {
      u"#CMD #name(Notes) #PATH(\\Windows\\notes.exe) #ICON(n.exe?0) #MENU(m)",
      u"#MENU(a) #NAME(b) #menU(c)",
      u"#CMD #NAME(a #PATH(b) c) #path(d)",
      u"ME(x) #NAME(y(z)) #P(q",
      u"#CMD #ICON(i) #ICON(j) #NAME",
      u"(((",
      u"",
  };
  for (const char16_t* line : lines) {
    SCOPED_TRACE(fake::Utf8(line));
    for (char16_t open : {u'(', u'K'}) {
      ValueAfterWord found[std::size(keys)];
      FindBracketedAll(keys, std::size(keys), line, open, u')', found);
      for (std::size_t k = 0; k < std::size(keys); ++k) {
        char16_t alone[32];
        const bool exists = GetBracketed(keys[k].data(), line, alone, 32, open, u')');
        EXPECT_EQ(found[k].value != nullptr, exists) << fake::Utf8(keys[k].data());
        const std::u16string all(found[k].value ? found[k].value : u"",
                                 found[k].value ? std::min<std::size_t>(found[k].length, 31) : 0);
        EXPECT_EQ(all, std::u16string(alone)) << fake::Utf8(keys[k].data());
      }
    }
  }
}

// Round brackets take the one walk over open and close characters; square ones (which differ
// in more than one bit) the search for each key and its value. Both find the same in the same
// texts: values nested, unclosed, after stray closes, holding other keys, near the scan limit.
TEST(GetBracketed, OneWalkFindsWhatEachKeysSearchFinds) {
  const std::u16string_view keys[] = {u"#NAME", u"#PATH", u"NAME", u"#ICON", u"", u"#k"};
  const std::u16string lines[] = {
      u"#CMD #NAME(a(b)c) #PATH(x) #ICON(i)",
      u"#CMD #nAmE(a) #Path(b) xyz #\u212A(k) #ICO(n) #ICON(i)",  // the Kelvin sign: "k"
      u") #NAME(a)) #PATH((b)",
      u"#NAME((a) #PATH(b))",
      u"#PATH(#NAME(x) y",
      u"((#ICON(i)))#name(z",
      u"#NAME(" + std::u16string(1022, u'v') + u") #PATH(" + std::u16string(1023, u'w') + u")",
      u"#NAME(" + std::u16string(1021, u'(') + std::u16string(1022, u')') + u"#PATH(p)",
  };
  for (const std::u16string& round : lines) {
    std::u16string square = round;
    std::replace(square.begin(), square.end(), u'(', u'[');
    std::replace(square.begin(), square.end(), u')', u']');
    SCOPED_TRACE(fake::Utf8(round.substr(0, 40).c_str()));
    ValueAfterWord walked[std::size(keys)], searched[std::size(keys)];
    FindBracketedAll(keys, std::size(keys), round, u'(', u')', walked);
    FindBracketedAll(keys, std::size(keys), square, u'[', u']', searched);
    for (std::size_t k = 0; k < std::size(keys); ++k) {
      ASSERT_EQ(walked[k].value != nullptr, searched[k].value != nullptr) << k;
      if (!walked[k].value) continue;
      EXPECT_EQ(walked[k].word - round.data(), searched[k].word - square.data()) << k;
      EXPECT_EQ(walked[k].value - round.data(), searched[k].value - square.data()) << k;
      EXPECT_EQ(walked[k].length, searched[k].length) << k;
    }
  }
}

TEST(GetBracketed, NestedCloseBeforeEndIsNotFound) {
  char16_t out[16] = u"junk";
  EXPECT_FALSE(GetBracketed(u"#a", u"#a[x[y]", out, 16, u'[', u']'));
  EXPECT_EQ(out[0], 0);
}

TEST(GetBracketed, ValueIsCutToCapacity) {
  char16_t out[4];
  EXPECT_TRUE(GetBracketed(u"K", u"K(abcdef)", out, 4, u'(', u')'));
  EXPECT_EQ(std::u16string(out), u"abc");
}

TEST(GetBracketed, ScansAtMost1023CharactersAfterMarker) {
  std::u16string fits = u"K(" + std::u16string(1022, u'v') + u")";
  std::u16string beyond = u"K(" + std::u16string(1023, u'v') + u")";
  static char16_t out[2048];
  EXPECT_TRUE(GetBracketed(u"K", fits.c_str(), out, 2048, u'(', u')'));
  EXPECT_EQ(std::u16string(out).size(), 1022u);
  EXPECT_FALSE(GetBracketed(u"K", beyond.c_str(), out, 2048, u'(', u')'));
}

TEST(CaseMapping, SingleUnitMappingsBeyondAscii) {
  char16_t text[] = u"Ab\u00C4\u00DF\u03A3\u0416\u0130z1";
  EXPECT_EQ(std::u16string(ToLower(text)), u"ab\u00E4\u00DF\u03C3\u0436\u0130z1");
  EXPECT_EQ(std::u16string(ToUpper(text)), u"AB\u00C4\u00DF\u03A3\u0416\u0130Z1");
  // "ß" and "İ" have no one-unit counterpart and stay as they are; surrogates never change.
  EXPECT_EQ(LowerChar(0xD801), 0xD801);
  EXPECT_EQ(UpperChar(u'\u00FF'), u'\u0178');
  EXPECT_EQ(ToLower(nullptr), nullptr);
}

TEST(CopyTruncated, CutsAtCapacityAndAlwaysTerminates) {
  char16_t dst[4] = u"zzz";
  EXPECT_EQ(CopyTruncated(dst, 4, u"abcdef"), 3u);
  EXPECT_EQ(std::u16string(dst), u"abc");
  EXPECT_EQ(CopyTruncated(dst, 4, static_cast<const char16_t*>(nullptr)), 0u);
  EXPECT_EQ(dst[0], 0);
  EXPECT_EQ(CopyTruncated(dst, 4, "\xE9x"), 2u);  // 8-bit text: each byte one code unit
  EXPECT_EQ(std::u16string(dst), u"\u00E9x");

  char16_t path[8] = u"\\a";
  EXPECT_EQ(AppendTruncated(path, 8, u"\\bcdefg"), 7u);
  EXPECT_EQ(std::u16string(path), u"\\a\\bcde");
}

TEST(ScaleToDpi, RoundsHalfAwayFromZero) {
  const int cases[][3] = {
      {26, 96, 26}, {26, 192, 52}, {1, 131, 1}, {1, 144, 2},  // 1.5 rounds up
      {-1, 144, -2}, {-26, 192, -52}, {0, 192, 0}, {10, 120, 13},
      // Settings values are taken unchecked: large ones scale exactly or stop at the int range.
      {30000000, 192, 60000000}, {-30000000, 192, -60000000},
      {INT_MAX, 96, INT_MAX}, {INT_MIN, 96, INT_MIN}, {INT_MAX, 192, INT_MAX},
      {INT_MIN, 192, INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleToDpi(c[0], c[1]), c[2]) << c[0] << "@" << c[1];
}

}  // namespace
