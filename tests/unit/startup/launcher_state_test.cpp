// ResetLauncherState gives every fixture the state a new process starts with: each area's
// record back to its defaults and the areas linked again, so that a test that changed the state
// leaves nothing behind for the next one.
#include <cstring>
#include <functional>

#include "launcher/launcher_state.h"
#include "launcher/menu/control_panel.h"
#include "launcher/menu/icon_cache.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "launcher/startup/pelkmenu_main.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/tasks/task_tests.h"
#include "launcher/usage/usage_window.h"
#include "platform/fake/window.h"
#include "tests/unit/world_test.h"

namespace {

using LauncherState = WorldTest;

// One row per record: a change to it and whether it is at its defaults again. A record that
// the reset leaves out keeps its change.
struct RecordCase {
  const char* record;
  std::function<void()> change;
  std::function<bool()> atDefaults;
};

const pl::HWND kSomeWindow = reinterpret_cast<pl::HWND>(std::uintptr_t(0x77));
const auto kSomeModule = reinterpret_cast<pl::HMODULE>(std::uintptr_t(0x419));

std::vector<RecordCase> Records() {
  return {
      {"launcherState",
       [] {
         dpiX = dpiY = 192;
         restartOnExit = true;
         languageModule = imageModule = kSomeModule;
         mainWindow = kSomeWindow;
         lastMenuName = folderBase = u"\\m.pkm";
         menuBackStack.push_back(u"\\a.pkm");
         requestedMenus.push_back(u"\\b.pkm");
         popupAnchor = {99999, 99999};
         relayTargets.iconsPanel = kSomeWindow;
         usageListWindow = kSomeWindow;
       },
       [] {
         return dpiX == 96 && dpiY == 96 && !restartOnExit && !languageModule && !imageModule &&
                !mainWindow && lastMenuName.empty() && folderBase.empty() &&
                menuBackStack.empty() && requestedMenus.empty() && popupAnchor.x == 0 &&
                popupAnchor.y == 0 && !relayTargets.iconsPanel.load() && !usageListWindow;
       }},
      {"startupState",
       [] {
         programPath[0] = u'x';
         smallIconSize = largeIconSize = 64;
         startupLaunch = true;
         previousForeground = kSomeWindow;
       },
       [] {
         return programPath[0] == 0 && smallIconSize == 16 && largeIconSize == 32 &&
                !startupLaunch && !previousForeground;
       }},
      {"mainWindowState",
       [] {
         topBarWindow = kSomeWindow;
         mainWindowOnTopBar = hiddenWindowMoved = true;
         windowPosX = 5;
         currentMenuName = u"\\m.pkm";
       },
       [] {
         return !topBarWindow && !mainWindowOnTopBar && !hiddenWindowMoved && windowPosX == 0 &&
                currentMenuName.empty();
       }},
      {"taskListsState", [] { ignoreTasks.AddCopy(u"x"), keepOpenTasks.AddCopy(u"y"); },
       [] { return ignoreTasks.count == 0 && keepOpenTasks.count == 0; }},
      {"menuListState",
       [] {
         AddItem(NewItem(KIND_PROGRAM));
         menuWidestLabel = menuTotalHeight = 50;
         SetMenuFontMetrics(192, 24);
       },
       [] {
         return menuItems.empty() && menuWidestLabel == 0 && menuTotalHeight == 0 &&
                menuFontDpiY == 96 && menuFontTextHeight == 0;
       }},
      {"usageThreadState", [] { usageThreadState.queue.push_back(u"#CMD x"); },
       [] { return usageThreadState.queue.empty() && !usageThreadState.list; }},
      {"iconCache",
       [] {
         iconCache.menuNames.push_back(u"m.pkm");
         iconCache.ready = 3;
       },
       [] { return iconCache.menuNames.empty() && iconCache.ready == 0; }},
      {"controlPanelApplets", [] { controlPanelApplets.loadedCount = 2; },
       [] { return controlPanelApplets.loadedCount == 0 && controlPanelApplets.smallSide == 16; }},
  };
}

TEST_F(LauncherState, ResetPutsEveryRecordBackToItsDefaults) {
  for (const RecordCase& row : Records()) {
    row.change();
    EXPECT_FALSE(row.atDefaults()) << row.record << ": the change did not take";
  }
  ResetLauncherState();
  for (const RecordCase& row : Records()) EXPECT_TRUE(row.atDefaults()) << row.record;
}

TEST_F(LauncherState, ResetPutsTheSettingsBack) {
  ResetSettings();
  const DisplaySettings defaults = displaySettings;
  displaySettings.menuFontSize = 99;
  mainMenuName[0] = 0;

  ResetLauncherState();
  EXPECT_EQ(std::memcmp(&displaySettings, &defaults, sizeof defaults), 0);
  EXPECT_EQ(std::u16string(mainMenuName), u"pelkmenu.pkm");
}

// The lower areas get the higher ones' work back: a menu line naming a command makes its item
// again, the tasks menu its command rows, a program item its handler.
TEST_F(LauncherState, ResetLinksTheAreasAgain) {
  menuFileHooks = MenuFileHooks{};
  taskMenuHooks = TaskMenuHooks{};
  menuItemHooks = MenuItemHooks{};

  ResetLauncherState();
  EXPECT_EQ(ParseMenuLine(u"#SEPARATOR"), 1);
  EXPECT_EQ(ParseMenuLine(u"#TODAY #NAME(Today)"), 2);
  EXPECT_EQ(menuItems.back()->kind, KIND_COMMAND);
  EXPECT_NE(taskMenuHooks.addCommandRow, nullptr);
  ASSERT_TRUE(NewProgramItem());
  EXPECT_NE(NewProgramItem()->handler, nullptr);
}

}  // namespace
