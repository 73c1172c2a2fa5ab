// The menus on the emulated device: a display-mode start shows the sample main menu at the
// configured corner with its colours, a click starts a program, "Next page" turns the page
// within the same process, the hot spot opens its menu where the tap was and ends the program
// on tap-and-hold, a tray icon opens its menu at the bottom right showing its open-state
// picture, and a command name on the command line ends with exit code 33.
#include <cstdlib>
#include <string>

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr std::uint32_t kBackground = 0xF0DCC8;  // "200,220,240" as 0x00BBGGRR
constexpr std::uint32_t kSelection = 0x1E1EC8;   // "200,30,30"
constexpr int kBar = 26;                         // ScaleToDpi(26) at 96 dpi

// The look every test here uses; extra lines are appended.
bool WriteSettings(const std::string& extra = "") {
  return WriteFile("menu_e2e.pkc",
                   "#MENU pelkmenu.pkm\r\n#FONTNAME Tahoma\r\n#FONTSIZE 9\r\n"
                   "#BGCOLOR 200,220,240\r\n#SLCOLOR 200,30,30\r\n" + extra);
}

// Centre of the popup's first entry (20 pixels tall at 96 dpi, below the menu's frame).
int FirstEntryY(const WindowInfo& popup) { return popup.top + 3 + 10; }

using MenuPopup = DeviceTest;

TEST_F(MenuPopup, DisplayShowsTheSampleMainMenuAtTheConfiguredCornerInItsColours) {
  ASSERT_TRUE(WriteSettings("#CORNER(RIGHT-BOTTOM)\r\n"));
  Program menu("pelkmenu.exe", {"#DISPLAY", "#config(menu_e2e.pkc)"});
  std::optional<WindowInfo> popup = WaitPopup();
  ASSERT_TRUE(popup) << "no popup menu appeared";
  EXPECT_NEAR(popup->right, 480, 2) << "right edge at the screen's right edge";
  EXPECT_NEAR(popup->bottom, 640 - kBar, 2) << "bottom-aligned above ScaleToDpi(26)";
  EXPECT_GT(popup->bottom - popup->top, 200) << "the sample menu's entries";

  const int probeX = popup->right - 8, probeY = FirstEntryY(*popup);
  ASSERT_TRUE(Xdo("mousemove " + At(popup->left - 40, popup->top + 40)));
  EXPECT_TRUE(WaitUntil([&] { return TakeScreenshot().Pixel(probeX, probeY) == kBackground; }, 3000))
      << "the entries are drawn in the background colour";
  ASSERT_TRUE(Xdo("mousemove " + At(popup->left + 40, probeY)));
  EXPECT_TRUE(WaitUntil([&] { return TakeScreenshot().Pixel(probeX, probeY) == kSelection; }, 3000))
      << "the entry under the pen is drawn in the selection colour";

  ASSERT_TRUE(Xdo("mousemove 10 300 click 1"));  // outside the popup: cancelled
  EXPECT_EQ(menu.Wait(kStartMs), 0) << "a display run ends when its menu closes";
}

// On the VGA device (192 dpi) the command pictures come from glyphset.192.dll, 32 pixels
// square, their key colour left out: "#EXIT" shows its red square and no key-green pixel.
TEST_F(MenuPopup, CommandPicturesComeFromTheImageLibraryOfTheScreensDpi) {
  SetLogPixels(192);
  ASSERT_TRUE(WriteFile("exit_only.pkm", "#EXIT\r\n#EXIT #NAME(Leave)\r\n"));
  ASSERT_TRUE(WriteSettings("#IBCOLOR 10,10,120\r\n"));
  Program menu("pelkmenu.exe", {"#DISPLAY", "#config(menu_e2e.pkc)", "#menu(exit_only.pkm)"});
  std::optional<WindowInfo> popup = WaitPopup();
  ASSERT_TRUE(popup);
  EXPECT_NEAR(popup->top, 52, 2) << "ScaleToDpi(26) at 192 dpi";
  EXPECT_GE(popup->bottom - popup->top, 80) << "two entries of 8 + 32 pixels";
  int red = 0, key = 0;
  auto count = [&] {
    Screenshot shot = TakeScreenshot();
    red = key = 0;
    for (int y = popup->top; y < popup->bottom; ++y)
      for (int x = popup->left; x < popup->left + 40; ++x) {
        const std::uint32_t p = shot.Pixel(x, y);
        red += p == 0x1E1EC8;  // RGB(200, 30, 30)
        key += p == 0x01FE01;
      }
    return red > 2 * 20 * 20;
  };
  EXPECT_TRUE(WaitUntil(count, 3000, 50)) << "two 32-pixel pictures, mostly red: " << red;
  EXPECT_EQ(key, 0) << "the transparent colour is never drawn";
  ASSERT_TRUE(Xdo("mousemove 470 630 click 1"));
  EXPECT_EQ(menu.Wait(kStartMs), 0);
}

