// The launcher's state that several areas read, below every area: what start-up prepares, the
// main window's handle, where the menus are in their navigation, and the windows the areas hand
// each other. One record with its defaults; each area keeps its own state in a record of its
// own, and ResetLauncherState (startup/launcher_reset.h) puts every record back.
#pragma once
#include <atomic>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/types.h"

constexpr int kPathText = 260;

// The windows the supervision relays to. Each owner stores its window's handle here when it is
// created and clears it when it is destroyed; a null entry is skipped.
struct RelayTargets {
  std::atomic<pl::HWND> statusWindow{nullptr};  // "PelkMBatt"
  std::atomic<pl::HWND> closeButton{nullptr};   // "PelkMClose"
  std::atomic<pl::HWND> iconsPanel{nullptr};    // "PelkMIcons"
  std::atomic<pl::HWND> usageWindow{nullptr};   // "PelkMSmart"
};

struct LauncherState {
  // What start-up prepares for every area.
  pl::HMODULE programInstance = nullptr;  // the module instance handed to the entry
  int dpiX = 96, dpiY = 96;               // logical pixels per inch of the screen
  pl::HMODULE languageModule = nullptr;   // strings are looked up here first
  pl::HMODULE imageModule = nullptr;      // pictures of the command items
  bool restartOnExit = false;             // set by the restart message
  int windowCreatedCode = 1;              // shell event code of a new top-level window

  pl::HWND mainWindow = nullptr;  // "PelkMenu", null until created

  // Where the menus are: the one shown last, the folder that folder menus were entered from,
  // and the menus a "#BACK" item returns to.
  std::u16string lastMenuName;
  std::u16string folderBase;                  // empty outside folder menus
  std::vector<std::u16string> menuBackStack;  // last entry = the menu "#BACK" opens
  // Menus asked for with MSG_SHOW_MENU, oldest first (see menu_requests.h).
  std::deque<std::u16string> requestedMenus;
  // 0 or 99999 per axis (the right or bottom screen edge); 9999 when set from popupCorner.
  pl::POINT popupAnchor{0, 0};

  RelayTargets relayTargets;
  // The usage-list window while it exists; the counts of picked items go there.
  pl::HWND usageListWindow = nullptr;
};
extern LauncherState launcherState;

// The fields under their own names, as the areas read and write them (constant references:
// the compiler reaches the field directly).
inline constexpr pl::HMODULE& programInstance = launcherState.programInstance;
inline constexpr int& dpiX = launcherState.dpiX;
inline constexpr int& dpiY = launcherState.dpiY;
inline constexpr pl::HMODULE& languageModule = launcherState.languageModule;
inline constexpr pl::HMODULE& imageModule = launcherState.imageModule;
inline constexpr bool& restartOnExit = launcherState.restartOnExit;
inline constexpr int& windowCreatedCode = launcherState.windowCreatedCode;
inline constexpr pl::HWND& mainWindow = launcherState.mainWindow;
inline constexpr std::u16string& lastMenuName = launcherState.lastMenuName;
inline constexpr std::u16string& folderBase = launcherState.folderBase;
inline constexpr std::vector<std::u16string>& menuBackStack = launcherState.menuBackStack;
inline constexpr std::deque<std::u16string>& requestedMenus = launcherState.requestedMenus;
inline constexpr pl::POINT& popupAnchor = launcherState.popupAnchor;
inline constexpr RelayTargets& relayTargets = launcherState.relayTargets;
inline constexpr pl::HWND& usageListWindow = launcherState.usageListWindow;

// Puts a record back to its defaults, its member initialisers: a fresh record in its place,
// also for one whose atomics cannot be assigned.
template <class Record>
void RenewRecord(Record& record) {
  record.~Record();
  new (&record) Record();
}
