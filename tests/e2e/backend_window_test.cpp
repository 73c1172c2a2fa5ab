// The desktop backend's windows under Wine: a hot spot placed off the top bar is a top-level
// window that, as on the device, has no caption and exactly the rectangle asked for.
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

constexpr std::uint32_t kCaption = 0x00C00000;  // WS_BORDER | WS_DLGFRAME
constexpr std::uint32_t kBorder = 0x00800000;
constexpr std::uint32_t kPopup = 0x80000000;
constexpr std::uint32_t kDefaultWindowColour = 0x000080;  // wnColor, a COLORREF

using BackendWindow = DeviceTest;

TEST_F(BackendWindow, HotSpotOffTheTopBarIsACaptionlessPopupOfTheSizeAsked) {
  struct Case {
    const char* line;
    bool border;  // a width below 3 switches the border off
  };
  for (const Case& c : {Case{"#WINDOW(420,560,20,20)", true}, Case{"#WINDOW(420,560,2,20)", false}}) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(WriteFile("offbar.pkc", std::string(c.line) + "\r\n"));
    Program menu("pelkmenu.exe", {"#config(offbar.pkc)"});
    Hwnd window = menu.started() ? WaitWindow("PelkMenu", "*", 15000) : 0;
    ASSERT_NE(window, 0u);
    std::optional<WindowInfo> spot = GetWindowInfo(window);
    ASSERT_TRUE(spot);
    EXPECT_TRUE(spot->visible);
    EXPECT_EQ(spot->owner, 0u);
    EXPECT_NE(spot->style & kCaption, kCaption) << std::hex << spot->style;
    EXPECT_EQ(spot->style & kPopup, kPopup) << std::hex << spot->style;
    EXPECT_EQ((spot->style & kBorder) != 0, c.border) << std::hex << spot->style;
    const int width = c.border ? 20 : 2;
    EXPECT_EQ((std::vector<int>{spot->left, spot->top, spot->right, spot->bottom}),
              (std::vector<int>{420, 560, 420 + width, 580}));
    if (c.border) {
      // The whole client area inside the one-pixel border is painted: no caption takes it.
      Screenshot shot;
      auto painted = [&] {
        shot = TakeScreenshot();
        for (int y = 561; y < 579; ++y)
          for (int x = 421; x < 439; ++x)
            if (shot.Pixel(x, y) != kDefaultWindowColour) return false;
        return true;
      };
      EXPECT_TRUE(WaitUntil(painted, 5000, 50)) << std::hex << "top-left client pixel "
                                                << shot.Pixel(421, 561);
    }
    menu.Stop();
  }
}

}  // namespace
}  // namespace e2e
