// What a show request names (a shell target, a menu or a command string) and what picking a
// popup entry does, by the item's kind. LaunchProgram, the handler of program items declared
// with the menu items, is defined here.
#pragma once
#include <string>

#include "launcher/menu/menu_item.h"
#include "platform/types.h"

struct MenuView;

// Acts on currentMenuName: opens a shell target, shows a menu or runs a command string.
void DispatchMenuName(MenuView& view);

// Starts the target after "OPEN:" in text; the text after its first "/" is the parameters.
void OpenShellTarget(pl::HWND window, const std::u16string& text);

// Acts on a picked item; shownName is the menu the popup showed.
void ActivateItem(MenuView& view, MenuItem& item, const std::u16string& shownName);

// True when activating the item opens another menu (a display-mode run then goes on).
bool OpensAnotherMenu(const MenuItem& item);
