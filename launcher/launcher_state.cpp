// Definitions of the launcher's process-wide state and the one reset of all of it.
#include "launcher/launcher_state.h"

#include "common/text.h"
#include "launcher/menu/menu_item.h"
#include "launcher/settings/display_settings.h"

char16_t programPath[kPathText];
pl::HMODULE programInstance = nullptr;
int dpiX = 96, dpiY = 96;
int smallIconSize = 16, largeIconSize = 32;
pl::HMODULE languageModule = nullptr;
pl::HMODULE imageModule = nullptr;
pl::HANDLE instanceEvent = nullptr;
bool startupLaunch = false;
bool restartOnExit = false;
pl::HWND previousForeground = nullptr;
int windowCreatedCode = 1;
int windowPosX = 0, windowPosY = 0;
StringList ignoreTasks;
StringList keepOpenTasks;

pl::HWND mainWindow = nullptr;
pl::HWND topBarWindow = nullptr;
bool mainWindowOnTopBar = false;
bool hiddenWindowMoved = false;
pl::COLORREF windowColourInUse = 0;

std::u16string currentMenuName;
std::u16string lastMenuName;
std::u16string folderBase;
std::vector<std::u16string> menuBackStack;
std::deque<std::u16string> requestedMenus;
pl::POINT popupAnchor{0, 0};

std::vector<std::unique_ptr<MenuItem>> menuItems;
std::int32_t menuTotalHeight = 0;
std::int32_t menuLastItemHeight = 0;
std::int32_t menuWidestLabel = 0;
int menuFontDpiY = 96;
int menuFontTextHeight = 0;

RelayTargets relayTargets;
pl::HWND usageListWindow = nullptr;
UsageList* usageList = nullptr;
pl::HANDLE usageStartEvent = nullptr;
pl::HANDLE usageThread = nullptr;
std::vector<std::u16string> usageQueue;
IconCache iconCache;
std::atomic<int> iconCacheReady{0};
ControlPanelApplets controlPanelApplets;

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
}
