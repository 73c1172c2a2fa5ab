// The queue of menu names behind MSG_SHOW_MENU.
#include "launcher/menu_requests.h"

#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "platform/window.h"

void RequestMenu(const std::u16string& name) {
  requestedMenus.push_back(name);
  if (!mainWindow || !pl::PostMessageW(mainWindow, MSG_SHOW_MENU, 0, 0))
    requestedMenus.pop_back();
}

bool TakeRequestedMenu(std::u16string* name) {
  if (requestedMenus.empty()) return false;
  *name = std::move(requestedMenus.front());
  requestedMenus.pop_front();
  return true;
}
