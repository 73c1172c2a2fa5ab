#include "common/platform_windows.h"

#include <string_view>

namespace {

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

}  // namespace

bool IsPlatformWindowClass(const char16_t* className) {
  if (!className) return false;
  const std::u16string_view name(className);
  for (const ClassPattern& p : kPlatformClasses)
    if (p.prefix ? name.substr(0, p.name.size()) == p.name : name == p.name) return true;
  return false;
}
