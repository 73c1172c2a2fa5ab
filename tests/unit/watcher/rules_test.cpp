// The rules file (which lines are rules, how they are read) and trying a rule on a window.
#include <cstdio>
#include <string>
#include <vector>

#include "common/programs.h"
#include "platform/fake/process.h"
#include "platform/fake/system.h"
#include "platform/fake/window.h"
#include "tests/unit/world_test.h"
#include "watcher/rules.h"

namespace {

class RulesTest : public WorldTest {
 protected:
  std::vector<std::u16string> Load(const std::string& bytes, int* count = nullptr) {
    WriteDeviceFile(u"\\rules.txt", bytes);
    int n = watcher::LoadRules(&rules_, u"\\rules.txt");
    if (count) *count = n;
    std::vector<std::u16string> out;
    for (std::uint32_t i = 0; i < rules_.count; ++i) out.emplace_back(rules_.At(i));
    return out;
  }
  void TearDown() override { rules_.Clear(); }

  StringList rules_;
};

TEST_F(RulesTest, KeepsOnlyLinesWithMatchTextAndACommand) {
  int count = 0;
  auto rules = Load(
      "#c[notes]\n"                 // no command
      "#C[Notes] #OFF[x.exe]\r\n"   // key words in any case
      ";#c[a] #on[b]\n"             // ";" is no comment
      "#c[a] #onp[b] #offp[c]\n"    // parameters alone are no command
      "#c [a] #on[b]\n"             // "[" must follow the key
      "free text #on[b]\n"
      "\n"
      "tail #on[q] then #c[r]",     // any order, last line without line feed
      &count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(rules, (std::vector<std::u16string>{u"#C[Notes] #OFF[x.exe]", u";#c[a] #on[b]",
                                                u"tail #on[q] then #c[r]"}));
}

TEST_F(RulesTest, EachPieceOfALongLineIsJudgedAlone) {
  std::string first = "#c[x] #on[y] ";
  first += std::string(1022 - first.size(), '.');
  auto rules = Load(first + "#c[z] #off[w]" + std::string(465, '.') + "\n");
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[0].size(), 1022u);
  EXPECT_EQ(rules[1].size(), 478u);
  EXPECT_EQ(rules[1].substr(0, 5), u"#c[z]");
}

TEST_F(RulesTest, ByteOrderMarkStaysButTheFirstRuleIsKept) {
  auto rules = Load("\xEF\xBB\xBF#c[a] #on[b]\n");
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0], u"\uFEFF#c[a] #on[b]");
}

TEST_F(RulesTest, Latin1BytesBecomeOneFFFEWithTheTwoLettersAfter) {
  auto rules = Load("#c[caf\xE9xy] #on[a]\n");
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0], u"#c[caf\uFFFE] #on[a]");
}

TEST_F(RulesTest, MissingFileLeavesTheListAndReadingAgainReplacesIt) {
  Load("#c[a] #on[b]\n#c[c] #on[d]\n");
  EXPECT_EQ(watcher::LoadRules(&rules_, u"\\nowhere\\rules.txt"), 0);
  EXPECT_EQ(rules_.count, 2u);
  auto rules = Load("#c[e] #off[f]\n");
  EXPECT_EQ(rules, (std::vector<std::u16string>{u"#c[e] #off[f]"}));
}

TEST_F(RulesTest, RulesPathFromCommandLineOrBesideTheProgram) {
  char16_t path[260];
  watcher::RulesPath(u"#install file(\\Storage Card\\my rules.txt) #stop", path);
  EXPECT_EQ(std::u16string(path), u"\\Storage Card\\my rules.txt");
  fake::SetModulePath(u"\\Windows\\pelksw.exe");
  watcher::RulesPath(u"#install FILE(unclosed", path);
  EXPECT_EQ(std::u16string(path), u"\\Windows\\rules.txt");
  std::u16string longPath = u"file(\\" + std::u16string(300, u'x') + u")";
  watcher::RulesPath(longPath.c_str(), path);
  EXPECT_EQ(std::u16string(path).size(), 259u);
  // The closing ")" has to come within 1023 characters of the opening one.
  for (std::size_t length : {std::size_t(1022), std::size_t(1023)}) {
    SCOPED_TRACE(length);
    std::u16string line = u"file(" + std::u16string(length, u'x') + u")";
    watcher::RulesPath(line.c_str(), path);
    EXPECT_EQ(std::u16string(path),
              length == 1022 ? std::u16string(259, u'x') : u"\\Windows\\rules.txt");
  }
}

class MatchRuleTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    fake::AddProcess(20, u"wordlist.exe");
    fake::AddProcess(21, u"calc.exe");
  }
  pl::HWND Window(const std::u16string& cls, const std::u16string& title, pl::DWORD pid) {
    return fake::AddWindow(cls, title, pl::RECT{0, 0, 100, 100}, pid);
  }
  watcher::WatchedWindow record_{};
};

