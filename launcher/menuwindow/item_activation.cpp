// Dispatch of menu names and activation of picked items. Sub-menus, folders and "#BACK" only
// post MSG_SHOW_MENU, so the next popup is built after the current cycle has ended.
#include "launcher/menuwindow/item_activation.h"

#include <new>

#include "common/files.h"
#include "common/strings.h"
#include "launcher/commands/command_table.h"
#include "launcher/commands/system_commands.h"
#include "launcher/menu/folder_menu.h"
#include "launcher/menu/menu_text.h"
#include "launcher/menu/menu_state.h"
#include "launcher/menuwindow/main_window.h"
#include "launcher/menuwindow/menu_view.h"
#include "launcher/settings/settings_file.h"
#include "platform/shell.h"
#include "platform/sync.h"
#include "platform/window.h"

namespace {

constexpr std::size_t kNameText = 260;

const char16_t* const kSpecialMenuNames[] = {u"#tasks", u"#closetasks", u"#top",
                                             u"#controlpanel", u"#viewclog"};

bool NamesSpecialMenu(const std::u16string& name) {
  for (const char16_t* special : kSpecialMenuNames)
    if (FindNoCase(name.c_str(), special)) return true;
  return false;
}

// ShellExecuteEx with every other field 0; the process handle is not needed.
void ShellStart(const std::u16string& file, const std::u16string& parameters) {
  pl::SHELLEXECUTEINFOW info{};
  info.cbSize = 60;
  info.fMask = pl::SEE_MASK_NOCLOSEPROCESS | pl::SEE_MASK_FLAG_NO_UI;
  info.lpFile = file.c_str();
  info.lpParameters = parameters.c_str();
  if (pl::ShellExecuteExW(&info) && info.hProcess) pl::CloseHandle(info.hProcess);
}

// Posts a copy of the item's command text to the usage list, which then owns it.
void CountUsage(const MenuItem& item) {
  if (!usageListWindow || item.usageFlag != 1) return;
  char16_t* copy = new (std::nothrow) char16_t[item.commandText.size() + 1];
  if (!copy) return;
  item.commandText.copy(copy, item.commandText.size());
  copy[item.commandText.size()] = 0;
  if (!pl::PostMessageW(usageListWindow, MSG_USAGE_COUNT, reinterpret_cast<pl::WPARAM>(copy), 0))
    delete[] copy;
}

void PostShowMenu(const MenuView& view, const char16_t* name) {
  pl::PostMessageW(view.window, MSG_SHOW_MENU, reinterpret_cast<pl::WPARAM>(name), 0);
}

std::u16string backBuffer;  // the name the last "#BACK" took from the back stack

}  // namespace

void DispatchMenuName(MenuView& view) {
  if (FindNoCase(currentMenuName.c_str(), u"OPEN:")) {
    OpenShellTarget(view.window, currentMenuName);
  } else if (currentMenuName.empty() || currentMenuName[0] != u'#' ||
             NamesSpecialMenu(currentMenuName)) {
    ShowMenu(view, currentMenuName);
  } else {
    RunCommandString(currentMenuName);
  }
}

void OpenShellTarget(pl::HWND, const std::u16string& text) {
  const char16_t* open = FindNoCase(text.c_str(), u"OPEN:");
  if (!open) return;
  std::u16string target = std::u16string(open + 5).substr(0, kNameText - 1);
  std::u16string parameters;
  std::size_t slash = target.find(u'/');
  if (slash != std::u16string::npos) {
    parameters = target.substr(slash + 1);
    target.resize(slash);
    while (!target.empty() && target.back() == u' ') target.pop_back();
  }
  ShellStart(target, parameters);
}

bool OpensAnotherMenu(const MenuItem& item) {
  return item.kind == KIND_BACK || item.kind == KIND_SUBMENU || item.kind == KIND_FOLDER ||
         SpecialMenuName(item.handler) != nullptr;
}

void ActivateItem(MenuView& view, MenuItem& item, const std::u16string& shownName) {
  switch (item.kind) {
    case KIND_COMMAND:
    case KIND_PROGRAM:
      if (const char16_t* special = SpecialMenuName(item.handler)) {
        PostShowMenu(view, special);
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
      PostShowMenu(view, item.target.c_str());
      break;
    case KIND_FOLDER:
      if (view.folderDepth < 1) folderBase = ParentFolder(item.target);
      ++view.folderDepth;
      PostShowMenu(view, item.target.c_str());
      break;
    case KIND_BACK:
      folderBase.clear();
      if (!menuBackStack.empty()) {
        backBuffer = menuBackStack.back();
        lastMenuName = backBuffer;
        menuBackStack.pop_back();
        PostShowMenu(view, backBuffer.c_str());
      }
      break;
    default:
      break;
  }
}

int LaunchProgram(MenuItem& item) {
  const std::u16string angle = Bracketed(u"RotateBeforeStart", item.commandText);
  if (!angle.empty()) SetScreenOrientation(ReadSettingsNumber(angle.c_str()));
  ShellStart(item.target, item.parameters);
  return 0;
}
