// The keyword index: rows grouped by their keyword's lowered second character.
#include "common/keyword_index.h"

#include "common/text.h"

// An ASCII capital lies 32 below its small letter, so it falls in the same group unlowered.
std::size_t KeywordIndex::GroupOf(char16_t second) {
  static_assert(0x20 % kGroups == 0);
  return (second < 0x80 ? second : LowerChar(second)) % kGroups;
}

void KeywordIndex::Add(int row, std::u16string_view keyword) {
  if (keyword.empty()) return;
  Entry entry{row, std::u16string(keyword), std::u16string(keyword)};
  for (char16_t& c : entry.lowered) c = LowerChar(c);
  if (keyword.size() == 1) {  // begins every line that begins with its one character
    for (std::vector<Entry>& group : groups_) group.push_back(entry);
  } else {
    groups_[GroupOf(keyword[1])].push_back(std::move(entry));
  }
}

int KeywordIndex::Next(const char16_t* line, int from) const {
  if (!line || !line[0]) return -1;
  // Rows of a group mostly differ in their third unit: it is lowered once for them all.
  const char16_t third = line[1] ? LowerChar(line[2]) : 0;
  for (const Entry& entry : groups_[GroupOf(line[1])]) {
    if (entry.row < from) continue;
    std::size_t i = 0;
    const std::size_t n = entry.lowered.size();
    if (n > 2 && entry.lowered[2] != third) continue;
    // A line's end never matches a keyword unit.
    while (i < n && (line[i] == entry.written[i] || LowerChar(line[i]) == entry.lowered[i])) ++i;
    if (i == n) return entry.row;
  }
  return -1;
}
