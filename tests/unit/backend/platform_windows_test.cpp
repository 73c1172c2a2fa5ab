#include "platform/win32/platform_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Narrow(const char16_t* text) {
  std::string out;
  for (; *text; ++text) out += char(*text);
  return out;
}

TEST(PlatformWindows, TheDesktopsOwnWindowsAreKnownByTheirClass) {
  struct Case {
    const char16_t* className;
    bool platforms;
  };
  const Case cases[] = {
      {u"__winex11_standalone_tray", true},
      {u"__wine_clipboard_manager", true},
      {u"IME", true},
      {u"MSCTFIME UI", true},
      {u"OleMainThreadWndClass", true},
      {u"WineDdeServerName", true},
      {u"WineDdeEventClass", true},
      {u"#32768", true},
      {u"tooltips_class32", true},
      // programs' windows, the shell's among them
      {u"DesktopExplorerWindow", false},
      {u"HHTaskBar", false},
      {u"Dialog", false},
      {u"TaskApp", false},
      {u"Notepad", false},
      {u"", false},
      // only whole names or the named beginnings
      {u"IMEPad", false},
      {u"MyIME", false},
      {u"#327680", false},
      {u"_wine", false},
      {u"WineDd", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsPlatformWindowClass(c.className), c.platforms) << '"' << Narrow(c.className) << '"';
  EXPECT_FALSE(IsPlatformWindowClass(nullptr));
}

}  // namespace
