// The launcher's process-wide state, below every area: what start-up prepares, the main
// window's handle and placement, where the menus are in their navigation, and the windows the
// areas hand each other. An area that adds a process-wide value declares it here and resets it
// in ResetLauncherState (startup/launcher_reset.h).
#pragma once
#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/string_list.h"
#include "platform/types.h"

constexpr int kPathText = 260;

// Start-up.
extern char16_t programPath[kPathText];  // the program's own file
extern pl::HMODULE programInstance;      // the module instance handed to the entry
extern int dpiX, dpiY;                   // logical pixels per inch of the screen
extern int smallIconSize, largeIconSize;
extern pl::HMODULE languageModule;       // strings are looked up here first
extern pl::HMODULE imageModule;          // pictures of the command items
extern pl::HANDLE instanceEvent;         // held from the instance check until shutdown
extern bool startupLaunch;               // "#STARTUP": started with the device
extern bool restartOnExit;               // set by the restart message
extern pl::HWND previousForeground;      // the foreground window when the process started
extern int windowCreatedCode;            // shell event code of a new top-level window
extern int windowPosX, windowPosY;       // computed position of the main window
extern StringList ignoreTasks;           // lines of ignoreTasksFile
extern StringList keepOpenTasks;         // lines of notCloseTasksFile

// The main window ("PelkMenu").
extern pl::HWND mainWindow;               // null until created
extern pl::HWND topBarWindow;             // the top bar found when the window was placed
extern bool mainWindowOnTopBar;           // created as a child of the top bar
extern bool hiddenWindowMoved;            // the hidden window was moved onto the top bar
extern pl::COLORREF windowColourInUse;    // wnColor, or bcColor for a hidden window

// Where the menus are: the menu to show next, the one shown last, the folder that folder menus
// were entered from, and the menus a "#BACK" item returns to.
extern std::u16string currentMenuName;
extern std::u16string lastMenuName;
extern std::u16string folderBase;                  // empty outside folder menus
extern std::vector<std::u16string> menuBackStack;  // last entry = the menu "#BACK" opens
// Menus asked for with MSG_SHOW_MENU, oldest first (see menu_requests.h).
extern std::deque<std::u16string> requestedMenus;
// 0 or 99999 per axis (the right or bottom screen edge); 9999 when set from popupCorner.
extern pl::POINT popupAnchor;

// The windows the supervision relays to. Each owner stores its window's handle here when it is
// created and clears it when it is destroyed; a null entry is skipped.
struct RelayTargets {
  std::atomic<pl::HWND> statusWindow{nullptr};  // "PelkMBatt"
  std::atomic<pl::HWND> closeButton{nullptr};   // "PelkMClose"
  std::atomic<pl::HWND> iconsPanel{nullptr};    // "PelkMIcons"
  std::atomic<pl::HWND> usageWindow{nullptr};   // "PelkMSmart"
};
extern RelayTargets relayTargets;
// The usage-list window while it exists; the counts of picked items go there.
extern pl::HWND usageListWindow;
// The usage list while its thread runs, read only under the usage lock (launcher/usage), and
// the thread's start-up event, signalled once the usage window exists, and the thread itself,
// waited for at the end.
struct UsageList;
extern UsageList* usageList;
extern pl::HANDLE usageStartEvent;
extern pl::HANDLE usageThread;
// Picked items' command texts waiting for the usage thread, oldest first, under the usage lock.
extern std::vector<std::u16string> usageQueue;

// The icon cache (launcher/menu/icon_cache.h): the shell's small icons of the programs and
// folders the directly opened menus name. Its worker writes entries, visited and readyCount,
// then iconCacheReady last; drawing reads entries only once iconCacheReady is non-zero.
struct CachedIcon {
  pl::HICON icon;  // owned by the cache
  std::uint32_t key;
};
struct IconCache {
  std::vector<CachedIcon> entries;
  std::vector<std::uint32_t> visited;     // menu files entered through "#CFG" lines
  std::vector<std::u16string> menuNames;  // where the build starts
  std::atomic<int> readyCount{0};         // 0 while building or empty; then the entries
  std::atomic<bool> building{false};      // from the worker's start to its end
};
extern IconCache iconCache;
extern std::atomic<int> iconCacheReady;

// The control panel applets (launcher/menu/control_panel.h), loaded once per run.
struct AppletEntry {
  std::u16string name;
  pl::HBITMAP smallBitmap = nullptr;  // owned by the entry
  std::u16string file;                // the library's name in the Windows folder
  std::int32_t index = 0;             // the applet's number in its library
};
struct ControlPanelApplets {
  std::vector<AppletEntry> entries;  // sorted by name without regard to case
  int loadedCount = 0;               // non-zero once loaded
  int smallSide = 16;
  int largeSide = 32;
  pl::COLORREF background = 0x01FE01;
  pl::HWND owner = nullptr;
};
extern ControlPanelApplets controlPanelApplets;
