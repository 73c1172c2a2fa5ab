// Which rows of a keyword table begin a line, without regard to case, in one look-up: the rows
// are grouped by the lowered second character of their keyword (every keyword begins with "#"),
// and a line is compared only with the rows of its own group, in table order, against keywords
// lowered once. The table itself stays the data; this only indexes it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class KeywordIndex {
 public:
  // keywordOf(i) gives the keyword of row i of `rows` (null or empty: the row never matches).
  template <typename KeywordOf>
  KeywordIndex(std::size_t rows, KeywordOf keywordOf) {
    for (std::size_t i = 0; i < rows; ++i) Add(int(i), keywordOf(i));
  }

  // The first row at or after `from` whose keyword begins `line`, compared as CompareNoCaseN
  // compares; -1 when there is none.
  int Next(const char16_t* line, int from = 0) const;

 private:
  static constexpr std::size_t kGroups = 32;
  struct Entry {
    int row;
    std::u16string written;  // as the table has it: lines mostly write it so
    std::u16string lowered;
  };
  void Add(int row, std::u16string_view keyword);
  void Add(int row, const char16_t* keyword) {
    if (keyword) Add(row, std::u16string_view(keyword));
  }
  static std::size_t GroupOf(char16_t second);

  std::vector<Entry> groups_[kGroups];
};
