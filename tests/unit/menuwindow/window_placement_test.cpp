// The main window's rectangle at 96, 131 and 192 dpi, from the left/top or the right/bottom
// edge, and where it is created: on the top bar, top-level, or hidden.
#include <string>

#include "launcher/launcher_state.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "tests/unit/startup/startup_fixture.h"

// Checks where the main window goes, first as arithmetic and then as a created window.
// PlaceMainWindow turns the settings, screen size and dpi into a rectangle plus the position that
// is kept. The creation tests set the global displaySettings, optionally add a fake top bar, call
// CreateMainWindow and read the result from the window, the globals it sets and the call log. The
// window class has to be registered before a window can be created, and again after each reset of
// the fake platform.
TEST(PlaceMainWindow, RectangleAndKeptPosition) {
  struct Case {
    int x, y, w, h, fromRight, fromBottom, dpiX, dpiY;
    pl::RECT rect;
    int posX, posY;
  };
  // Scaling rounds to the nearest pixel: at 131 dpi, 30 becomes 30 x 131 / 96 = 40.9, so 41, and
  // from the right edge the left side is 480 - 41 = 439. The width 20 becomes 27, which ends the
  // rectangle at 466. The kept position is the unscaled setting when measured from the left or
  // top, but the computed pixel when measured from the right or bottom.
  const Case cases[] = {
      {1, 1, 8, 8, 0, 0, 96, 96, {1, 1, 9, 9}, 1, 1},
      {1, 1, 8, 8, 0, 0, 131, 131, {1, 1, 12, 12}, 1, 1},
      {1, 1, 8, 8, 0, 0, 192, 192, {2, 2, 18, 18}, 1, 1},
      {30, 10, 20, 8, 1, 0, 192, 192, {420, 20, 460, 36}, 420, 10},
      {30, 10, 20, 8, 1, 0, 131, 131, {439, 14, 466, 25}, 439, 10},
      {5, 40, 10, 20, 0, 1, 131, 131, {7, 585, 21, 612}, 5, 585},
      {5, 40, 10, 20, 0, 1, 96, 96, {5, 600, 15, 620}, 5, 600},
      {30, 40, 20, 20, 1, 1, 192, 192, {420, 560, 460, 600}, 420, 560},
      // From the top, y is scaled with the horizontal dpi, the height with the vertical one.
      {0, 10, 8, 8, 0, 0, 192, 96, {0, 20, 16, 28}, 0, 10},
      {0, 10, 8, 8, 0, 1, 192, 96, {0, 630, 16, 638}, 0, 630},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " from "
                                      << c.fromRight << c.fromBottom << " @" << c.dpiX << "/"
                                      << c.dpiY);
    // Zeroed rather than taken from the defaults, so the result depends on nothing but the fields
    // set below.
    DisplaySettings s{};
    s.windowX = c.x;
    s.windowY = c.y;
    s.windowW = c.w;
    s.windowH = c.h;
    s.windowFromRight = c.fromRight;
    s.windowFromBottom = c.fromBottom;
    MainWindowPlacement p = PlaceMainWindow(s, 480, 640, c.dpiX, c.dpiY);
    EXPECT_EQ(p.rect.left, c.rect.left);
    EXPECT_EQ(p.rect.top, c.rect.top);
    EXPECT_EQ(p.rect.right, c.rect.right);
    EXPECT_EQ(p.rect.bottom, c.rect.bottom);
    EXPECT_EQ(p.posX, c.posX);
    EXPECT_EQ(p.posY, c.posY);
  }
}

class MainWindowCreation : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // A failed assertion here skips the test body, which could not create a window without the
    // class.
    ASSERT_TRUE(MenuWindow::RegisterWindowClass(nullptr));
  }
  void TearDown() override {
    // The window goes while object, which it was created with, still exists: members are destroyed
    // after TearDown.
    if (mainWindow) pl::DestroyWindow(mainWindow);
  }
  MenuWindow object;
};

// On the bar when the top-left corner lies on the bar's rectangle, edges included.
TEST_F(MainWindowCreation, OnOrOffTheTopBar) {
  struct Case {
    int y, border;
    bool bar, onBar;
    const char* style;
    const char* ex;
  };
  // The bar is 26 pixels high. A window at y 26 still touches its edge and becomes a child
  // (WS_CHILD, 0x40000000), while y 27 or a missing bar makes it top-level. WS_BORDER, 0x00800000,
  // follows the border setting.
  const Case cases[] = {
      {1, 1, true, true, "0x50800000", "0x8"},
      {26, 0, true, true, "0x50000000", "0x8"},
      {27, 1, true, false, "0x10800000", "0x4000008"},
      {1, 0, false, false, "0x10000000", "0x4000008"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "y " << c.y << " bar " << c.bar);
    fake::Reset();
    // The reset also wiped the class registered in SetUp, so it is registered again for each case.
    ASSERT_TRUE(MenuWindow::RegisterWindowClass(nullptr));
    pl::HWND bar = c.bar ? AddTopBar(26) : nullptr;
    displaySettings.windowY = c.y;
    displaySettings.windowBorder = c.border;
    pl::HWND w = CreateMainWindow(&object);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(mainWindowOnTopBar, c.onBar);
    EXPECT_EQ(topBarWindow, bar);
    std::string id = Id(w);
    std::string parent = c.onBar ? Id(bar) : "0";
    EXPECT_EQ(Log("CreateWindow"),
              std::vector<std::string>{"CreateWindow " + id + " PelkMenu \"\" style=" + c.style +
                                       " ex=" + c.ex + " 1," + std::to_string(c.y) +
                                       ",8,8 parent=" + parent});
    EXPECT_EQ(Log("SetWindowPos").size(), c.onBar ? 1u : 0u);
    EXPECT_EQ(Log("ShowWindow"), std::vector<std::string>{"ShowWindow " + id + " 5"});
    EXPECT_TRUE(pl::IsWindowVisible(w));
    EXPECT_EQ(pl::GetParent(w), c.onBar ? bar : nullptr);
    pl::DestroyWindow(w);
    // Cleared so that neither the next case nor TearDown acts on the destroyed window.
    mainWindow = nullptr;
  }
}

// Not shown in the taskbar: a hidden top-level window painted in bcColor, wherever it lies.
TEST_F(MainWindowCreation, HiddenWindowUsesTheCloseButtonColour) {
  // The default position 1,1 lies on this bar, so the missing parent shows that the taskbar
  // setting decides before the position does.
  AddTopBar();
  displaySettings.showInTaskbar = 0;
  displaySettings.bcColor = 0x123456;
  pl::HWND w = CreateMainWindow(&object);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(pl::IsWindowVisible(w));
  EXPECT_FALSE(mainWindowOnTopBar);
  EXPECT_EQ(pl::GetParent(w), nullptr);
  EXPECT_EQ(windowColourInUse, 0x123456u);
  // Drops the creation calls, leaving just what painting logs.
  fake::world().log.clear();
  fake::PaintWindow(w);
  EXPECT_EQ(Log("FillRect"), std::vector<std::string>{"FillRect 0,0,8,8 0x123456"});
}

TEST_F(MainWindowCreation, HotSpotPaintsInTheWindowColour) {
  AddTopBar();
  displaySettings.wnColor = 0x000080;
  pl::HWND w = CreateMainWindow(&object);
  fake::world().log.clear();
  fake::PaintWindow(w);
  EXPECT_EQ(Log("FillRect"), std::vector<std::string>{"FillRect 0,0,8,8 0x000080"});
}
