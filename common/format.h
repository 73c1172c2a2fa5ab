// printf-style formatting of wide strings, the same on every platform.
// Conversions: %s and %S (a char16_t string; null prints "(null)"), %hs (an 8-bit char string),
// %c (a char16_t, passed as int), %d %i %u %x %X (int / unsigned), with l (long / unsigned
// long) and ll (long long) size prefixes, %p (a pointer, as hex), %%. Flags "-" (left align)
// and "0" (zero pad), a width (digits or *), and a precision (digits or *: the most characters
// of a string, the least digits of a number). Anything else is copied as it stands.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

#include "common/banned.h"

// Formats into out (capacity characters, terminator included), cut at capacity - 1; always
// terminates when capacity > 0. Returns the number of characters stored. Null format gives "".
std::size_t FormatText(char16_t* out, std::size_t capacity, const char16_t* format, ...);
std::size_t FormatTextV(char16_t* out, std::size_t capacity, const char16_t* format,
                        va_list args);

// Formats without a limit.
std::u16string FormatString(const char16_t* format, ...);
std::u16string FormatStringV(const char16_t* format, va_list args);
