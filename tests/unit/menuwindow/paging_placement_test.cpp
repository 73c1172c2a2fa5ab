// Paging of tall menus and placement of the popup, alone and through the popup cycle.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "launcher/menu/popup_placement.h"
#include "launcher/menuwindow/popup_paging.h"
#include "menu_fixture.h"

namespace {

// Checks the arithmetic that decides whether a menu needs pages, which entries a page shows and
// where its popup appears, then follows the same rules through real menu files. The first tests
// call the functions directly: LayoutPage writes one visibility flag per item and records the page
// in PageState, and the page turns move the start from what the last layout recorded. The later
// tests write a menu file, queue the answers the fake popup will give, call ShowMenu and read back
// the recorded popups and placements, so settings, screen and answers must be in place before
// ShowMenu runs.
TEST(PagesNeeded, ExactFitIsOnePageAndOnePixelMorePages) {
  // available height: 640 - ScaleToDpi(2) - last item height
  EXPECT_FALSE(PagesNeeded(618, 20, 640, 96));
  EXPECT_TRUE(PagesNeeded(619, 20, 640, 96));
  // At 192 dpi the scaled 2 pixels become 4, so the limit is 640 - 4 - 40 = 596. The comparison is
  // strict: 596 still fits on one page and 597 does not.
  EXPECT_FALSE(PagesNeeded(596, 40, 640, 192));
  EXPECT_TRUE(PagesNeeded(597, 40, 640, 192));
}

// Ten entries of 20 pixels and "Next page" (20) on a 130-pixel screen: a page holds what keeps
// the running height (next page reserve included) below 130.
TEST(LayoutPage, PagesForwardUntilEverythingLeftFits) {
  const std::vector<int> heights(11, 20);
  PageState state;
  std::vector<unsigned char> shown;
  // The reserve of 20 plus five entries gives 120, which stays below 130; a sixth entry would give
  // 140. Items 0 to 4 are therefore shown, together with "Next page" at index 10.
  LayoutPage(heights, 130, state, shown);
  EXPECT_EQ(shown, (std::vector<unsigned char>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}));
  TurnToNextPage(state);
  EXPECT_EQ(state.start, 5);
  LayoutPage(heights, 130, state, shown);
  EXPECT_EQ(shown, (std::vector<unsigned char>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0}))
      << "the last page hides Next page when everything left fits";
  EXPECT_EQ(state.largest, 5);
}

TEST(LayoutPage, PreviousPageLeadsFromTheSecondPageOnAndReturnsToTheStart) {
  // "Previous page" first, eight entries, "Next page" last; reserve 2 keeps room for both.
  const std::vector<int> heights(10, 20);
  PageState state;
  // Two item heights are now held back: 2 x 20 + 4 x 20 = 120 is below 130, while a fifth entry
  // would reach 140. The page therefore holds four entries, one fewer than with the default
  // reserve.
  state.reserve = 2;
  std::vector<unsigned char> shown;
  LayoutPage(heights, 130, state, shown);
  EXPECT_EQ(shown, (std::vector<unsigned char>{0, 1, 1, 1, 1, 0, 0, 0, 0, 1}));
  TurnToNextPage(state);
  // The four entries left fit, so "Next page" is hidden, and "Previous page" appears because there
  // is now something before the start.
  LayoutPage(heights, 130, state, shown);
  EXPECT_EQ(shown, (std::vector<unsigned char>{1, 0, 0, 0, 0, 1, 1, 1, 1, 0}));
  TurnToPreviousPage(state);
  EXPECT_EQ(state.start, 0);

  // State set by hand, to test the step back without a layout. It subtracts the largest page seen:
  // 1 - 3 would be negative and becomes 0, while 9 - 3 gives 6.
  PageState second;
  second.start = 1;
  second.largest = 3;
  TurnToPreviousPage(second);
  EXPECT_EQ(second.start, 0) << "a start below 2 goes back to 0";
  second.start = 9;
  TurnToPreviousPage(second);
  EXPECT_EQ(second.start, 6);
}

