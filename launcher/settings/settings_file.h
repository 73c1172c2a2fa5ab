// Reading a settings file (".pkc") into displaySettings and mainMenuName.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/types.h"

// Nesting bound of "#INCLUDE": the top file is depth 0 and files up to this depth are read;
// an include that would go deeper is skipped. An include of a file that is already being read
// (the file itself, or one that includes it) is skipped too, so a file is read once per chain.
constexpr int kMaxIncludeDepth = 8;

// Reads the settings file `fileName` (null: "pelkmenu.pkc" in the program folder). A name that
// is not an existing file is looked up in the program folder; a file that cannot be found or
// opened changes nothing. Lines only overwrite fields; nothing is reset here.
void LoadSettings(const char16_t* fileName);

// While findings are wanted, the hook runs after each line that matched a keyword, with
// CurrentPlace() at that line (the checker sees which settings each line changed). Null: none.
using SettingsLineHook = void (*)(std::u16string_view line);
void SetSettingsLineHook(SettingsLineHook hook);

// How settings values read, for other directive files that take the same values (the colour
// lines of menu files):
// a signed decimal number: leading blanks and tabs skipped, optional sign, digits up to the
// first non-digit; no digits give 0; values beyond 32 bits are held at the nearest limit.
std::int32_t ReadSettingsNumber(const char16_t* text);
// "r,g,b" (also "r g b", "r;g;b") from the first 80 characters of value: the first three tokens
// between ",", ";" and blanks, each cut to 8 bits, a missing one 0; 0x00BBGGRR. A value that is
// not three numbers up to 255 is reported.
pl::COLORREF ReadSettingsColour(const char16_t* value);
