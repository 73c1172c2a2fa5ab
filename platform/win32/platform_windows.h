// The desktop platform's own top-level windows, which a device does not have: Wine's
// notification area, its input-method and other hidden helper windows, open popup menus. The
// desktop backend leaves them out of every window walk, so that none is ever a task. Free of
// platform calls, so that it is tested natively.
#pragma once
#include <string_view>

// True for the class name of one of those windows (class names as the platform reports them).
inline bool IsPlatformWindowClass(const char16_t* className) {
  struct ClassPattern {
    std::u16string_view name;
    bool prefix;  // the class name begins with `name`, else it is `name`
  };
  constexpr ClassPattern kPlatformClasses[] = {
      {u"__wine", true},  // Wine's own, its notification area "__winex11_standalone_tray" too
      {u"WineDde", true},
      {u"IME", false},  // each thread's "Default IME"
      {u"MSCTFIME UI", false},
      {u"OleMainThreadWndClass", false},
      {u"#32768", false},  // an open popup menu
      {u"tooltips_class32", false},
  };
  if (!className) return false;
  const std::u16string_view name(className);
  for (const ClassPattern& p : kPlatformClasses)
    if (p.prefix ? name.substr(0, p.name.size()) == p.name : name == p.name) return true;
  return false;
}
