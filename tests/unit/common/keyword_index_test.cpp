// The keyword index finds the same rows, in the same order, as walking the table with a
// case-insensitive prefix test would.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "common/keyword_index.h"
#include "common/strings.h"

namespace {

const char16_t* const kTable[] = {u"#CLEARTYPE", u"#DISPLAYFILETYPE", u"#DELAY ", u"#DISPLAY",
                                  u"#cfg ",      nullptr,               u"",        u"#",
                                  u"#CMD ",      u"#\u00C4X"};

std::vector<int> Walk(const KeywordIndex& index, const char16_t* line) {
  std::vector<int> rows;
  for (int r = index.Next(line); r >= 0; r = index.Next(line, r + 1)) rows.push_back(r);
  return rows;
}

std::vector<int> Expected(const char16_t* line) {
  std::vector<int> rows;
  for (int r = 0; r < int(std::size(kTable)); ++r) {
    const int n = int(StrLen(kTable[r]));
    if (n > 0 && CompareNoCaseN(line, kTable[r], n) == 0) rows.push_back(r);
  }
  return rows;
}

TEST(KeywordIndex, FindsEveryMatchingRowInTableOrder) {
  const KeywordIndex index(std::size(kTable), [](std::size_t i) { return kTable[i]; });
  const struct {
    const char16_t* line;
    std::vector<int> rows;
  } cases[] = {
      {u"#displayfiletype", {1, 3, 7}},  // a longer keyword and the shorter one it begins with
      {u"#Display", {3, 7}},
      {u"#DELAY 5", {2, 7}},
      {u"#DELAY", {7}},                  // the keyword's trailing blank is part of it
      {u"#CFG x", {4, 7}},               // a keyword written in lower case
      {u"#cmd a", {7, 8}},
      {u"#\u00E4x", {7, 9}},             // lowered beyond ASCII
      {u"#", {7}},                       // a one-character keyword begins every "#" line
      {u" #CMD a", {}},                  // a leading blank matches nothing
      {u"", {}},
      {u"x", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Walk(index, c.line), c.rows) << std::string(c.line, c.line + StrLen(c.line));
    EXPECT_EQ(Walk(index, c.line), Expected(c.line));
  }
}

}  // namespace