TEST_F(MenuPopup, AClickOnAProgramStartsItAndEndsTheDisplayRun) {
  ASSERT_TRUE(WriteSettings());
  RemoveFile("starts.txt");
  Program menu("pelkmenu.exe", {"#DISPLAY", "#config(menu_e2e.pkc)"});
  std::optional<WindowInfo> popup = WaitPopup();
  ASSERT_TRUE(popup);
  EXPECT_NEAR(popup->left, 0, 2) << "the default corner is the top left";
  EXPECT_NEAR(popup->top, kBar, 2);
  ASSERT_TRUE(Xdo("mousemove " + At(popup->left + 40, FirstEntryY(*popup)) + " click 1"));
  EXPECT_TRUE(WaitUntil(
      [] {
        std::optional<std::string> starts = ReadFile("starts.txt");
        return starts && starts->find("start") != std::string::npos;
      },
      kStartMs))
      << "taskapp recorded no start";
  EXPECT_EQ(menu.Wait(kStartMs), 0);
}

TEST_F(MenuPopup, NextPageKeepsTheProcessAndShowsTheNextPage) {
  std::string tall;
  for (int i = 1; i <= 60; ++i)
    tall += "#CMD #NAME(Entry " + std::to_string(i) + ") #PATH(\\pelk\\taskapp.exe)\r\n";
  ASSERT_TRUE(WriteFile("tall.pkm", tall));
  ASSERT_TRUE(WriteSettings("#SCROLL\r\n"));
  Program menu("pelkmenu.exe", {"#DISPLAY", "#config(menu_e2e.pkc)", "#menu(tall.pkm)"});
  std::optional<WindowInfo> first = WaitPopup();
  ASSERT_TRUE(first);
  EXPECT_GT(first->bottom, 560) << "the first page fills the screen";
  ASSERT_TRUE(Xdo("mousemove " + At(first->left + 40, first->bottom - 3 - 10) + " click 1"));
  // The first page's popup may still be reported for a moment: wait for the other page.
  std::optional<WindowInfo> second;
  ASSERT_TRUE(WaitUntil([&] { return (second = WaitPopup(500)) && second->bottom != first->bottom; },
                        kStartMs))
      << "the next page is shown";
  EXPECT_TRUE(menu.Running()) << "\"Next page\" keeps the display run";
  EXPECT_LT(second->bottom, first->bottom) << "the last page holds the 60 - 29 entries left";
  ASSERT_TRUE(Xdo("mousemove 470 630 click 1"));
  EXPECT_EQ(menu.Wait(kStartMs), 0);
}

// "Tools" (the sample's third entry) opens its sub-menu in the same display run; its first
// entry "Return" leads back to the main menu, which cancelling then ends.
TEST_F(MenuPopup, ASubMenuAndItsReturnEntryKeepTheDisplayRunGoing) {
  ASSERT_TRUE(WriteSettings());
  Program menu("pelkmenu.exe", {"#DISPLAY", "#config(menu_e2e.pkc)"});
  std::optional<WindowInfo> first = WaitPopup();
  ASSERT_TRUE(first);
  const int mainHeight = first->bottom - first->top;
  ASSERT_TRUE(Xdo("mousemove " + At(first->left + 40, FirstEntryY(*first) + 2 * 20) + " click 1"));
  std::optional<WindowInfo> tools;
  ASSERT_TRUE(WaitUntil([&] { return (tools = WaitPopup(500)) &&
                                     tools->bottom - tools->top != mainHeight; }, kStartMs))
      << "the tools menu replaces the main menu";
  EXPECT_TRUE(menu.Running());
  ASSERT_TRUE(Xdo("mousemove " + At(tools->left + 40, FirstEntryY(*tools)) + " click 1"));
  std::optional<WindowInfo> back;
  ASSERT_TRUE(WaitUntil([&] { return (back = WaitPopup(500)) &&
                                     back->bottom - back->top == mainHeight; }, kStartMs))
      << "\"Return\" shows the main menu again";
  ASSERT_TRUE(Xdo("mousemove 470 630 click 1"));
  EXPECT_EQ(menu.Wait(kStartMs), 0);
}

// The hot spot sits on the right end of the top bar: a tap there anchors the popup at the
// top right, where the default anchor would be the top left.
constexpr char kRightHotSpot[] = "#WINDOW(460,1,16,16)\r\n";

