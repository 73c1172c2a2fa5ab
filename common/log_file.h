// The write behind both AppendLog variants: one open in append mode, one write, one close.
#pragma once
#include <string>

#include "common/banned.h"

// Appends text to the file (created if missing) in text mode, as UTF-8 with "\n" written as
// "\r\n". False if the file cannot be opened or written.
bool AppendTextToFile(const char16_t* path, const std::u16string& text);
