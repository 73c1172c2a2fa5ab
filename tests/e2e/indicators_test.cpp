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

std::vector<int> Rect(const WindowInfo& w) { return {w.left, w.top, w.right, w.bottom}; }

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
    EXPECT_EQ(Rect(*button),
              (std::vector<int>{bar->right - S(26, dpi), 0, bar->right, S(26, dpi)}));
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

TEST_F(Indicators, ATapOnTheStatusWindowOpensItsMenuInTheNearestCorner) {
  ASSERT_TRUE(WriteSettings());
  Program menu("pelkmenu.exe", {"#config(indicators_e2e.pkc)"});
  std::optional<WindowInfo> status = WaitShown("PelkMBatt");
  ASSERT_TRUE(status);
  ASSERT_TRUE(Xdo("mousemove " + At(status->left + 5, status->top + 3) + " click 1"));
  std::optional<WindowInfo> popup = WaitPopup(5000);
  ASSERT_TRUE(popup) << "no menu opened";
  EXPECT_NEAR(popup->left, 0, 2) << "a tap in the left half: the left edge";
  EXPECT_NEAR(popup->top, 26, 2) << "a tap in the top half: below the top bar";
  ASSERT_TRUE(Xdo("mousemove 300 500 click 1"));  // outside: the menu closes
  EXPECT_TRUE(WaitNoWindow("#32768", "*", 3000) || !Shown("#32768"));
}

// The icons panel's width once it is shown with that many 16-pixel icons, within timeoutMs.
bool WaitIcons(int count, int timeoutMs) {
  return WaitUntil(
      [&] {
        Hwnd w = FindWindow("PelkMIcons");
        std::optional<WindowInfo> info = w ? GetWindowInfo(w) : std::nullopt;
        return info && (count == 0 ? !info->visible
                                   : info->visible && info->right - info->left == 16 * count);
      },
      timeoutMs);
}

// The icons panel learns of windows from the watcher, which the launcher starts for it and
// registers with a second or two later: until then, a task opened and closed again (a ping)
// shows nothing, so pings go on until one is seen.
TEST_F(Indicators, IconsFollowTheTasksAndATapBringsOneForward) {
  ASSERT_TRUE(WriteSettings("#ICONSPANEL #ICONSPANEL(1) #X(12) #Y(5) #W(160) #H(16)\r\n"));
  Program menu("pelkmenu.exe", {"#config(indicators_e2e.pkc)"});
  ASSERT_NE(WaitWindow("PelkMIcons", "*", kStartMs), 0u);
  Program back("taskapp.exe", {"class(BackTask)", "title(Back)"});
  Hwnd backWindow = WaitWindow("BackTask", "Back", kStartMs);
  ASSERT_NE(backWindow, 0u);
  bool linked = false;
  for (int ping = 0; ping < 15 && !linked; ++ping) {
    Program pinger("taskapp.exe", {"class(Ping)", "title(Ping)"});
    ASSERT_NE(WaitWindow("Ping", "Ping", kStartMs), 0u);
    linked = WaitIcons(1, 1000);  // Back's icon, behind the ping
  }
  ASSERT_TRUE(linked) << "the panel never heard of a window";

  // Opening a task sends the one in front to the back: its icon joins within a second.
  Program middle("taskapp.exe", {"class(MiddleTask)", "title(Middle)"});
  Hwnd middleWindow = WaitWindow("MiddleTask", "Middle", kStartMs);
  ASSERT_NE(middleWindow, 0u);
  Program front("taskapp.exe", {"class(FrontTask)", "title(Front)"});
  Hwnd frontWindow = WaitWindow("FrontTask", "Front", kStartMs);
  ASSERT_NE(frontWindow, 0u);
  EXPECT_TRUE(WaitIcons(2, 1000)) << "Middle and Back within a second";
  std::optional<WindowInfo> panel = GetWindowInfo(FindWindow("PelkMIcons"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(Rect(*panel), (std::vector<int>{12, 5, 44, 21}));

  // Icons in Z order: Middle, Back. A tap on Back's brings it above Front.
  ASSERT_TRUE(Above(frontWindow, backWindow));
  ASSERT_TRUE(Xdo("mousemove " + At(12 + 16 + 8, 13) + " click 1"));
  EXPECT_TRUE(WaitUntil([&] { return Above(backWindow, frontWindow); }, 3000))
      << "the tapped task did not come forward";

  // Closing a task in the back takes its icon away within a second.
  middle.Stop();
  ASSERT_TRUE(WaitNoWindow("MiddleTask", "Middle", 5000));
  EXPECT_TRUE(WaitIcons(1, 1000)) << "Middle's icon stayed";
}

TEST_F(Indicators, ATapOnTheCloseButtonClosesTheTaskInFront) {
  ASSERT_TRUE(WriteSettings());
  Program menu("pelkmenu.exe", {"#config(indicators_e2e.pkc)"});
  std::optional<WindowInfo> button = WaitShown("PelkMClose");
  ASSERT_TRUE(button);
  Program task("taskapp.exe", {"class(CloseMe)", "title(Close me)"});
  ASSERT_NE(WaitWindow("CloseMe", "Close me", kStartMs), 0u);
  ASSERT_TRUE(Xdo("mousemove " + At(button->left + 10, button->top + 10) + " click 1"));
  EXPECT_TRUE(WaitNoWindow("CloseMe", "Close me", 5000)) << "the task in front stayed";
  EXPECT_TRUE(task.Wait(5000).has_value());
}

TEST_F(Indicators, WithHideCloseOkTheButtonHidesOnTheTodayScreen) {
  ASSERT_TRUE(WriteSettings("#HIDECLOSEOK\r\n"));
  Program menu("pelkmenu.exe", {"#config(indicators_e2e.pkc)"});
  ASSERT_NE(WaitWindow("PelkMClose", "*", kStartMs), 0u);
  Program task("taskapp.exe", {"class(Cover)", "title(Cover)"});
  ASSERT_NE(WaitWindow("Cover", "Cover", kStartMs), 0u);
  ASSERT_TRUE(WaitUntil([] { return Shown("PelkMClose"); }, 1000)) << "shown over a program";

  task.Stop();
  ASSERT_TRUE(WaitNoWindow("Cover", "Cover", 5000));
  ASSERT_TRUE(Xdo("mousemove 240 400 click 1"));  // the Today screen comes to the front
  const auto tapped = std::chrono::steady_clock::now();
  EXPECT_TRUE(WaitUntil([] { return !Shown("PelkMClose"); }, 1000));
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - tapped);
  EXPECT_LE(took.count(), 750) << "hidden at the next timer tick";
}

// On a desktop there are no power notifications, so no power thread: the status window ends
// with its stop event and timers, which must never hold the launcher up.
TEST_F(Indicators, TheLauncherEndsAtOnceWithTheStatusWindowUp) {
  ASSERT_TRUE(WriteSettings());
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE(run);
    Program menu("pelkmenu.exe", {"#config(indicators_e2e.pkc)"});
    ASSERT_NE(WaitWindow("PelkMBatt", "*", kStartMs), 0u);
    Hwnd main = FindWindow("PelkMenu");
    ASSERT_NE(main, 0u);
    ASSERT_TRUE(PostMessage(main, 1358));
    ASSERT_EQ(menu.Wait(5000), 0) << "the launcher hung on its way out";
  }
}

}  // namespace
}  // namespace e2e
