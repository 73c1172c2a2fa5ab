// Show requests: a tap on the hot spot, a tray icon's menu code, and what a menu name asks for
// (a shell target, a menu or a command string).
#pragma once
#include "launcher/menuwindow/menu_view.h"
#include "platform/types.h"

// A tap on the hot spot at a client point: tap-and-hold or plain tap.
void OnHotSpotTap(MenuView& view, pl::POINT client);
// MSG_TRAY_NOTIFY: shows the menu of a code when lParam is 513 and no menu is open.
void OnTrayNotify(MenuView& view, pl::WPARAM code, pl::LPARAM lParam);

// Acts on currentMenuName: opens a shell target, shows a menu or runs a command string.
void DispatchMenuName(MenuView& view);
