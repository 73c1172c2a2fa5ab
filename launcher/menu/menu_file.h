// Menu files (".pkm"): one line at a time into menuItems.
#pragma once
#include <string>

// Empties menuItems and fills it from the named menu file: no name (nullptr) is "pelkmenu.pkm"
// in the program folder, a name that is no existing file is looked up there. Returns the number
// of items; a missing or unreadable file gives an empty menu.
int LoadMenuFile(const char16_t* name);

// Where LoadMenuFile looks for the menu file `name` (as above): true and its path when the name
// leads to a file (no name always gives the default path).
bool LocateMenuFile(const char16_t* name, char16_t (&path)[260]);

// Appends what one menu line makes (zero or more items, or a change of a menu colour) to
// menuItems without emptying it. Returns the number of items in menuItems afterwards.
int ParseMenuLine(const std::u16string& line);

// Replaces "#STARTMENU" and "#PROGRAMS" in a folder path by the shell's folders.
void ReplaceSpecialFolders(std::u16string& path);
