// Byte lines of a file and their strict UTF-8 reading, for files that must be read line by line
// whatever a line holds: a damaged line (a zero byte, a stray byte, a cut sequence) is found on
// its own and can spoil only itself.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The lines of bytes, without their ends: a line ends at "\n", "\r\n" or a lone "\r". A last
// line without an end counts; nothing follows a final end.
std::vector<std::string_view> SplitByteLines(std::string_view bytes);

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) as UTF-16 into out;
// false, with out unspecified, when the bytes are not valid UTF-8.
bool DecodeUtf8Strict(std::string_view bytes, std::u16string& out);
