// The launcher against what comes from outside it: a label far wider than the screen keeps
// the popup on the screen, and messages posted by another program with random parameters
// neither crash nor stop the resident launcher.
#include <cstdlib>
#include <string>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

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

using ForgedMessages = DeviceTest;

// Another program posts the main window's messages 1326, 1324, 1811 and 1427 with random
// parameters ten thousand times: the resident launcher lives, answers, and its hot spot still
// opens the menu.
TEST_F(ForgedMessages, LeaveTheResidentLauncherWorking) {
  ASSERT_TRUE(WriteFile("forged.pkc",
                        "#MENU pelkmenu.pkm\r\n#FONTNAME Tahoma\r\n#FONTSIZE 9\r\n"
                        "#WINDOW(460,1,16,16)\r\n"));
  Program menu("pelkmenu.exe", {"#config(forged.pkc)"});
  Hwnd hotSpot = WaitWindow("PelkMenu", "*", kStartMs);
  ASSERT_NE(hotSpot, 0u);
  EXPECT_EQ(RunProgram("msgflood.exe", {"PelkMenu", "10000", "20261218", "1326", "1324",
                                        "1811", "1427"},
                       60000),
            0)
      << "every message was posted";
  EXPECT_TRUE(menu.Running()) << "the launcher survived";
  EXPECT_TRUE(SendMessage(hotSpot, 0 /* WM_NULL */)) << "and answers";
  std::optional<WindowInfo> spot = GetWindowInfo(hotSpot);
  ASSERT_TRUE(spot);
  const std::string at = std::to_string(spot->left + 6) + " " + std::to_string(spot->top + 6);
  ASSERT_EQ(std::system(("xdotool mousemove " + at + " click 1 >/dev/null 2>&1").c_str()), 0);
  EXPECT_TRUE(WaitPopup()) << "a tap on the hot spot opens the menu";
  std::system("xdotool mousemove 10 400 click 1 >/dev/null 2>&1");
}

}  // namespace
}  // namespace e2e
