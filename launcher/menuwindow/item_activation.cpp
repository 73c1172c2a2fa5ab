// Activation of picked items. Sub-menus, folders and "#BACK" only request their menu, so the
// next popup is built after the current cycle has ended.
#include "launcher/menuwindow/item_activation.h"

#include "common/files.h"
#include "common/programs.h"
#include "common/strings.h"
#include "launcher/commands/command_table.h"
#include "launcher/commands/system_commands.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/menu_requests.h"
#include "launcher/menu/folder_menu.h"
#include "launcher/menu/menu_text.h"
#include "launcher/menuwindow/menu_view.h"
#include "launcher/settings/settings_file.h"
#include "launcher/usage/usage_window.h"
#include "platform/sync.h"
#include "platform/window.h"

namespace {

// Hands the item's command text to the usage list.
void CountUsage(const MenuItem& item) {
  if (item.usageFlag == 1) QueueUsageCount(item.commandText);
}

}  // namespace

bool OpensAnotherMenu(const MenuItem& item) {
  return item.kind == KIND_BACK || item.kind == KIND_SUBMENU || item.kind == KIND_FOLDER ||
         SpecialMenuName(item) != nullptr;
}

void ActivateItem(MenuView& view, MenuItem& item, const std::u16string& shownName) {
  switch (item.kind) {
    case KIND_COMMAND:
    case KIND_PROGRAM:
      if (const char16_t* special = SpecialMenuName(item)) {
        RequestMenu(special);
      } else {
        CountUsage(item);
        if (item.handler) item.handler(item);
      }
      break;
    case KIND_TASK:
    case KIND_NEW_DOCUMENT:
      if (item.handler) item.handler(item);
      break;
    case KIND_SUBMENU:
      view.folderDepth = 0;
      folderBase.clear();
      lastMenuName = item.target;
      if (GetPathKind(shownName.c_str()) != PATH_FOLDER && item.noHistory != 1)
        menuBackStack.push_back(shownName);
      RequestMenu(item.target);
      break;
    case KIND_FOLDER:
      if (view.folderDepth < 1) folderBase = ParentFolder(item.target);
      ++view.folderDepth;
      RequestMenu(item.target);
      break;
    case KIND_BACK:
      folderBase.clear();
      if (!menuBackStack.empty()) {
        lastMenuName = menuBackStack.back();
        menuBackStack.pop_back();
        RequestMenu(lastMenuName);
      }
      break;
    default:
      break;
  }
}

int LaunchProgram(MenuItem& item) {
  const std::u16string angle = Bracketed(u"RotateBeforeStart", item.commandText);
  if (!angle.empty()) SetScreenOrientation(ReadSettingsNumber(angle.c_str()));
  ShellStart(item.target.c_str(), item.parameters.c_str(), kLauncherShellMask);
  return 0;
}
