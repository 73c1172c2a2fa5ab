// Pure geometry of the three indicator windows: the status window's place and size and its
// bars and colours, the icons panel's place, pitch and width, the close button's faces, hit
// test and the action a release chooses.
#include <gtest/gtest.h>

#include <vector>

#include "launcher/indicators/close_faces.h"
#include "launcher/indicators/icons_layout.h"
#include "launcher/indicators/status_layout.h"
#include "launcher/settings/display_settings.h"
#include "tests/unit/world_test.h"

namespace {

class GeometryTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetSettings();
  }
  DisplaySettings& s = displaySettings;
};

std::vector<int> Edges(const pl::RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

constexpr ScreenMetrics kVga96{480, 640, 96, 96};
constexpr ScreenMetrics kVga192{480, 640, 192, 192};
constexpr pl::SIZE kHundredPercent{30, 14};  // "100%" measured in the status font

TEST_F(GeometryTest, StatusWindowSizeFollowsStyleDpiAndTheMeasuredText) {
  struct Case {
    int style, w, h, border;
    ScreenMetrics screen;
    int width, height;
  };
  const Case cases[] = {
      {1, 86, 8, 1, kVga96, 86, 8},        // bars: the written size, scaled
      {1, 86, 8, 1, kVga192, 172, 16},
      {0, 10, 8, 1, kVga192, 33, 16},      // text: too small for "100%", the measured size
      {0, 10, 8, 0, kVga192, 31, 15},      // ... without the border's pixels
      {0, 200, 30, 1, kVga192, 400, 60},   // text: large enough, scaled
      {0, 32, 16, 1, kVga96, 33, 16},      // compared unscaled: 32 < 33 grows, 16 = 16 stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " " << c.w << "x" << c.h << " at "
                                    << c.screen.dpiX);
    s.statusStyle = c.style;
    s.statusW = c.w;
    s.statusH = c.h;
    s.statusBorder = c.border;
    pl::RECT r = PlaceStatusWindow(s, c.screen, kHundredPercent);
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(r.bottom - r.top, c.height);
  }
}

TEST_F(GeometryTest, StatusWindowIsPlacedFromTheChosenEdges) {
  s.statusStyle = 1;
  s.statusX = 27;
  s.statusY = 20;
  EXPECT_EQ(PlaceStatusWindow(s, kVga96, kHundredPercent).left, 27);
  EXPECT_EQ(PlaceStatusWindow(s, kVga96, kHundredPercent).top, 20);
  s.statusFromBottom = 1;
  s.statusFromRight = 1;
  EXPECT_EQ(PlaceStatusWindow(s, kVga96, kHundredPercent).top, 620);
  EXPECT_EQ(PlaceStatusWindow(s, kVga96, kHundredPercent).left, 453);
  // The bottom edge is measured with the vertical dpi.
  pl::RECT r = PlaceStatusWindow(s, ScreenMetrics{480, 640, 96, 192}, kHundredPercent);
  EXPECT_EQ(r.top, 600);
  EXPECT_EQ(r.left, 453);
}

TEST_F(GeometryTest, HorizontalBarsSplitTheWidthWithAGapAfterEachButTheLast) {
  const int values[] = {50, 100};
  std::vector<StatusBar> bars = CutStatusBars({0, 0, 86, 8}, values, 2, false, 1);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(Edges(bars[0].filled), (std::vector<int>{0, 0, 21, 8}));
  EXPECT_EQ(Edges(bars[0].empty), (std::vector<int>{21, 0, 42, 8}));
  EXPECT_EQ(Edges(bars[1].filled), (std::vector<int>{43, 0, 86, 8}));
  EXPECT_EQ(Edges(bars[1].empty), (std::vector<int>{86, 0, 86, 8}));
  EXPECT_TRUE(CutStatusBars({0, 0, 86, 8}, values, 0, false, 1).empty());
}

TEST_F(GeometryTest, VerticalBarsFillFromTheBottomOfTheirRows) {
  const int values[] = {25, 0, 100};
  std::vector<StatusBar> bars = CutStatusBars({0, 0, 10, 30}, values, 3, true, 2);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(Edges(bars[0].filled), (std::vector<int>{0, 6, 10, 8}));  // rows of 10, 8 drawn
  EXPECT_EQ(Edges(bars[0].empty), (std::vector<int>{0, 0, 10, 6}));
  EXPECT_EQ(Edges(bars[1].filled), (std::vector<int>{0, 18, 10, 18}));
  EXPECT_EQ(Edges(bars[1].empty), (std::vector<int>{0, 10, 10, 18}));
  EXPECT_EQ(Edges(bars[2].filled), (std::vector<int>{0, 20, 10, 30}));
}

TEST_F(GeometryTest, LevelColourChangesAbove25And75) {
  EXPECT_EQ(LevelColour(s, 0), s.battRedColor);
  EXPECT_EQ(LevelColour(s, 25), s.battRedColor);
  EXPECT_EQ(LevelColour(s, 26), s.battYellowColor);
  EXPECT_EQ(LevelColour(s, 75), s.battYellowColor);
  EXPECT_EQ(LevelColour(s, 76), s.battWhiteColor);
}

