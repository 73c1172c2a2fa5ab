// The messages of the device shell's windows, as the programs, the platform's twins and the
// stand-in shell all use them. Plain integer types, so that a file which has <windows.h> already
// may include this too.
#pragma once
#include <cstdint>

namespace pl {

// A window event as the taskbar receives it (1024, WM_USER): wParam the event code, lParam the
// window. The watcher's taskbar hook takes it from the taskbar, and the launcher hands the
// events the watcher reports to its own windows under the same number.
constexpr std::uint32_t kTaskbarEvent = 0x0400;
// WM_SETTINGCHANGE's wParam that has the Today screen read its items again.
constexpr std::uintptr_t kTodayItemsChanged = 0xF2;

}  // namespace pl
