// Window classes of the device shell that both programs look for, and the one way a class name
// read from a window is compared with a class.
#pragma once
#include <string_view>

inline constexpr char16_t kTopBarClass[] = u"HHTaskBar";  // the shell's top bar (taskbar)
inline constexpr char16_t kTodayClass[] = u"DesktopExplorerWindow";  // the Today screen
inline constexpr char16_t kTodayTitle[] = u"Desktop";
inline constexpr char16_t kExplorerClass[] = u"Explore";  // the shell's file explorer

// Whether the class name is the class: exactly, as the platform tells classes apart.
inline bool IsClass(const char16_t* className, const char16_t* cls) {
  return std::u16string_view(className) == cls;
}

// The Today screen or the file explorer: the shell's own, which the task menu and the icons
// panel leave out and which are dismissed with OK and Cancel rather than closed.
inline bool IsShellWindowClass(const char16_t* className) {
  return IsClass(className, kTodayClass) || IsClass(className, kExplorerClass);
}