TEST_F(MenuPopup, ATapOnTheHotSpotOpensTheMenuAtTheCornerOfTheTap) {
  ASSERT_TRUE(WriteSettings(kRightHotSpot));
  Program menu("pelkmenu.exe", {"#config(menu_e2e.pkc)"});
  Hwnd hotSpot = WaitWindow("PelkMenu", "*", kStartMs);
  ASSERT_NE(hotSpot, 0u);
  std::optional<WindowInfo> spot = GetWindowInfo(hotSpot);
  ASSERT_TRUE(spot && spot->left > 240) << "hot spot in the right half of the screen";
  ASSERT_TRUE(Xdo("mousemove " + At(spot->left + 6, spot->top + 6) + " click 1"));
  std::optional<WindowInfo> popup = WaitPopup();
  ASSERT_TRUE(popup);
  EXPECT_NEAR(popup->right, 480, 2);
  EXPECT_NEAR(popup->top, kBar, 2) << "top-aligned below ScaleToDpi(26)";
  ASSERT_TRUE(Xdo("mousemove 10 400 click 1"));
  EXPECT_TRUE(WaitUntil([] { return !WaitPopup(0); }, 5000));
  EXPECT_TRUE(menu.Running()) << "a resident instance stays after its menu closed";
}

TEST_F(MenuPopup, TapAndHoldOnTheHotSpotWithoutAHoldMenuEndsTheProgram) {
  ASSERT_TRUE(WriteSettings(kRightHotSpot));
  Program menu("pelkmenu.exe", {"#config(menu_e2e.pkc)"});
  Hwnd hotSpot = WaitWindow("PelkMenu", "*", kStartMs);
  ASSERT_NE(hotSpot, 0u);
  std::optional<WindowInfo> spot = GetWindowInfo(hotSpot);
  ASSERT_TRUE(spot);
  ASSERT_TRUE(Xdo("mousemove " + At(spot->left + 6, spot->top + 6) +
                  " mousedown 1 sleep 1.2 mouseup 1"));
  EXPECT_EQ(menu.Wait(kStartMs), 0) << "the hold ends the resident instance";
  EXPECT_EQ(FindWindow("#32768"), 0u) << "and shows no menu";
}

TEST_F(MenuPopup, ATrayIconOpensItsMenuAtTheBottomRightWithItsOpenStatePicture) {
  ASSERT_TRUE(WriteSettings("#TRAY CMD(pelkmenu.pkm)\r\n"));
  Program menu("pelkmenu.exe", {"#config(menu_e2e.pkc)"});
  Hwnd tray = 0;
  ASSERT_TRUE(WaitUntil([&] { return (tray = FindWindow("__winex11_standalone_tray")) != 0; },
                        kStartMs));
  std::optional<WindowInfo> area;
  ASSERT_TRUE(WaitUntil([&] { area = GetWindowInfo(tray); return area && area->visible &&
                                                                 area->top > 320; }, kStartMs));
  // The first icon of the tray: closed it is blue, open orange (make_pictures.py).
  const int iconX = area->left + (area->bottom - area->top) / 2;
  const int iconY = (area->top + area->bottom) / 2;
  auto iconShows = [&](std::uint32_t colour) {
    Screenshot shot = TakeScreenshot();
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (shot.Pixel(iconX + dx, iconY + dy) == colour) return true;
    return false;
  };
  constexpr std::uint32_t kClosed = 0xC8501E, kOpen = 0x1482F0;
  EXPECT_TRUE(WaitUntil([&] { return iconShows(kClosed); }, 5000)) << "closed-state picture";
  ASSERT_TRUE(Xdo("mousemove " + At(iconX, iconY) + " click 1"));
  std::optional<WindowInfo> popup = WaitPopup();
  ASSERT_TRUE(popup);
  EXPECT_NEAR(popup->right, 480, 2);
  EXPECT_NEAR(popup->bottom, 640 - kBar, 2);
  EXPECT_TRUE(WaitUntil([&] { return iconShows(kOpen); }, 3000)) << "open-state picture";
  ASSERT_TRUE(Xdo("mousemove 10 100 click 1"));
  EXPECT_TRUE(WaitUntil([&] { return iconShows(kClosed); }, 5000)) << "closed again";
}

TEST_F(MenuPopup, ACommandNameOnTheCommandLineEndsWithExitCode33BeforeAnyWindow) {
  EXPECT_EQ(RunProgram("pelkmenu.exe", {"#exit"}, kStartMs), 33);
  EXPECT_EQ(FindWindow("PelkMenu"), 0u);
}

}  // namespace
}  // namespace e2e
