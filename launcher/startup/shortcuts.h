// The two shortcut files that bind hardware buttons to a menu start and a tasks start.
#pragma once

struct ShortcutFile {
  const char16_t* path;
  const char16_t* text;  // the shell's form: a number, "#", the command; no line end
};

extern const ShortcutFile kShortcutFiles[2];

// Deletes and rewrites both files; failures are not reported.
void WriteShortcutFiles();
