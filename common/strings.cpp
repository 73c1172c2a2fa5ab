// Case-insensitive search, comparison, replacement and bracketed arguments over wide strings.
#include "common/strings.h"

#include <algorithm>
#include <cstdint>

namespace {

// The walk both comparisons share: units are lowered and compared one by one; after an equal
// pair the next units decide when a string ends (b first: +1, a first: -1, together: 0). Only
// an empty string meets the other side's first unit with its terminator (a plain difference).
int CompareLowered(const char16_t* a, const char16_t* b, std::size_t limit) {
  if (!a) return b ? -1 : 0;
  if (!b) return 1;
  for (std::size_t i = 0; i < limit; ++i) {
    const char16_t la = LowerChar(a[i]);
    const char16_t lb = LowerChar(b[i]);
    if (la != lb) return int(la) - int(lb);
    if (!a[i] || i + 1 == limit) return 0;
    if (!b[i + 1]) return a[i + 1] ? 1 : 0;
    if (!a[i + 1]) return -1;
  }
  return 0;
}

}  // namespace

int CompareNoCaseN(const char16_t* a, const char16_t* b, int n) {
  return n <= 0 ? 0 : CompareLowered(a, b, std::size_t(n));
}

int CompareNoCase(const char16_t* a, const char16_t* b) {
  return CompareLowered(a, b, SIZE_MAX);
}

namespace {

// The first unit in [at, end) that equals `unit` once ORed with `spread` (so, for a spread of
// one bit, `unit` or the unit that differs from it in that bit), or end. Whole words of units
// without one are passed at once; in a word with one, the lowest mark (UnitsBelow) moved to its
// unit's lowest bit shifts the unit indexes 3..0 so that the top unit holds the index.
inline const char16_t* FindUnit(const char16_t* at, const char16_t* end, char16_t unit,
                                char16_t spread = 0) {
  const char16_t wanted = unit | spread;
  for (std::size_t words = std::size_t(end - at) / 4; words; --words, at += 4) {
    const std::uint64_t units = (FourUnits(at) | kEachUnit * spread) ^ kEachUnit * wanted;
    if (const std::uint64_t marked = UnitsBelow(units, 1))
      return at + ((((marked & (0 - marked)) >> 15) * 0x0000000100020003ull) >> 48);
  }
  while (at != end && (*at | spread) != wanted) ++at;
  return at;
}

// A unit of a pattern, as the scans look for it without the case table where they can: an ASCII
// unit lowers to it only when it is the unit or its ASCII capital, so only units from 0x80 up
// are lowered on the way, and none at all when it is an ASCII sign (no unit but itself lowers to
// one). The scans skip to the first unit so; a candidate is then confirmed unit by unit.
struct PatternUnit {
  char16_t lower, capital;
  bool sign;
  explicit PatternUnit(char16_t c) : lower(LowerChar(c)) {
    const bool letter = lower >= u'a' && lower <= u'z';
    capital = letter ? char16_t(lower - 0x20) : lower;
    sign = lower < 0x80 && !letter;
  }
  bool Begins(char16_t c) const {
    return c == lower || c == capital || (c >= 0x80 && LowerChar(c) == lower);
  }
};

}  // namespace

const char16_t* FindNoCase(const char16_t* text, const char16_t* pattern) {
  if (!text || !pattern) return nullptr;
  if (!pattern[0]) return text;
  const PatternUnit first(pattern[0]);
  for (const char16_t* start = text;; ++start) {
    if (first.sign) {
      while (*start && *start != first.lower) ++start;
    } else {
      while (*start && !first.Begins(*start)) ++start;
    }
    if (!*start) return nullptr;
    std::size_t i = 1;
    while (pattern[i] && start[i] && SameNoCase(start[i], pattern[i])) ++i;
    if (!pattern[i]) return start;
    if (!start[i]) return nullptr;  // the text ended: no later start can fit the pattern
  }
}

std::size_t OffsetNoCase(std::u16string_view text, std::u16string_view word) {
  if (word.empty()) return 0;
  // The second unit is tried as the first, without the tables: most candidates fail there.
  const PatternUnit first(word[0]), second(word.size() > 1 ? word[1] : 0);
  const char16_t* const end = text.data() + text.size();
  for (const char16_t* at = text.data();; ++at) {
    at = first.sign ? FindUnit(at, end, first.lower)
                    : std::find_if(at, end, [&first](char16_t c) { return first.Begins(c); });
    if (std::size_t(end - at) < word.size()) return std::u16string_view::npos;
    if (word.size() > 1 && !second.Begins(at[1])) continue;
    std::size_t i = 2;
    while (i < word.size() && SameNoCase(at[i], word[i])) ++i;
    if (i >= word.size()) return std::size_t(at - text.data());
  }
}

