// Programs started from a menu are shown: the launcher leaves ShellExecuteEx's show command 0,
// which a desktop would take as "hidden", and the desktop backend shows them as a device does.
#include <cstdlib>
#include <string>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kWaitMs = 15000;

using ShellStart = DeviceTest;

TEST_F(ShellStart, AMenuItemStartingNotepadGivesAVisibleNotepadWindow) {
  ASSERT_TRUE(WriteFile("notepad_only.pkm", "#CMD #NAME(Notepad) #PATH(\\Windows\\notepad.exe)\r\n"));
  ASSERT_TRUE(WriteFile("notepad_only.pkc", "#MENU notepad_only.pkm\r\n#FONTNAME Tahoma\r\n#FONTSIZE 9\r\n"));
  Program menu("pelkmenu.exe", {"#DISPLAY", "#config(notepad_only.pkc)"});
  std::optional<WindowInfo> popup = WaitPopup(kWaitMs);
  ASSERT_TRUE(popup);
  const std::string entry = std::to_string(popup->left + 40) + " " + std::to_string(popup->top + 13);
  ASSERT_EQ(std::system(("xdotool mousemove " + entry + " click 1 >/dev/null 2>&1").c_str()), 0);
  Hwnd notepad = WaitWindow("Notepad", "*", kWaitMs);
  ASSERT_NE(notepad, 0u) << "no notepad window";
  EXPECT_TRUE(WaitUntil(
      [&] {
        std::optional<WindowInfo> info = GetWindowInfo(notepad);
        return info && info->visible;
      },
      kWaitMs))
      << "the notepad window stays hidden";
  EXPECT_EQ(menu.Wait(kWaitMs), 0);
  // Shown, it would cover what the next test looks at until the harness ends it.
  PostMessage(notepad, 0x0010);  // WM_CLOSE
  EXPECT_TRUE(WaitNoWindow("Notepad", "*", kWaitMs));
}

}  // namespace
}  // namespace e2e
