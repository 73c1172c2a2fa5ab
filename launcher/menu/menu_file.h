// Menu files (".pkm"): one line at a time into menuItems.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The lines the menu file hands to the areas above it, which fill this at start-up
// (LinkAreas): the inserting lines of the favourites and of the tasks, and a line that begins
// with no line kind, which the command table makes into a command item when it names one. A
// null entry makes nothing of its line.
struct MenuFileHooks {
  void (*insertFavourites)() = nullptr;  // "#INSERTTOP"
  void (*insertTasks)() = nullptr;       // "#INSERTTASKS"
  // Adds the line's command item; false when the line names no command.
  bool (*commandLine)(std::u16string_view line) = nullptr;
  // The command names one by one (null past the last), beside the line kinds, for the nearest
  // word to an unknown line.
  const char16_t* (*commandName)(std::size_t index) = nullptr;
  // True when a sub-menu's name is a special menu's, for the findings on sub-menu lines.
  bool (*isSpecialMenu)(const std::u16string& name) = nullptr;
};
extern MenuFileHooks menuFileHooks;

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
