// Text helpers of the menu model: bracketed values of menu lines and replacing within the
// 260-character texts that menu lines and captions are held in.
#pragma once
#include <cstddef>
#include <string>

constexpr std::size_t kMenuText = 260;  // capacity of a line, a value, a caption

// The KEY(value) part of a line (key found anywhere, without regard to case); "" when absent.
std::u16string Bracketed(const char16_t* key, const std::u16string& line);

// Replaces every occurrence of find (without regard to case) by replacement, scanning forward
// so that a replacement holding find is never replaced again. A replacement that would make the
// text longer than kMenuText - 1 characters is not made, and replacing stops there.
void ReplaceEvery(std::u16string& text, const char16_t* find, const std::u16string& replacement);

// A file name as menus show it: cut at its last "." when hideExtensions is on.
std::u16string ShownFileName(const std::u16string& name);