// An anchor and dpi with the popup position they must give; when bottom is set, y is where the
// popup's lower edge goes, not its upper one.
struct PlacementCase {
  pl::POINT anchor;
  int dpi;
  int x, y;
  bool bottom;
};

TEST(PlacePopup, EveryAnchorAtBothDpis) {
  // Anchors beyond the screen are pulled back to its edges, so any huge value means "far side": x
  // 99999 becomes 480. The vertical margin grows with the dpi, 26 pixels at 96 and 52 at 192,
  // which puts the lower position at 640 - 26 = 614 or 640 - 52 = 588.
  const PlacementCase cases[] = {
      {{0, 0}, 96, 0, 26, false},         {{99999, 0}, 96, 480, 26, false},
      {{0, 99999}, 96, 0, 614, true},     {{99999, 99999}, 96, 480, 614, true},
      {{0, 9999}, 192, 0, 588, true},     {{9999, 9999}, 192, 480, 588, true},
      {{9999, 0}, 192, 480, 52, false},   {{0, 0}, 192, 0, 52, false},
  };
  for (const PlacementCase& c : cases) {
    PopupPlacement p = PlacePopup(c.anchor, 480, 640, c.dpi);
    EXPECT_EQ(p.x, c.x) << c.anchor.x << "," << c.anchor.y << " at " << c.dpi;
    EXPECT_EQ(p.y, c.y) << c.anchor.x << "," << c.anchor.y << " at " << c.dpi;
    EXPECT_EQ(p.bottomAlign, c.bottom) << c.anchor.x << "," << c.anchor.y;
  }
}

TEST(CornerAnchor, FourCornersAndAnyOtherValueTopLeft) {
  // Corners run counter-clockwise from the top left. 9999 lies outside the screen on purpose:
  // PlacePopup cuts it to the edge, so CornerAnchor needs no screen size.
  const struct {
    int corner;
    pl::LONG x, y;
  } cases[] = {{0, 0, 0}, {1, 0, 9999}, {2, 9999, 9999}, {3, 9999, 0}, {4, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    pl::POINT a = CornerAnchor(c.corner);
    EXPECT_EQ(a.x, c.x) << c.corner;
    EXPECT_EQ(a.y, c.y) << c.corner;
  }
}

TEST(TapAnchor, TheScreenHalfOfEachAxis) {
  EXPECT_EQ(TapAnchor({240, 320}, 480, 640).x, 0) << "the middle itself is not right of it";
  EXPECT_EQ(TapAnchor({241, 321}, 480, 640).x, 99999);
  EXPECT_EQ(TapAnchor({241, 321}, 480, 640).y, 99999);
  // The axes are decided separately: this tap is right of the middle but in the upper half, so
  // only y stays 0.
  EXPECT_EQ(TapAnchor({400, 10}, 480, 640).y, 0);
}

using PopupPaging = MenuTest;

TEST_F(PopupPaging, AMenuThatFillsTheAvailableHeightIsNotPagedOneEntryMoreIs) {
  displaySettings.pageBackItem = 0;
  fake::SetScreen(480, 622, 96, 96);  // available: 622 - 2 - 20 = 600 = 30 entries of 20
  WriteMenu(u"\\m\\fits.pkm", Programs(30));
  // 31 entries need 620 pixels, more than the 600 available, so this menu is paged. Its first page
  // still holds 30 entries, because 20 for "Next page" plus 600 is 620, below the screen's 622.
  WriteMenu(u"\\m\\over.pkm", Programs(31));
  ShowMenu(view, u"\\m\\fits.pkm");
  ShowMenu(view, u"\\m\\over.pkm");
  const std::vector<std::string> popups = Popups();
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0].find("Next page"), std::string::npos);
  EXPECT_EQ(popups[0].substr(popups[0].size() - 4), "|P30");
  EXPECT_EQ(popups[1].substr(popups[1].size() - 14), "|P30|Next page");
}

