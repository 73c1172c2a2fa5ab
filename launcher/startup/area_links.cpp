// Which higher area does what a lower one hands up.
#include "launcher/startup/area_links.h"

#include "launcher/commands/command_table.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/item_activation.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/usage/favourites_menu.h"

void LinkAreas() {
  menuFileHooks.insertFavourites = [] { InsertFavourites(); };
  menuFileHooks.insertTasks = [] { BuildTasksMenu(TasksMenuMode::kInsert); };
  menuFileHooks.commandLine = AddCommandLine;
  menuFileHooks.commandName = CommandName;
  menuFileHooks.isSpecialMenu = [](const std::u16string& name) {
    return FindSpecialMenu(name) != nullptr;
  };
  taskMenuHooks.addCommandRow = AddCommandRow;
  menuItemHooks.launchProgram = LaunchProgram;
}
