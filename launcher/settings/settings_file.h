// Reading a settings file (".pkc") into displaySettings and mainMenuName.
#pragma once

// Nesting bound of "#INCLUDE": the top file is depth 0 and files up to this depth are read;
// an include that would go deeper is skipped, which also ends a file that includes itself.
constexpr int kMaxIncludeDepth = 8;

// Reads the settings file `fileName` (null: "pelkmenu.pkc" in the program folder). A name that
// is not an existing file is looked up in the program folder; a file that cannot be found or
// opened changes nothing. Lines only overwrite fields; nothing is reset here.
void LoadSettings(const char16_t* fileName);