TEST_F(PopupPaging, NextAndPreviousPageTurnInsideOneCycle) {
  displaySettings.pageBackItem = 1;
  WriteMenu(u"\\m\\tall.pkm", Programs(40));
  fake::SetScreen(480, 300, 96, 96);
  // Each queued label answers one popup, in order: forward to P13, forward to P25, back to P13.
  // The fourth popup has no answer left, which ends the cycle.
  fake::ChoosePopupLabel(u"Next page");
  fake::ChoosePopupLabel(u"Next page");
  fake::ChoosePopupLabel(u"Previous page");
  ShowMenu(view, u"\\m\\tall.pkm");
  const std::vector<std::string> popups = Popups();
  ASSERT_EQ(popups.size(), 4u);
  // 300 pixels: the reserve of 2 x 20 leaves room for 12 entries below 300.
  EXPECT_EQ(popups[0], "P1|P2|P3|P4|P5|P6|P7|P8|P9|P10|P11|P12|Next page");
  EXPECT_EQ(popups[1], "Previous page|P13|P14|P15|P16|P17|P18|P19|P20|P21|P22|P23|P24|Next page");
  EXPECT_EQ(popups[2].substr(0, 18), "Previous page|P25|");
  EXPECT_EQ(popups[3], popups[1]) << "back one page of the largest page size";
  EXPECT_EQ(fake::LiveMenus(), 0) << "every popup of the cycle is destroyed";
}

TEST_F(PopupPaging, WithoutPageBackItemThereIsNoWayBackAndTheLastPageEndsTheList) {
  displaySettings.pageBackItem = 0;
  WriteMenu(u"\\m\\tall.pkm", Programs(20));
  // With no "Previous page" only one item height is reserved: 20 + 13 x 20 = 280 is below 300, and
  // a fourteenth entry would reach it. Hence 13 entries here against 12 in the test above.
  fake::SetScreen(480, 300, 96, 96);
  fake::ChoosePopupLabel(u"Next page");
  ShowMenu(view, u"\\m\\tall.pkm");
  const std::vector<std::string> popups = Popups();
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0], "P1|P2|P3|P4|P5|P6|P7|P8|P9|P10|P11|P12|P13|Next page");
  EXPECT_EQ(popups[1], "P14|P15|P16|P17|P18|P19|P20");
}

TEST_F(PopupPaging, ScrollMenusShowsTheWholeListAsOnePopup) {
  displaySettings.scrollMenus = 1;
  WriteMenu(u"\\m\\tall.pkm", Programs(60));
  ShowMenu(view, u"\\m\\tall.pkm");
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0].find("Next page"), std::string::npos);
  EXPECT_NE(Popups()[0].find("|P60"), std::string::npos);
}

TEST_F(PopupPaging, SeparatorsAreAppendedWithoutAnItemAndEntriesCarryTheirIds) {
  WriteMenu(u"\\m\\m.pkm", {"#CMD #NAME(A) #PATH(a.exe)", "#SEPARATOR", "#CMD #NAME(B) #PATH(b.exe)"});
  // The separator has no item of its own but still uses up a position, so B answers to id 3 and
  // not 2.
  fake::ChoosePopupId(3);
  ShowMenu(view, u"\\m\\m.pkm");
  EXPECT_EQ(Popups()[0], "A|-|B");
  EXPECT_EQ(Log("ShellExecuteEx ")[0].find("file=b.exe") != std::string::npos, true)
      << "id 3 is the third item of the list";
}

