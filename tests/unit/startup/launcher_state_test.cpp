// ResetLauncherState gives every fixture the state a new process starts with: a test that
// changed the state leaves nothing behind for the next one.
#include <cstring>

#include "launcher/launcher_state.h"
#include "launcher/menu/menu_item.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/window.h"
#include "tests/unit/world_test.h"

namespace {

using LauncherState = WorldTest;

TEST_F(LauncherState, ResetUndoesEveryChange) {
  ResetSettings();
  const DisplaySettings defaults = displaySettings;

  dpiX = dpiY = 192;
  restartOnExit = startupLaunch = true;
  languageModule = imageModule = reinterpret_cast<pl::HMODULE>(std::uintptr_t(0x419));
  ignoreTasks.AddCopy(u"x");
  mainWindow = fake::AddWindow(u"PelkMenu", u"", {0, 0, 8, 8}, 1);
  hiddenWindowMoved = true;
  currentMenuName = lastMenuName = folderBase = u"\\m.pkm";
  menuBackStack.push_back(u"\\a.pkm");
  requestedMenus.push_back(u"\\b.pkm");
  popupAnchor = {99999, 99999};
  AddItem(NewItem(KIND_PROGRAM));
  menuWidestLabel = menuTotalHeight = 50;
  SetMenuFontMetrics(192, 24);
  relayTargets.iconsPanel = mainWindow;
  usageListWindow = mainWindow;
  displaySettings.menuFontSize = 99;
  mainMenuName[0] = 0;

  ResetLauncherState();
  EXPECT_EQ(dpiX, 96);
  EXPECT_EQ(dpiY, 96);
  EXPECT_FALSE(restartOnExit || startupLaunch || hiddenWindowMoved);
  EXPECT_EQ(languageModule, nullptr);
  EXPECT_EQ(imageModule, nullptr);
  EXPECT_EQ(ignoreTasks.count, 0u);
  EXPECT_EQ(mainWindow, nullptr);
  EXPECT_TRUE(currentMenuName.empty() && lastMenuName.empty() && folderBase.empty());
  EXPECT_TRUE(menuBackStack.empty());
  EXPECT_TRUE(requestedMenus.empty());
  EXPECT_EQ(popupAnchor.x, 0);
  EXPECT_TRUE(menuItems.empty());
  EXPECT_EQ(menuWidestLabel, 0);
  EXPECT_EQ(menuTotalHeight, 0);
  EXPECT_EQ(menuFontDpiY, 96);
  EXPECT_EQ(menuFontTextHeight, 0);
  EXPECT_EQ(relayTargets.iconsPanel.load(), nullptr);
  EXPECT_EQ(usageListWindow, nullptr);
  EXPECT_EQ(std::memcmp(&displaySettings, &defaults, sizeof defaults), 0);
  EXPECT_EQ(std::u16string(mainMenuName), u"pelkmenu.pkm");
}

}  // namespace
