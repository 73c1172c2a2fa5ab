// Case-insensitive operations on wide strings: substring search (switches in command lines),
// comparison, in-place replacement, and KEY(value) / KEY[value] arguments.
// Case-insensitive means: each code unit of both sides goes through LowerChar first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/text.h"

// First occurrence of pattern in text, or null (also when either is null). An empty pattern
// matches at text itself. Plain substring search: "#stop" is found inside "#stopx".
const char16_t* FindNoCase(const char16_t* text, const char16_t* pattern);
char16_t* FindNoCase(char16_t* text, const char16_t* pattern);

// True when FindNoCase finds word in text.
inline bool ContainsNoCase(const char16_t* text, const char16_t* word) {
  return FindNoCase(text, word) != nullptr;
}
// Where FindNoCase finds word in a text of known length (it needs no terminator, and its scan
// passes it faster): the offset, or npos.
std::size_t OffsetNoCase(std::u16string_view text, std::u16string_view word);
inline bool ContainsNoCase(std::u16string_view text, std::u16string_view word) {
  return OffsetNoCase(text, word) != std::u16string_view::npos;
}
// A constant word that many texts are searched for (a keyword looked for in every line of a
// file): made once, it holds how far the word may move on by the unit under its last place (by
// its whole length past a unit it does not hold), so that a search looks at a few units of each
// stretch. Only an ASCII word has the table; another is searched for unit by unit.
class SearchWord {
 public:
  constexpr explicit SearchWord(std::u16string_view word) : word_(word) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; };
    const std::size_t n = word.size();
    for (char16_t c : word) ascii_ = ascii_ && c < 0x80;
    if (!ascii_ || n == 0) return;
    const auto most = static_cast<unsigned char>(n < 255 ? n : 255);
    for (unsigned char& move : moves_) move = most;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const char16_t c = lower(word[i]);
      const auto move = static_cast<unsigned char>(n - 1 - i < 255 ? n - 1 - i : 255);
      moves_[c] = move;
      if (c >= u'a' && c <= u'z') moves_[c - 0x20] = move;
    }
    last_ = lower(word[n - 1]);
    lastCapital_ = last_ >= u'a' && last_ <= u'z' ? char16_t(last_ - 0x20) : last_;
  }
  std::u16string_view word() const { return word_; }
  // Where OffsetNoCase(text, word) finds the word.
  std::size_t In(std::u16string_view text) const;

 private:
  std::u16string_view word_;
  bool ascii_ = true;
  char16_t last_ = 0, lastCapital_ = 0;
  unsigned char moves_[128] = {};
};
inline bool ContainsNoCase(std::u16string_view text, const SearchWord& word) {
  return word.In(text) != std::u16string_view::npos;
}

// The offsets of count words in text, each as OffsetNoCase gives it; words that all begin with
// one ASCII sign, as "#" words do, are looked for in one walk over the text.
void OffsetsNoCase(std::u16string_view text, const std::u16string_view* words, std::size_t count,
                   std::size_t* offsets);

// The value after a word: the word found anywhere in text without regard to case, the first
// open character at or after where it begins, and the first close character after that. value
// and length give the text between them; word is null (and so is value) when the word or
// either character is missing. No nesting: ("#menu", "x #menu(a(b)c)") gives "a(b".
struct ValueAfterWord {
  const char16_t* word = nullptr;
  const char16_t* value = nullptr;
  std::size_t length = 0;
};
ValueAfterWord FindValueAfterWord(std::u16string_view text, std::u16string_view word,
                                  char16_t open, char16_t close);
// The same for a word found at offset `at` of text (npos: not found).
ValueAfterWord ValueAfterOffset(std::u16string_view text, std::size_t at, char16_t open,
                                char16_t close);

// 0 if equal; else the difference of the first unequal lowered code units; +1 if b ends first,
// -1 if a ends first; null a gives -1 (0 if b is null too), null b gives +1.
int CompareNoCase(const char16_t* a, const char16_t* b);

// As CompareNoCase on the first n characters; 0 when they are equal or both strings end
// together before n; n <= 0 gives 0.
int CompareNoCaseN(const char16_t* a, const char16_t* b, int n);

// Replaces the first case-insensitive occurrence of find in buffer (capacity characters,
// terminator included). Returns the position just after the inserted replacement, or null with
// the buffer unchanged (no occurrence, or the result would not fit). Each call searches from
// the start: repeat until null to replace every occurrence.
char16_t* ReplaceFirst(char16_t* buffer, std::size_t capacity, const char16_t* find,
                       const char16_t* replacement);

