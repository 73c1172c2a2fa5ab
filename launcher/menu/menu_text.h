// Text helpers of the menu model: bracketed values of menu lines and replacing within the
// 260-character texts that menu lines and captions are held in.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "common/strings.h"

constexpr std::size_t kMenuText = 260;  // capacity of a line, a value, a caption

// The KEY(value) part of a line (key found anywhere, without regard to case); "" when absent.
std::u16string Bracketed(const char16_t* key, const std::u16string& line);

// A found value into text, cut to kMenuText - 1 characters; "" when none was found.
inline void AssignBracketed(std::u16string& text, const ValueAfterWord& found) {
  if (!found.value) text.clear();
  else text = std::u16string(found.value, found.length < kMenuText ? found.length : kMenuText - 1);
}

// Bracketed of several keys with one walk over the line, each value straight into its text:
// the k-th text becomes Bracketed(keys[k], line).
template <std::size_t N, class... Texts>
void BracketedAll(const BracketKeys<N>& keys, std::u16string_view line, Texts&... texts) {
  static_assert(sizeof...(Texts) == N, "one text for each key");
  ValueAfterWord found[N];
  FindBracketedAll(keys, line, u'(', u')', found);
  const ValueAfterWord* next = found;
  (AssignBracketed(texts, *next++), ...);
}

// Replaces every occurrence of find (without regard to case) by replacement, scanning forward
// so that a replacement holding find is never replaced again. A replacement that would make the
// text longer than kMenuText - 1 characters is not made, and replacing stops there.
void ReplaceEvery(std::u16string& text, const SearchWord& find,
                  const std::u16string& replacement);

// A file name as menus show it: cut at its last "." when hideExtensions is on.
std::u16string ShownFileName(std::u16string_view name);
