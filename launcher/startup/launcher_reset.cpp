// The one reset of every area's state: each record is put back to its defaults.
#include "launcher/startup/launcher_reset.h"

#include "common/text.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/control_panel.h"
#include "launcher/menu/icon_cache.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/area_links.h"
#include "launcher/startup/pelkmenu_main.h"
#include "launcher/tasks/task_tests.h"
#include "launcher/usage/usage_window.h"

void ResetLauncherState() {
  RenewRecord(launcherState);
  startupState = StartupState{};
  mainWindowState = MainWindowState{};
  // The task lists own their strings but free them only on Clear.
  ignoreTasks.Clear();
  keepOpenTasks.Clear();
  taskListsState = TaskListsState{};
  menuListState = MenuListState{};
  usageThreadState = UsageThreadState{};
  RenewRecord(iconCache);
  controlPanelApplets = ControlPanelApplets{};

  ResetSettings();
  CopyTruncated(mainMenuName, kSettingsText, u"pelkmenu.pkm");
  CopyTruncated(settingsFileName, kSettingsText, u"pelkmenu.pkc");
  LinkAreas();
}
