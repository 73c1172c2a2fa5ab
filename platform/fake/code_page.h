// Test set-up of the fake system code page: a single-byte page, Windows-1252 until a test sets
// another. Converting logs nothing: it is not an effect.
#pragma once
#include <string>

namespace fake {

// The characters of the bytes 0x80..0xFF of the system's ANSI code page (128 of them; bytes
// below 0x80 are ASCII).
void SetAnsiCodePage(const std::u16string& highHalf);

}  // namespace fake