TEST_F(MatchRuleTest, MatchTextFoundInTitleClassOrProgramWithoutCase) {
  struct Case {
    const char* name;
    std::u16string cls, title;
    pl::DWORD pid;
    bool matches;
  };
  const Case cases[] = {
      {"title", u"Dialog", u"My Word List", 21, true},
      {"class", u"WORDLISTCLASS", u"untitled", 21, true},
      {"program", u"Dialog", u"untitled", 20, true},
      {"nowhere", u"Dialog", u"Calculator", 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pl::HWND w = Window(c.cls, c.title, c.pid);
    EXPECT_EQ(watcher::MatchRule(u"#c[word] #on[x.exe]", w, &record_), c.matches);
    EXPECT_EQ(record_.matched, c.matches ? 1u : 0u);
    EXPECT_EQ(record_.window, w);
    EXPECT_EQ(record_.processId, c.pid);
    EXPECT_EQ(std::u16string(record_.title), c.title);
    EXPECT_EQ(std::u16string(record_.className), c.cls);
  }
}

TEST_F(MatchRuleTest, EmptyMatchTextNeverMatches) {
  pl::HWND w = Window(u"Dialog", u"anything", 21);
  EXPECT_FALSE(watcher::MatchRule(u"#c[] #on[x.exe]", w, &record_));
  EXPECT_FALSE(watcher::MatchRule(u"#c[any #on[x.exe]", w, &record_));  // no "]": no value
}

TEST_F(MatchRuleTest, WindowOfAnUnknownProcessMatchesNothing) {
  pl::HWND w = Window(u"Dialog", u"word", 99);
  EXPECT_FALSE(watcher::MatchRule(u"#c[word] #on[x.exe]", w, &record_));
  fake::FailSnapshots(true);
  EXPECT_FALSE(watcher::MatchRule(u"#c[word] #on[x.exe]", Window(u"Dialog", u"word", 21), &record_));
}

TEST_F(MatchRuleTest, LastSnapshotEntryOfAProcessNamesItsProgram) {
  fake::AddProcess(21, u"reused.exe");
  char16_t name[260];
  ASSERT_TRUE(FindProgramName(21, name));
  EXPECT_EQ(std::u16string(name), u"reused.exe");
  EXPECT_FALSE(FindProgramName(77, name));
}

TEST_F(MatchRuleTest, ValuesEndAtTheFirstClosingBracket) {
  struct Case {
    const char16_t* rule;
    const char16_t *on, *onp, *off, *offp;
    unsigned onlyOne;
  };
  const Case cases[] = {
      {u"#c[calc] #on[a.exe] #onp[x]", u"a.exe", u"x", u"", u"", 0},
      {u"#c[calc] #on[a]b]", u"a", u"", u"", u"", 0},
      {u"#OFFP[-q] #Off[\\Windows\\b.exe] #C[CALC] #ONLYONE", u"", u"", u"\\Windows\\b.exe", u"-q", 1},
      {u"#c[calc] #onp[p] #on[o] #offp[fp] #off[f] #onlyone", u"o", u"p", u"f", u"fp", 1},
  };
  pl::HWND w = Window(u"Dialog", u"Calculator", 21);
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.rule));
    ASSERT_TRUE(watcher::MatchRule(c.rule, w, &record_));
    EXPECT_EQ(std::u16string(record_.onCommand), c.on);
    EXPECT_EQ(std::u16string(record_.onParameters), c.onp);
    EXPECT_EQ(std::u16string(record_.offCommand), c.off);
    EXPECT_EQ(std::u16string(record_.offParameters), c.offp);
    EXPECT_EQ(record_.onlyOne, c.onlyOne);
    EXPECT_EQ(std::u16string(record_.ruleText), c.rule);
    EXPECT_EQ(std::u16string(record_.programName), u"calc.exe");
  }
}

TEST_F(MatchRuleTest, LongValuesAreCutToTheirFields) {
  std::u16string rule = u"#c[calc] #on[" + std::u16string(400, u'a') + u"]";
  ASSERT_TRUE(watcher::MatchRule(rule.c_str(), Window(u"D", u"calc", 21), &record_));
  EXPECT_EQ(std::u16string(record_.onCommand).size(), 259u);
  std::u16string title(150, u't');
  ASSERT_TRUE(watcher::MatchRule(u"#c[calc] #on[a]", Window(u"D", title, 21), &record_));
  EXPECT_EQ(std::u16string(record_.title), title.substr(0, 99));
}

}  // namespace

namespace {

// The sample configuration's rules file: its prose lines must not turn into rules.
TEST(SampleRules, HoldsExactlyItsFourRules) {
  std::string root = PELK_TEST_DATA;
  root.erase(root.rfind("/tests/unit/"));
  std::FILE* f = std::fopen((root + "/samples/rules.txt").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::string bytes;
  for (int c; (c = std::fgetc(f)) != EOF;) bytes += char(c);
  std::fclose(f);
  fake::Reset();
  fake::PutFile(u"\\rules.txt", bytes);
  StringList rules;
  EXPECT_EQ(watcher::LoadRules(&rules, u"\\rules.txt"), 4);
  for (std::uint32_t i = 0; i < rules.count; ++i) EXPECT_EQ(rules.At(i)[0], u'#');
  rules.Clear();
}

}  // namespace
