// Runs one after another on the same device: display runs at both dpi values leave nothing
// behind that keeps a resident launcher's hot spot from opening its menu.
#include "tests/e2e/harness.h"

#include <cstdlib>
#include <string>

namespace e2e {
namespace {

using RepeatedRuns = DeviceTest;

// The device's show button runs "#DISPLAY" beside the resident launcher: after eight such runs
// at both dpi values, each tap on the resident hot spot still opens its menu.
TEST_F(RepeatedRuns, AfterEightDisplayRunsTheResidentHotSpotOpensItsMenuOnEveryTap) {
  ASSERT_TRUE(WriteFile("repeat.pkc", "#MENU pelkmenu.pkm\r\n#WINDOW(460,1,16,16)\r\n"));
  Program menu("pelkmenu.exe", {"#config(repeat.pkc)"});
  Hwnd hotSpot = WaitWindow("PelkMenu", "*", kStartMs);
  ASSERT_NE(hotSpot, 0u);
  std::optional<WindowInfo> spot = GetWindowInfo(hotSpot);
  ASSERT_TRUE(spot);
  for (int run = 0; run < 8; ++run) {
    SCOPED_TRACE(run);
    SetLogPixels(run % 2 ? 192 : 96);
    Program display("pelkmenu.exe", {"#DISPLAY", "#config(repeat.pkc)"});
    ASSERT_TRUE(WaitPopup(kStartMs));
    ASSERT_TRUE(Xdo("mousemove 10 400 click 1"));  // outside: cancelled, the run ends
    ASSERT_EQ(display.Wait(kStartMs), 0);
  }
  for (int tap = 0; tap < 5; ++tap) {
    SCOPED_TRACE(tap);
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(spot->left + 6) + " " +
                    std::to_string(spot->top + 6) + " click 1"));
    ASSERT_TRUE(WaitPopup(5000)) << "the tap opened no menu";
    ASSERT_TRUE(Xdo("mousemove 10 400 click 1"));
    ASSERT_TRUE(WaitUntil([] { return !WaitPopup(0); }, 5000));
  }
  EXPECT_TRUE(menu.Running());
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A folder menu opened from the main menu (the sample's fourth entry) shows above the Today
// window: the popup's place on the screen holds the menu's colours, not the Today window's.
TEST_F(RepeatedRuns, AFolderMenuOpenedFromTheMainMenuShowsAboveTheTodayWindow) {
  constexpr std::uint32_t kToday = 0xF0F4F4, kBackground = 0xF0DCC8;
  ASSERT_TRUE(WriteFile("folder.pkc", "#MENU pelkmenu.pkm\r\n#BGCOLOR 200,220,240\r\n"));
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    Program menu("pelkmenu.exe", {"#DISPLAY", "#config(folder.pkc)"});
    std::optional<WindowInfo> first = WaitPopup(kStartMs);
    ASSERT_TRUE(first);
    const int height = first->bottom - first->top;
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(first->left + 40) + " " +
                    std::to_string(first->top + 3 + 10 + 3 * 20) + " click 1"));
    std::optional<WindowInfo> folder;
    ASSERT_TRUE(WaitUntil([&] { return (folder = WaitPopup(500)) &&
                                       folder->bottom - folder->top != height; }, kStartMs));
    const int x = folder->right - 6, y = folder->top + 3 + 10;
    std::uint32_t seen = 0;
    EXPECT_TRUE(WaitUntil([&] { return (seen = TakeScreenshot().Pixel(x, y)) == kBackground; },
                          3000))
        << std::hex << "the popup's place shows " << seen << (seen == kToday ? " (Today)" : "");
    ASSERT_TRUE(Xdo("mousemove 470 630 click 1"));
    EXPECT_EQ(menu.Wait(kStartMs), 0);
  }
}

}  // namespace
}  // namespace e2e
