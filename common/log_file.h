// Appending to a text log: the formatted AppendLog and the one write behind it and the
// watcher's variant (one open in append mode, one write, one close).
#pragma once
#include <string>

#include "common/banned.h"

// Appends text to the file (created if missing) in text mode, as UTF-8 with "\n" written as
// "\r\n". False if the file cannot be opened or written.
bool AppendTextToFile(const char16_t* path, const std::u16string& text);

// Appends the formatted text (formats of FormatText, common/format.h) to the file, opened and
// closed again on every call so that entries survive a crash. Returns the number of characters
// formatted, 0 if the file cannot be opened.
int AppendLog(const char16_t* path, const char16_t* format, ...);
