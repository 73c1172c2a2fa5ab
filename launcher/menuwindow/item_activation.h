// What picking a popup entry does, by the item's kind, and the handler of program items.
#pragma once
#include <string>

#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/menu_view.h"
#include "platform/types.h"

// Handler of program items: starts target with parameters through the shell, after turning the
// screen when the item's command text asks for it.
int LaunchProgram(MenuItem& item);

// Acts on a picked item; shownName is the menu the popup showed.
void ActivateItem(MenuView& view, MenuItem& item, const std::u16string& shownName);

// True when activating the item opens another menu (a display-mode run then goes on).
bool OpensAnotherMenu(const MenuItem& item);
