// The one reset of every area's state.
#include "launcher/startup/launcher_reset.h"

#include "common/text.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_item.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/area_links.h"

void ResetLauncherState() {
  programPath[0] = 0;
  programInstance = nullptr;
  dpiX = dpiY = 96;
  smallIconSize = 16;
  largeIconSize = 32;
  languageModule = imageModule = nullptr;
  instanceEvent = nullptr;
  startupLaunch = restartOnExit = false;
  previousForeground = nullptr;
  windowCreatedCode = 1;
  windowPosX = windowPosY = 0;
  ignoreTasks.Clear();
  keepOpenTasks.Clear();

  mainWindow = topBarWindow = nullptr;
  mainWindowOnTopBar = hiddenWindowMoved = false;
  windowColourInUse = 0;

  currentMenuName.clear();
  lastMenuName.clear();
  folderBase.clear();
  menuBackStack.clear();
  requestedMenus.clear();
  popupAnchor = {0, 0};

  menuItems.clear();
  menuTotalHeight = menuLastItemHeight = menuWidestLabel = 0;
  menuFontDpiY = 96;
  menuFontTextHeight = 0;

  for (std::atomic<pl::HWND>* target : {&relayTargets.statusWindow, &relayTargets.closeButton,
                                        &relayTargets.iconsPanel, &relayTargets.usageWindow})
    *target = nullptr;
  usageListWindow = nullptr;
  usageList = nullptr;
  usageStartEvent = nullptr;
  usageThread = nullptr;
  usageQueue.clear();
  iconCache.entries.clear();
  iconCache.visited.clear();
  iconCache.menuNames.clear();
  iconCache.readyCount = 0;
  iconCache.building = false;
  iconCacheReady = 0;
  controlPanelApplets = ControlPanelApplets{};

  ResetSettings();
  CopyTruncated(mainMenuName, kSettingsText, u"pelkmenu.pkm");
  CopyTruncated(settingsFileName, kSettingsText, u"pelkmenu.pkc");
  LinkAreas();
}
