// Definitions of the launcher's process-wide state (startup/launcher_reset.cpp resets it).
#include "launcher/launcher_state.h"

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

RelayTargets relayTargets;
pl::HWND usageListWindow = nullptr;
UsageList* usageList = nullptr;
pl::HANDLE usageStartEvent = nullptr;
pl::HANDLE usageThread = nullptr;
std::vector<std::u16string> usageQueue;
IconCache iconCache;
std::atomic<int> iconCacheReady{0};
ControlPanelApplets controlPanelApplets;
