// The process-wide navigation state of the menus (see menu_state.h).
#include "launcher/menu/menu_state.h"

std::u16string currentMenuName;
std::u16string lastMenuName;
std::u16string folderBase;
std::vector<std::u16string> menuBackStack;
