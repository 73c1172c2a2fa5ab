// Where the menus are in their navigation: the menu to show next, the one shown last, the
// folder that folder menus were entered from, and the menus a "#BACK" item returns to.
#pragma once
#include <string>
#include <vector>

extern std::u16string currentMenuName;
extern std::u16string lastMenuName;
extern std::u16string folderBase;  // empty outside folder menus
extern std::vector<std::u16string> menuBackStack;  // last entry = the menu "#BACK" opens
