// The launcher's main window as other windows know it: its class, its messages and the menu
// codes of its show requests. Every area that asks the main window for something posts these.
#pragma once
#include "platform/types.h"

inline constexpr char16_t kMainWindowClass[] = u"PelkMenu";

constexpr pl::UINT MSG_TRAY_NOTIFY = 1324;  // show the menu of a code (wParam), lParam 513
constexpr pl::UINT MSG_SHOW_MENU = 1326;    // show the next requested menu (menu_requests.h)
constexpr pl::UINT MSG_RESTART = 1357;      // end and start again
constexpr pl::UINT MSG_QUIT = 1358;         // remove the tray icons and end
constexpr pl::UINT MSG_USAGE_RESET = 1427;  // forget the usage counts (relayed to the usage window)
constexpr pl::UINT MSG_REPOSITION = 1811;   // lay the window out again

// Menu codes of MSG_TRAY_NOTIFY.
constexpr int CODE_MAIN_MENU = 0;
constexpr int CODE_STATUS_MENU = 1234;
constexpr int CODE_HOLD_MENU = 4321;
constexpr int CODE_STATUS_HOLD_MENU = 4322;
constexpr int CODE_CLOSE_HOLD_MENU = 4323;
constexpr int TRAY_ID_BASE = 732;  // + entry index