TEST_F(PopupPaging, SeparatorsTakeTheWidestShownLabelPlusTwenty) {
  WriteMenu(u"\\m\\m.pkm", {"#CMD #NAME(Short) #PATH(a.exe)", "#SEPARATOR",
                             "#CMD #NAME(A much longer label) #PATH(b.exe)"});
  ShowMenu(view, u"\\m\\m.pkm");
  // The fake measures 6 pixels per character, and the longer label has 19: 114 + 20 = 134.
  EXPECT_EQ(menuWidestLabel, 19 * 6 + 20);
  // A zero itemData marks a separator, which has no label to measure and so takes the shared
  // menuWidestLabel.
  pl::MEASUREITEMSTRUCT separator{pl::ODT_MENU, 0, 0, 0, 0, 0};
  MeasureEntry(view, &separator);
  EXPECT_EQ(separator.itemWidth, 134u);
  pl::MEASUREITEMSTRUCT entry{pl::ODT_MENU, 0, 3, 0, 0,
                              reinterpret_cast<std::uintptr_t>(menuItems[2].get())};
  MeasureEntry(view, &entry);
  EXPECT_EQ(entry.itemWidth, 16u + 4 + 19 * 6) << "the label as the popup's build measured it";
  WriteMenu(u"\\m\\m.pkm", {"#CMD #NAME(" + std::string(100, 'W') + ") #PATH(a.exe)"});
  ShowMenu(view, u"\\m\\m.pkm");
  // The menu has been loaded again since the struct was filled, so the raw pointer must be taken
  // afresh from menuItems.
  entry.itemData = reinterpret_cast<std::uintptr_t>(menuItems[0].get());
  MeasureEntry(view, &entry);
  EXPECT_EQ(int(entry.itemWidth), 480 - PopupFrameWidth(96)) << "cut to the screen's width";
  WriteMenu(u"\\m\\m.pkm", {"#CMD #NAME(A) #PATH(a.exe)"});
  ShowMenu(view, u"\\m\\m.pkm");
  EXPECT_EQ(menuWidestLabel, 26) << "the menu file's loader starts the width again from 0";
}

using PopupPlacementCycle = MenuTest;

TEST_F(PopupPlacementCycle, CornerSettingInDisplayModeAndTheAnchorOtherwise) {
  WriteMenu(u"\\m\\m.pkm", Programs(2));
  displaySettings.displayMode = 1;
  displaySettings.popupCorner = 2;  // RIGHT-BOTTOM
  ShowMenu(view, u"\\m\\m.pkm");
  displaySettings.displayMode = 0;
  displaySettings.displayOnly = 0;
  popupAnchor = {0, 99999};
  ShowMenu(view, u"\\m\\m.pkm");
  // cornerForAll makes the corner setting win outside display mode too: corner 3 gives 480,26
  // although displayMode is still 0.
  displaySettings.cornerForAll = 1;
  displaySettings.popupCorner = 3;
  ShowMenu(view, u"\\m\\m.pkm");
  // bottom-aligned 0x1A0, top-aligned 0x180 (TPM_RETURNCMD | TPM_NONOTIFY)
  EXPECT_EQ(Placements(), (std::vector<std::string>{"480,614 flags=0x1A0", "0,614 flags=0x1A0",
                                                     "480,26 flags=0x180"}));
}

}  // namespace

namespace {

// A menu file with one line of each kind: every entry is appended with its label, the "#BACK"
// line only once there is a menu to go back to.
TEST_F(PopupPaging, EveryKindOfLineBecomesAnEntry) {
  // Opened in binary mode so that line ends and encoding reach the menu loader byte for byte.
  std::ifstream in(PELK_TEST_DATA "/every_kind.pkm", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  WriteDeviceFile(u"\\m\\every.pkm", bytes.str());
  ShowMenu(view, u"\\m\\every.pkm");
  menuBackStack.push_back(u"\\m\\main.pkm");
  ShowMenu(view, u"\\m\\every.pkm");
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Notes|Games|Docs|-|Power Off|Favorites",
                                                "Notes|Games|Docs|-|Power Off|Favorites|Return"}));
}

}  // namespace
