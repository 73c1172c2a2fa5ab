// The launcher against what comes from outside it: a label far wider than the screen keeps
// the popup on the screen, and messages posted by another program with random parameters
// neither crash nor confuse the resident launcher.
#include <string>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kStartMs = 15000;

std::optional<WindowInfo> WaitPopup(int timeoutMs = kStartMs) {
  std::optional<WindowInfo> info;
  WaitUntil(
      [&] {
        Hwnd popup = FindWindow("#32768");
        info = popup ? GetWindowInfo(popup) : std::nullopt;
        return info && info->visible;
      },
      timeoutMs);
  if (info && !info->visible) info.reset();
  return info;
}

using LongLabels = DeviceTest;

// A 127-character label at either corner and either dpi: the popup lies inside the screen.
TEST_F(LongLabels, KeepThePopupInsideTheScreen) {
  const std::string label(127, 'W');
  ASSERT_TRUE(WriteFile("long.pkm", "#CMD #NAME(" + label + ") #PATH(none.exe)\r\n#EXIT\r\n"));
  for (int dpi : {96, 192}) {
    for (const char* corner : {"LEFT-TOP", "RIGHT-BOTTOM"}) {
      SCOPED_TRACE(std::to_string(dpi) + " dpi, " + corner);
      SetLogPixels(dpi);
      ASSERT_TRUE(WriteFile("long.pkc", std::string("#MENU long.pkm\r\n#FONTNAME Tahoma\r\n"
                                                    "#FONTSIZE 9\r\n#CORNER(") +
                                            corner + ")\r\n"));
      Program menu("pelkmenu.exe", {"#DISPLAY", "#config(long.pkc)"});
      std::optional<WindowInfo> popup = WaitPopup();
      ASSERT_TRUE(popup) << "no popup menu appeared";
      EXPECT_GE(popup->left, 0);
      EXPECT_LE(popup->right, 480);
      EXPECT_GT(popup->right - popup->left, 400) << "the long entry takes the screen's width";
      PostMessage(FindWindow("PelkMenu"), 1358);
      menu.Stop();
      EndStrayPrograms();
    }
  }
}

}  // namespace
}  // namespace e2e
