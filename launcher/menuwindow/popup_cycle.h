// ShowMenu: the popup cycle for one menu name.
#pragma once
#include <string>

#include "launcher/menuwindow/menu_view.h"

// Fills menuItems from the named source, pages a menu taller than the screen, builds the
// owner-drawn popup, places and tracks it, and hands the choice to item activation.
void ShowMenu(MenuView& view, const std::u16string& name);
