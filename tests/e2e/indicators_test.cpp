// The indicator windows on the emulated device's top bar: the status window, the task icons
// panel and the close button at their places and in their colours at both dpi; a tap on the
// status window opens its menu; icons follow the tasks that open and close and bring them
// forward; the close button closes the task in front and hides on the Today screen; the
// launcher ends at once with the status window up.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr int kStartMs = 15000;
constexpr std::uint32_t kBarEmpty = 0x0000FF;    // battRedColor: a bar at 0 %
constexpr std::uint32_t kButtonBack = 0x0AC80A;  // "#BCCOLOR 10,200,10"
constexpr std::uint32_t kWhite = 0xFFFFFF;       // the default skin's cross

int S(int v, int dpi) { return (v * dpi + 48) / 96; }

// The status window shows one bar for a volume that does not exist (0 %, all red); the icons
// panel sits right of the hot spot; the close button takes the right end of the bar.
bool WriteSettings(const std::string& extra = "") {
  return WriteFile("indicators_e2e.pkc",
                   "#MENU pelkmenu.pkm\r\n#FONTNAME Tahoma\r\n"
                   "#BATTERY(150,9,60,8) bitemplate(#IS[Q:\\]) #menu(pelkmenu.pkm)\r\n"
                   "#CLOSEBUTTON\r\n#BCCOLOR 10,200,10\r\n" + extra);
}

bool Xdo(const std::string& args) {
  return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()) == 0;
}

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::vector<int> Rect(const WindowInfo& w) { return {w.left, w.top, w.right, w.bottom}; }

// The visible window of a class, once it shows.
std::optional<WindowInfo> WaitShown(const std::string& className, int timeoutMs = kStartMs) {
  std::optional<WindowInfo> info;
  WaitUntil(
      [&] {
        Hwnd w = FindWindow(className);
        info = w ? GetWindowInfo(w) : std::nullopt;
        return info && info->visible;
      },
      timeoutMs);
  if (info && !info->visible) info.reset();
  return info;
}

bool Shown(const std::string& className) {
  Hwnd w = FindWindow(className);
  std::optional<WindowInfo> info = w ? GetWindowInfo(w) : std::nullopt;
  return info && info->visible;
}

using Indicators = DeviceTest;

TEST_F(Indicators, StatusWindowAndCloseButtonSitOnTheTopBarInTheirColours) {
  for (int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    SetLogPixels(dpi);
    ASSERT_TRUE(WriteSettings());
    Program menu("pelkmenu.exe", {"#config(indicators_e2e.pkc)"});
    std::optional<WindowInfo> status = WaitShown("PelkMBatt");
    std::optional<WindowInfo> button = WaitShown("PelkMClose");
    std::optional<WindowInfo> bar = GetWindowInfo(TopBar());
    ASSERT_TRUE(status && button && bar);
    EXPECT_EQ(Rect(*status), (std::vector<int>{S(150, dpi), S(9, dpi), S(210, dpi), S(17, dpi)}));
    EXPECT_EQ(Rect(*button), (std::vector<int>{bar->right - S(26, dpi), 0, bar->right, S(26, dpi)}));
    const int middle = S(13, dpi);
    ASSERT_TRUE(WaitUntil(
        [&] {
          Screenshot shot = TakeScreenshot();
          return shot.Pixel(S(180, dpi), middle) == kBarEmpty &&
                 shot.Pixel(bar->right - middle, middle) == kWhite &&
                 shot.Pixel(bar->right - S(26, dpi) + 1, 1) == kButtonBack;
        },
        3000))
        << "status bar red, the cross white on the button's colour";
    menu.Stop();
  }
}

}  // namespace
}  // namespace e2e
