// Asking the main window to show a menu by name once the current message is done. The names
// wait in the launcher's own queue (requestedMenus) and MSG_SHOW_MENU only announces one, so a
// MSG_SHOW_MENU that another program posts finds nothing of its own to show. Main thread only.
#pragma once
#include <string>

// Queues the name and posts MSG_SHOW_MENU (0, 0) to the main window; a post that fails takes
// the name back out.
void RequestMenu(const std::u16string& name);

// On MSG_SHOW_MENU: takes the oldest waiting name; false when none waits.
bool TakeRequestedMenu(std::u16string* name);