std::size_t SearchWord::In(std::u16string_view text) const {
  const std::size_t n = word_.size();
  if (!ascii_ || n == 0) return OffsetNoCase(text, word_);
  if (text.size() < n) return std::u16string_view::npos;
  const char16_t* const begin = text.data();
  const char16_t* const lastStart = begin + (text.size() - n);
  for (const char16_t* at = begin; at <= lastStart;) {
    const char16_t c = at[n - 1];
    // A unit from 0x80 up meets an ASCII word only through its lowered form.
    const char16_t folded = c < 0x80 ? c : LowerChar(c);
    if (folded == last_ || folded == lastCapital_) {
      std::size_t i = 0;
      while (i + 1 < n && SameNoCase(at[i], word_[i])) ++i;
      if (i + 1 == n) return std::size_t(at - begin);
    }
    at += folded < 0x80 ? moves_[folded] : n;
  }
  return std::u16string_view::npos;
}

char16_t* FindNoCase(char16_t* text, const char16_t* pattern) {
  return const_cast<char16_t*>(FindNoCase(static_cast<const char16_t*>(text), pattern));
}

void OffsetsNoCase(std::u16string_view text, const std::u16string_view* words, std::size_t count,
                   std::size_t* offsets) {
  const char16_t sign = count && !words[0].empty() ? words[0][0] : 0;
  bool oneWalk = sign && PatternUnit(sign).sign;
  for (std::size_t k = 0; k < count && oneWalk; ++k)
    oneWalk = !words[k].empty() && words[k][0] == sign;
  if (!oneWalk) {
    for (std::size_t k = 0; k < count; ++k) offsets[k] = OffsetNoCase(text, words[k]);
    return;
  }
  std::fill(offsets, offsets + count, text.npos);
  const char16_t* const end = text.data() + text.size();
  std::size_t missing = count;
  for (const char16_t* at = text.data(); missing; ++at) {
    at = FindUnit(at, end, sign);
    if (at == end) break;
    for (std::size_t k = 0; k < count; ++k) {
      const std::u16string_view word = words[k];
      if (offsets[k] == text.npos && std::size_t(end - at) >= word.size() &&
          std::equal(word.begin() + 1, word.end(), at + 1, SameNoCase)) {
        offsets[k] = std::size_t(at - text.data());
        --missing;
      }
    }
  }
}

ValueAfterWord FindValueAfterWord(std::u16string_view text, std::u16string_view word,
                                  char16_t open, char16_t close) {
  return ValueAfterOffset(text, OffsetNoCase(text, word), open, close);
}

ValueAfterWord ValueAfterOffset(std::u16string_view text, std::size_t at, char16_t open,
                                char16_t close) {
  if (at == text.npos) return {};
  const std::size_t begin = text.find(open, at);
  if (begin == text.npos) return {};
  const std::size_t end = text.find(close, begin + 1);
  if (end == text.npos) return {};
  return {text.data() + at, text.data() + begin + 1, end - begin - 1};
}

char16_t* ReplaceFirst(char16_t* buffer, std::size_t capacity, const char16_t* find,
                       const char16_t* replacement) {
  char16_t* at = FindNoCase(buffer, find);
  if (!at) return nullptr;
  const std::size_t total = StrLen(buffer);
  const std::size_t findLength = StrLen(find);
  const std::size_t replacementLength = StrLen(replacement);
  if (total - findLength + replacementLength + 1 > capacity) return nullptr;
  char16_t* tail = at + findLength;
  const std::size_t tailLength = total - std::size_t(tail - buffer) + 1;  // with its terminator
  std::memmove(at + replacementLength, tail, tailLength * sizeof(char16_t));
  std::memcpy(at, replacement, replacementLength * sizeof(char16_t));
  return at + replacementLength;
}

