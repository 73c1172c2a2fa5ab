// The routines that behave differently in pelksw: a GetBracketed without nesting and an
// AppendLog that formats into one buffer first and writes it with one write.
#pragma once
#include <cstdarg>
#include <cstddef>

#include "common/banned.h"

namespace watcher {

// As ::GetBracketed, but the value ends at the first close character after the marker:
// ("#a", "#a[x[y]z]") gives "x[y".
bool GetBracketed(const char16_t* key, const char16_t* text, char16_t* out,
                  std::size_t capacity, char16_t open, char16_t close);

// As ::AppendLog, but the text is formatted into a buffer of 10000 characters (cut at 9999)
// and then written at once. Returns the number of characters written, 0 if the file does not open.
int AppendLog(const char16_t* path, const char16_t* format, ...);
int AppendLogV(const char16_t* path, const char16_t* format, va_list args);

}  // namespace watcher