// The value of KEY<open>value<close> found anywhere in text (key matched without case), with
// nested open/close pairs counted (only the first 1023 characters after the marker are
// scanned). True and the value cut to capacity - 1; false and "" when the marker or its
// closing character is missing. ("#a", "#A[x[y]z] rest") gives "x[y]z"; "#a[]" gives "" and true.
bool GetBracketed(const char16_t* key, const char16_t* text, char16_t* out,
                  std::size_t capacity, char16_t open, char16_t close);

// Which keys of a list may end in a unit, by the unit's low four bits: the bracket walk tries
// only those before an open character. An ASCII unit and its capital share their slot; an
// empty key, or one that ends in a unit from 0x80 up, is in every slot; slot 16 (for such units
// in the text) holds every key, and `empty` the keys a bracket at the very start may end.
// For a key whose last four units (or all, when it is shorter) are ASCII, `tail` holds them
// lowered as one word of four units, ending with its last; a text's four units are the same
// without regard to case where `care` keeps them when, ORed with `fold` (the case bit of its
// letters), they equal `tail`, or when they hold a unit from 0x80 up and compare so one by one.
// Made once for a constant list.
struct BracketKeyTable {
  static constexpr std::size_t kMostKeys = 8;
  unsigned char endingIn[17] = {};
  unsigned char empty = 0;
  unsigned char asciiTail = 0;  // the keys that have a tail
  std::uint64_t tail[kMostKeys] = {}, fold[kMostKeys] = {}, care[kMostKeys] = {};
};
constexpr BracketKeyTable MakeBracketKeyTable(const std::u16string_view* keys,
                                              std::size_t count) {
  BracketKeyTable table;
  for (std::size_t k = 0; k < count && k < BracketKeyTable::kMostKeys; ++k) {
    const auto bit = static_cast<unsigned char>(1u << k);
    const std::u16string_view key = keys[k];
    table.endingIn[16] |= bit;
    if (key.empty()) table.empty |= bit;
    if (!key.empty() && key.back() < 0x80) {
      table.endingIn[key.back() % 16] |= bit;
    } else {
      for (unsigned char& slot : table.endingIn) slot |= bit;
    }
    bool ascii = !key.empty();
    for (std::size_t j = 0; j < 4 && j < key.size(); ++j) {
      const char16_t c = key[key.size() - 1 - j];
      const bool letter = (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
      const int shift = 16 * (3 - int(j));
      ascii = ascii && c < 0x80;
      table.tail[k] |= std::uint64_t(letter ? c | 0x20 : c) << shift;
      table.fold[k] |= std::uint64_t(letter ? 0x20 : 0) << shift;
      table.care[k] |= std::uint64_t(0xFFFF) << shift;
    }
    if (ascii) table.asciiTail |= bit;
  }
  return table;
}

// A constant list of keys with its table: static constexpr BracketKeys kKeys(u"#NAME", u"#PATH").
template <std::size_t N>
struct BracketKeys {
  static_assert(N <= BracketKeyTable::kMostKeys, "the walk tells at most 8 keys apart");
  std::u16string_view keys[N];
  BracketKeyTable table;
  template <class... Key>
  constexpr explicit BracketKeys(Key... key) : keys{key...}, table(MakeBracketKeyTable(keys, N)) {}
};
template <class... Key>
BracketKeys(Key...) -> BracketKeys<sizeof...(Key)>;

// The values of count keys as GetBracketed finds them, with one walk over text: found[k] holds
// where keys[k] begins, its value and the value's length before any cut; all null when
// GetBracketed finds none. table is MakeBracketKeyTable(keys, count).
// text holds no terminator: it is a terminated string up to its terminator, or a part of one.
void FindBracketedAll(const std::u16string_view* keys, std::size_t count,
                      const BracketKeyTable& table, std::u16string_view text, char16_t open,
                      char16_t close, ValueAfterWord* found);
inline void FindBracketedAll(const std::u16string_view* keys, std::size_t count,
                             std::u16string_view text, char16_t open, char16_t close,
                             ValueAfterWord* found) {
  FindBracketedAll(keys, count, MakeBracketKeyTable(keys, count), text, open, close, found);
}
template <std::size_t N>
void FindBracketedAll(const BracketKeys<N>& keys, std::u16string_view text, char16_t open,
                      char16_t close, ValueAfterWord* found) {
  FindBracketedAll(keys.keys, N, keys.table, text, open, close, found);
}

// In place; return s.
char16_t* ToLower(char16_t* s);
char16_t* ToUpper(char16_t* s);