namespace {

// The first marker key + open found through the case-free search, for any open character; the
// characters after it, or null.
const char16_t* FindMarkerBySearch(std::u16string_view key, std::u16string_view text,
                                   char16_t open) {
  for (std::size_t from = 0;; ++from) {
    const std::size_t at = OffsetNoCase(text.substr(from), key);
    if (at == text.npos) return nullptr;
    from += at;
    const std::size_t end = from + key.size();
    if (end == text.size()) return nullptr;
    if (LowerChar(text[end]) == LowerChar(open)) return text.data() + end + 1;
  }
}

// How far after its marker a value's close character is looked for.
constexpr std::size_t kScanned = 1023;

// The length of the value that begins after a marker and runs to `end` at most: up to the
// close character that ends the open one, nested pairs counted, within the first kScanned
// characters; SIZE_MAX when it does not end there.
std::size_t ValueLength(const char16_t* value, const char16_t* end, char16_t open,
                        char16_t close) {
  const char16_t* const stop = std::size_t(end - value) > kScanned ? value + kScanned : end;
  int depth = 1;
  for (const char16_t* at = value;; ++at) {
    at = std::find_if(at, stop, [open, close](char16_t c) { return c == close || c == open; });
    if (at == stop) return SIZE_MAX;
    if (*at != close) ++depth;
    else if (--depth == 0) return std::size_t(at - value);
  }
}

ValueAfterWord Bracketed(std::size_t keyLength, const char16_t* marker, const char16_t* end,
                         char16_t open, char16_t close) {
  if (!marker) return {};
  const std::size_t length = ValueLength(marker, end, open, close);
  if (length == SIZE_MAX) return {};
  return {marker - 1 - keyLength, marker, length};
}

// Whether keys[k] ends right before `at`, the unit i of a text, without regard to case: its
// tail (see BracketKeyTable) is compared in one step where the text's units are ASCII.
bool KeyEndsBefore(const std::u16string_view* keys, std::size_t k, const BracketKeyTable& table,
                   const char16_t* at, std::size_t i) {
  const std::u16string_view key = keys[k];
  if (i < key.size()) return false;
  std::size_t rest = key.size();
  if (i >= 4 && (table.asciiTail >> k & 1)) {
    const std::uint64_t units = FourUnits(at - 4) & table.care[k];
    if ((units | table.fold[k]) == table.tail[k]) {
      rest = key.size() > 4 ? key.size() - 4 : 0;
    } else if (!(units & 0xFF80FF80FF80FF80ull)) {
      return false;
    }
  }
  return std::equal(key.begin(), key.begin() + rest, at - key.size(), SameNoCase);
}

}  // namespace

bool GetBracketed(const char16_t* key, const char16_t* text, char16_t* out,
                  std::size_t capacity, char16_t open, char16_t close) {
  if (capacity > 0) out[0] = 0;
  const std::u16string_view keys[] = {key ? key : u""};
  ValueAfterWord found;
  FindBracketedAll(keys, 1, text ? text : std::u16string_view(), open, close, &found);
  if (!found.value) return false;
  if (capacity > 0) {
    const std::size_t n = found.length < capacity ? found.length : capacity - 1;
    std::memcpy(out, found.value, n * sizeof(char16_t));
    out[n] = 0;
  }
  return true;
}

void FindBracketedAll(const std::u16string_view* keys, std::size_t count,
                      const BracketKeyTable& table, std::u16string_view text, char16_t open,
                      char16_t close, ValueAfterWord* found) {
  const char16_t* const begin = text.data();
  const char16_t* const end = begin + text.size();
  const bool plainOpen = open < 0x80 && LowerChar(open) == open && UpperChar(open) == open;
  // The walk below finds open and close characters in one test: they differ in one bit.
  const char16_t spread = open ^ close;
  if (!begin || !plainOpen || !spread || (spread & (spread - 1)) ||
      count > BracketKeyTable::kMostKeys) {
    for (std::size_t k = 0; k < count; ++k)
      found[k] = Bracketed(keys[k].size(), FindMarkerBySearch(keys[k], text, open), end, open,
                           close);
    return;
  }
  // One walk stops only at open and close characters (ASCII signs no other unit lowers to).
  // Markers all have their key's length, so a key's first marker ends at the first open
  // character that the key precedes: there the walk tries only the keys not found yet that may
  // end in the unit before it (an empty key precedes the first one). The value after a marker
  // ends at the close character that brings the count of open characters not closed yet back
  // below what it was after the marker, if that comes within kScanned characters.
  struct Opened {
    int depth;
    unsigned keys;
    const char16_t* value;
  };
  Opened opened[BracketKeyTable::kMostKeys];  // markers whose value has not ended, innermost last
  std::size_t waiting = 0;
  int depth = 0;
  unsigned missing = (1u << count) - 1;
  for (std::size_t k = 0; k < count; ++k) found[k] = {};
  for (const char16_t* at = begin; missing || waiting; ++at) {
    at = FindUnit(at, end, open, spread);
    if (at == end) break;
    if (*at == close) {
      if (waiting && opened[waiting - 1].depth == depth) {
        const Opened& ended = opened[--waiting];
        const std::size_t length = std::size_t(at - ended.value);
        for (unsigned left = ended.keys, k = 0; left && length < kScanned; left >>= 1, ++k)
          if (left & 1) found[k] = {ended.value - 1 - keys[k].size(), ended.value, length};
      }
      if (depth) --depth;
      continue;
    }
    ++depth;
    const std::size_t i = std::size_t(at - begin);
    unsigned tried = missing & (i ? table.endingIn[at[-1] < 0x80 ? at[-1] % 16 : 16] : table.empty);
    unsigned here = 0;
    for (std::size_t k = 0; tried; ++k, tried >>= 1)
      if ((tried & 1) && KeyEndsBefore(keys, k, table, at, i)) here |= 1u << k;
    if (here) {
      missing &= ~here;
      opened[waiting++] = {depth, here, at + 1};
    }
  }
}

char16_t* ToLower(char16_t* s) { return CharLowerW(s); }
char16_t* ToUpper(char16_t* s) { return CharUpperW(s); }