TEST_F(GeometryTest, IconsPanelPitchBorderPlaceAndWidth) {
  s.iconsPanelX = 40;
  s.iconsPanelY = 5;
  s.iconsPanelW = 48;
  s.iconsPanelH = 16;
  s.iconsPanelFromRight = 1;
  IconsPanelLayout l96 = LayOutIconsPanel(s, kVga96);
  EXPECT_EQ(l96.x, 440);
  EXPECT_EQ(l96.y, 5);
  EXPECT_EQ(l96.pitch, 16);
  EXPECT_EQ(l96.border, 0);
  EXPECT_EQ(IconsPanelWidth(l96, 2), 32);
  EXPECT_EQ(IconsPanelWidth(l96, 5), 48);  // three whole icons show
  EXPECT_EQ(IconsPanelWidth(l96, 0), 0);

  s.iconsPanelBorder = 1;
  s.iconsPanelFromBottom = 1;
  IconsPanelLayout l192 = LayOutIconsPanel(s, kVga192);
  EXPECT_EQ(l192.x, 400);
  EXPECT_EQ(l192.y, 630);
  EXPECT_EQ(l192.pitch, 32);
  EXPECT_EQ(l192.border, 4);
  EXPECT_EQ(l192.height, 32);
  EXPECT_EQ(IconsPanelWidth(l192, 1), 36);
}

TEST_F(GeometryTest, IconsPanelTapHitsASlotOnlyOverAnIcon) {
  IconsPanelLayout l = LayOutIconsPanel(s, kVga96);
  EXPECT_EQ(IconsPanelSlot(l, 0, 3), 0);
  EXPECT_EQ(IconsPanelSlot(l, 15, 3), 0);
  EXPECT_EQ(IconsPanelSlot(l, 16, 3), 1);
  EXPECT_EQ(IconsPanelSlot(l, 47, 3), 2);
  EXPECT_EQ(IconsPanelSlot(l, 48, 3), -1);  // right of the last icon
  EXPECT_EQ(IconsPanelSlot(l, -1, 3), -1);
}

TEST(CloseFaces, FacesAreQuartersCentredInTheButton) {
  struct Case {
    int imageW, imageH, button;
    CloseFace face;
    FacePlacement want;
  };
  const Case cases[] = {
      {104, 26, 26, FACE_CLOSE, {0, 0, 26, 26, 0, 0}},
      {104, 26, 26, FACE_OK_PRESSED, {78, 0, 26, 26, 0, 0}},
      {60, 20, 26, FACE_CLOSE_PRESSED, {15, 0, 15, 20, 5, 3}},
      {208, 52, 52, FACE_OK, {104, 0, 52, 52, 0, 0}},
      {208, 52, 26, FACE_CLOSE, {0, 0, 52, 52, 0, 0}},  // larger than the button: at 0, 0
      {104, 25, 26, FACE_CLOSE, {0, 0, 26, 25, 0, 0}},  // one pixel short: (26 - 25) / 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.imageW << "x" << c.imageH << " in " << c.button);
    FacePlacement p = PlaceCloseFace(c.imageW, c.imageH, c.button, c.button, c.face);
    EXPECT_EQ((std::vector<int>{p.srcX, p.srcY, p.width, p.height, p.x, p.y}),
              (std::vector<int>{c.want.srcX, c.want.srcY, c.want.width, c.want.height,
                                c.want.x, c.want.y}));
  }
  EXPECT_EQ(ChooseCloseFace(false, false), FACE_CLOSE);
  EXPECT_EQ(ChooseCloseFace(false, true), FACE_CLOSE_PRESSED);
  EXPECT_EQ(ChooseCloseFace(true, false), FACE_OK);
  EXPECT_EQ(ChooseCloseFace(true, true), FACE_OK_PRESSED);
}

TEST(CloseFaces, HitTestCountsNegativeCoordinatesAsOutside) {
  EXPECT_TRUE(OnCloseButton(0, 0, 26, 26));
  EXPECT_TRUE(OnCloseButton(26, 26, 26, 26));
  EXPECT_FALSE(OnCloseButton(27, 3, 26, 26));
  EXPECT_FALSE(OnCloseButton(3, 27, 26, 26));
  EXPECT_FALSE(OnCloseButton(-1, 3, 26, 26));
  EXPECT_FALSE(OnCloseButton(3, -5, 26, 26));
}

TEST(CloseFaces, ReleaseChoosesTheActionForTheTaskInFront) {
  using A = ReleaseAction;
  struct Case {
    bool inside;
    ReleaseTarget target;
    bool minimise;
    A action;
  };
  const Case cases[] = {
      {false, {true, true, true}, false, A::kNone},
      {true, {true, true, true}, true, A::kOk},  // the OK style comes first
      {true, {false, true, true}, true, A::kOkThenCancel},
      {true, {false, false, true}, false, A::kNextTask},
      {true, {false, false, false}, true, A::kNextTask},
      {true, {false, false, false}, false, A::kClose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.action));
    EXPECT_EQ(ChooseReleaseAction(c.inside, c.target, c.minimise), c.action);
  }
}

}  // namespace
