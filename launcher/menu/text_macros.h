// Information items: a caption template whose macros show live device values (memory,
// storage, file and folder sizes, battery, date and time).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct MenuItem;

// Makes and adds the KIND_INFO item of an "#info" line (TEXT, SIZEIN and ICON parts).
MenuItem* MakeInfoItem(std::u16string_view line);

// The text between the first "[" after the first key + "[" in text (case-insensitive) and the
// next "]"; empty when any of them is missing.
std::u16string GetSquareBracketed(const std::u16string& key, const std::u16string& text);

// Removes the zeros that end the digits after the last "." and that "." when nothing is left
// after it: "1.50" -> "1.5", "2.00" -> "2", "100" stays.
void TrimZeros(std::u16string& text);

// A byte count in the unit 2^unit (0, 10 or 20) as "%.2f" prints it, after TrimZeros.
std::u16string FormatSize(std::uint32_t bytes, unsigned unit);
