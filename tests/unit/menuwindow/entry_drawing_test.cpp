// Measuring and drawing the owner-drawn entries: sizes by kind and dpi, and the rectangles and
// colours of icon column, picture, background and label for each kind and state.
#include <gtest/gtest.h>

#include "launcher/menuwindow/entry_drawing.h"
#include "launcher/menu/icon_cache.h"
#include "menu_fixture.h"
#include "platform/draw.h"
#include "platform/fake/gdi.h"
#include "platform/fake/modules.h"
#include "platform/fake/process_file.h"
#include "platform/gdi.h"

namespace {

// The inputs of one EntrySize call and the size it must give. The label size is in pixels at the
// given dpi, while fixedWidth is in 96 dpi units and is scaled: 100 gives 200 at 192 dpi. The
// default maxWidth is wide enough to leave the cases without one unlimited.
struct SizeCase {
  const char* what;
  bool separator;
  pl::SIZE label;
  int widest, dpi, skipIcons, fixedWidth;
  pl::LONG cx, cy;
  int maxWidth = 1000;  // the screen less the popup's frame
};

// At 96 dpi an entry adds 20 to its label's width, or 4 without the icon column: 120 gives 140 or
// 124. Its height is the larger of 16 and the label's height, plus 4: 12 gives 20 and 30 gives 34.
// At 192 dpi all these doubles. The minimum width of 70 is applied after the addition, so a label
// of 30 gives 70 and not 50. The limit by maxWidth comes last and also cuts a fixed width.
TEST(EntrySize, ByKindDpiAndSettings) {
  const SizeCase cases[] = {
      {"short label: the minimum width", false, {30, 12}, 0, 96, 0, 0, 70, 20},
      {"icon + gap + label", false, {120, 12}, 0, 96, 0, 0, 140, 20},
      {"label taller than the icon", false, {120, 30}, 0, 96, 0, 0, 140, 34},
      {"skipIcons drops the icon column", false, {120, 12}, 0, 96, 1, 0, 124, 20},
      {"192 dpi", false, {240, 24}, 0, 192, 0, 0, 280, 40},
      {"separator takes the widest label", true, {0, 0}, 150, 96, 0, 0, 150, 3},
      {"separator at least 70", true, {0, 0}, 40, 96, 0, 0, 70, 3},
      {"separator at 192 dpi", true, {0, 0}, 40, 192, 0, 0, 140, 6},
      {"fixedWidth 100 at 192 dpi", false, {240, 24}, 0, 192, 0, 100, 200, 40},
      {"fixedWidth applies to separators", true, {0, 0}, 300, 192, 0, 100, 200, 6},
      {"a label wider than the screen", false, {900, 12}, 0, 96, 0, 0, 474, 20, 474},
      {"the same at 192 dpi", false, {1800, 24}, 0, 192, 0, 0, 468, 40, 468},
      {"a separator as wide as that label", true, {0, 0}, 920, 96, 0, 0, 474, 3, 474},
      {"fixedWidth beyond the screen", false, {24, 12}, 0, 96, 0, 600, 474, 20, 474},
  };
  MenuItem program;
  program.kind = KIND_PROGRAM;
  for (const SizeCase& c : cases) {
    // Zeroed settings, so that the three values set below are the ones that can affect the size.
    DisplaySettings s{};
    s.sepLineHeight = 3;
    s.skipIcons = c.skipIcons;
    s.fixedWidth = c.fixedWidth;
    // A null item asks for a separator's size, which takes its width from the widest label instead
    // of the label argument.
    pl::SIZE size =
        EntrySize(c.separator ? nullptr : &program, c.label, c.widest, s, c.dpi, c.dpi, c.maxWidth);
    EXPECT_EQ(size.cx, c.cx) << c.what;
    EXPECT_EQ(size.cy, c.cy) << c.what;
  }
}

// The layout alone, without drawing: what is filled or copied, in which colour, and where the
// label goes, by the entry's state and the settings (the rectangle is 100 x 20 at 96 dpi).
TEST(EntryLayout, ByStateAndSettings) {
  // The colours are the numbers 1 to 6 given to the settings below. Selection decides the fills
  // and graying the text: an entry that is both has background 3 and text 6. Without an icon
  // background the label still starts at 19, as the column keeps its room; with skipIcons it moves
  // to 2. A selected entry is filled even when there is a menu background to copy.
  const struct {
    const char* what;
    bool separator, selected, grayed, menuBackground;
    int skipIcons, noIconBackground;
    pl::RECT background;
    bool copies, fillsColumn;
    pl::COLORREF backgroundColour, columnColour, textColour;
    int textLeft;
  } cases[] = {
      {"plain", false, false, false, false, 0, 0, {17, 0, 100, 20}, false, true, 1, 2, 4, 19},
      {"selected", false, true, false, false, 0, 0, {17, 0, 100, 20}, false, true, 3, 3, 5, 19},
      {"grayed", false, false, true, false, 0, 0, {17, 0, 100, 20}, false, true, 1, 2, 6, 19},
      {"selected and grayed", false, true, true, false, 0, 0, {17, 0, 100, 20}, false, true, 3, 3,
       6, 19},
      {"menu background", false, false, false, true, 0, 0, {17, 0, 100, 20}, true, true, 1, 2, 4,
       19},
      {"menu background, selected", false, true, false, true, 0, 0, {17, 0, 100, 20}, false, true,
       3, 3, 5, 19},
      {"no icon background", false, false, false, false, 0, 1, {0, 0, 100, 20}, false, false, 1,
       2, 4, 19},
      {"skipIcons", false, false, false, true, 1, 0, {0, 0, 100, 20}, true, false, 1, 2, 4, 2},
      {"separator", true, false, false, false, 0, 0, {0, 0, 100, 20}, false, true, 1, 2, 0, 0},
      {"separator on a menu background", true, false, false, true, 0, 0, {17, 0, 100, 20}, true,
       true, 1, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DisplaySettings s{};
    // Six different values, so that a colour taken from the wrong setting shows up as a wrong
    // number.
    s.bgColor = 1, s.ibColor = 2, s.slColor = 3, s.fgColor = 4, s.htColor = 5, s.gtColor = 6;
    s.skipIcons = c.skipIcons;
    s.noIconBackground = c.noIconBackground;
    // A label of 30 x 12 in an entry 20 high leaves 8 pixels, half of them above it: its top is 4.
    const EntryLayout l = LayOutEntry(s, {0, 0, 100, 20}, c.separator, c.selected, c.grayed,
                                      c.menuBackground, {30, 12}, 96, 96);
    EXPECT_EQ(l.background.left, c.background.left);
    EXPECT_EQ(l.background.right, c.background.right);
    EXPECT_EQ(l.copyBackground, c.copies);
    EXPECT_EQ(l.fillColumn, c.fillsColumn);
    EXPECT_EQ(l.backgroundColour, c.backgroundColour);
    // The colour of the column has no meaning where the column is not filled, so it is compared
    // just where it is.
    if (c.fillsColumn) {
      EXPECT_EQ(l.columnColour, c.columnColour);
    }
    // A separator has no label, so the text fields are left unchecked and its table rows hold
    // zeros there.
    if (c.separator) continue;
    EXPECT_EQ(l.textColour, c.textColour);
    EXPECT_EQ(l.shadow, c.grayed);
    // The 19 is the column of 17 plus a gap of 2.
    EXPECT_EQ(l.text.left, c.textLeft);
    EXPECT_EQ(l.text.top, 4) << "the label centred in the entry";
  }
}

// Draws entries through DrawEntry into the fake, which logs each call with its rectangle and
// colour; the tests compare those lines. A test calls Program() or fills in an item, puts its
// address into the draw structure and passes that to Drawn().
class EntryDrawing : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    DisplaySettings& s = displaySettings;
    // Each colour repeats one byte, so it reads the same in the log in either byte order and is
    // easy to trace to its setting.
    s.bgColor = 0x111111;
    s.ibColor = 0x222222;
    s.slColor = 0x333333;
    s.fgColor = 0x444444;
    s.htColor = 0x555555;
    s.gtColor = 0x666666;
    s.spColor = 0x777777;
    s.sepLineOffset = 20;
    s.sepLineHeight = 3;
    view.screenWidth = 480;  // as the popup cycle reads it
  }

  // The drawing lines the entry adds to the log.
  std::vector<std::string> Drawn(const pl::DRAWITEMSTRUCT& d) {
    // The log keeps the lines of earlier drawings, so the new ones start at its present length.
    const std::size_t before = Log().size();
    DrawEntry(view, &d);
    // Fills, texts and pictures are kept in the order they were made, since later calls paint over
    // earlier ones. Other calls are dropped, so the tests do not depend on them.
    std::vector<std::string> all = Log(), out;
    for (std::size_t i = before; i < all.size(); ++i)
      if (all[i].rfind("FillRect", 0) == 0 || all[i].rfind("DrawText", 0) == 0 ||
          all[i].rfind("TransparentImage", 0) == 0 || all[i].rfind("DrawIconEx", 0) == 0 ||
          all[i].rfind("BitBlt", 0) == 0)
        out.push_back(all[i]);
    return out;
  }

  // A program item with a stock bitmap of the program's own module.
  MenuItem& Program(const char16_t* label, bool withBitmap) {
    // The one item of the fixture is filled again on each call, so a second call changes the item
    // an earlier reference points to. Its icon is not reset.
    item.kind = KIND_PROGRAM;
    item.label = label;
    item.target = u"\\Windows\\notes.exe";
    pl::HDC dc = pl::GetDC(mainWindow);
    // Depends on the text metrics in force, so a test sets its dpi before calling this. At 96 dpi
    // "Notes" measures five characters of 6 pixels, 30 x 12.
    item.labelSize = LabelSize(view, dc, item.label);  // as the popup's build measures it
    pl::ReleaseDC(mainWindow, dc);
    if (withBitmap) {
      fake::AddBitmapResource(nullptr, 105);
      item.icon = pl::LoadBitmapW(nullptr, 105);
    }
    return item;
  }

  // The draw and measure structures carry this item's address as a number, so it has to live as
  // long as they are used.
  MenuItem item;
};

// The order is background, column, picture, label. The 16 x 16 picture stands at 1,2, inside the
// 17 pixel column and centred in the height of 20, and its key colour is left out, which lets the
// column's colour show through.
TEST_F(EntryDrawing, UnselectedSelectedAndGrayedProgramAt96Dpi) {
  fake::AddBitmapResource(nullptr, 105);
  MenuItem& p = Program(u"Notes", false);
  const pl::RECT r{0, 0, 100, 20};
  p.icon = pl::LoadBitmapW(nullptr, 105);
  const std::string bmp = fake::BitmapName(p.icon);
  EXPECT_EQ(Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr, nullptr, r,
                   reinterpret_cast<std::uintptr_t>(&p)}),
            (std::vector<std::string>{
                "FillRect 17,0,100,20 0x111111", "FillRect 0,0,17,20 0x222222",
                "TransparentImage 1,2,16,16 " + bmp + " src=0,0,16,16 key=0x01FE01",
                "DrawText \"Notes\" 19,4,100,20 color=0x444444 mode=1 format=0x000040"}));
  // A change of selection redraws the whole entry, not just its background: both fills take
  // slColor and the text takes htColor.
  EXPECT_EQ(Drawn({pl::ODT_MENU, 0, 1, pl::ODA_SELECT, pl::ODS_SELECTED, nullptr, nullptr, r,
                   reinterpret_cast<std::uintptr_t>(&p)}),
            (std::vector<std::string>{
                "FillRect 17,0,100,20 0x333333", "FillRect 0,0,17,20 0x333333",
                "TransparentImage 1,2,16,16 " + bmp + " src=0,0,16,16 key=0x01FE01",
                "DrawText \"Notes\" 19,4,100,20 color=0x555555 mode=1 format=0x000040"}));
  std::vector<std::string> grayed = Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE,
                                           pl::ODS_GRAYED, nullptr, nullptr, r,
                                           reinterpret_cast<std::uintptr_t>(&p)});
  // One line more than the other states: the two fills and the picture are followed by two texts.
  ASSERT_EQ(grayed.size(), 5u);
  // The shadow of a grayed label: the same text one pixel right and down in htColor. It has to
  // come first, so that the text in gtColor lies over it.
  EXPECT_EQ(grayed[3], "DrawText \"Notes\" 20,5,101,21 color=0x555555 mode=1 format=0x000040");
  EXPECT_EQ(grayed[4], "DrawText \"Notes\" 19,4,100,20 color=0x666666 mode=1 format=0x000040");
  // The test loaded this bitmap and frees it; the pointer is cleared so that the item does not
  // keep a deleted object.
  pl::DeleteObject(pl::Gdi(p.icon));
  p.icon = nullptr;
}

// The picture doubles to 32 x 32, but the single pixel left of it does not, so the column is 1 +
// 32 = 33 wide and not 34; the label follows 2 pixels later, at 35. The entry starts at 40 and is
// 40 high, which puts the picture at 40 + 4 and the label, 24 high, at 40 + 8.
TEST_F(EntryDrawing, ProgramAt192DpiScalesColumnPictureAndLabel) {
  SetDpi(192);
  fake::SetTextMetrics(12, 24);
  fake::AddBitmapResource(nullptr, 105);
  MenuItem& p = Program(u"Notes", false);
  p.icon = pl::LoadBitmapW(nullptr, 105);
  const std::string bmp = fake::BitmapName(p.icon);
  EXPECT_EQ(Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr, nullptr, {0, 40, 200, 80},
                   reinterpret_cast<std::uintptr_t>(&p)}),
            (std::vector<std::string>{
                "FillRect 33,40,200,80 0x111111", "FillRect 0,40,33,80 0x222222",
                "TransparentImage 1,44,32,32 " + bmp + " src=0,0,32,32 key=0x01FE01",
                "DrawText \"Notes\" 35,48,200,80 color=0x444444 mode=1 format=0x000040"}));
  pl::DeleteObject(pl::Gdi(p.icon));
  p.icon = nullptr;
}

// Item data of zero marks a separator. Its line starts at sepLineOffset, ends 4 pixels before the
// right edge and is centred: a height of 3 in 5 leaves one pixel above, so it runs from 21 to 24.
TEST_F(EntryDrawing, SeparatorFillsBackgroundColumnAndLine) {
  const pl::DRAWITEMSTRUCT d{pl::ODT_MENU, 0, 0, pl::ODA_DRAWENTIRE, 0, nullptr, nullptr,
                             {0, 20, 100, 25}, 0};
  EXPECT_EQ(Drawn(d), (std::vector<std::string>{"FillRect 0,20,100,25 0x111111",
                                                "FillRect 0,20,17,25 0x222222",
                                                "FillRect 20,21,96,24 0x777777"}));
  displaySettings.spColor = kNoColor;
  // Offset, right margin and line height all double: the line runs from 40 to 200 - 8 = 192, and a
  // height of 6 in 10 leaves 2 above, which gives 42 to 48.
  SetDpi(192);
  const pl::DRAWITEMSTRUCT d2{pl::ODT_MENU, 0, 0, pl::ODA_DRAWENTIRE, 0, nullptr, nullptr,
                              {0, 40, 200, 50}, 0};
  EXPECT_EQ(Drawn(d2), (std::vector<std::string>{"FillRect 0,40,200,50 0x111111",
                                                 "FillRect 0,40,33,50 0x222222",
                                                 "FillRect 40,42,192,48 0x444444"}))
      << "without spColor the line takes fgColor";
}

// The two settings differ in the label's place. Without an icon background one fill covers the
// entry, yet the label stays at 19; with skipIcons the column's room goes too and the label starts
// at 2.
TEST_F(EntryDrawing, NoIconBackgroundAndSkipIcons) {
  MenuItem& p = Program(u"Notes", false);
  const pl::DRAWITEMSTRUCT d{pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr, nullptr,
                             {0, 0, 100, 20}, reinterpret_cast<std::uintptr_t>(&p)};
  displaySettings.noIconBackground = 1;
  EXPECT_EQ(Drawn(d), (std::vector<std::string>{
                          "FillRect 0,0,100,20 0x111111",
                          "DrawText \"Notes\" 19,4,100,20 color=0x444444 mode=1 format=0x000040"}));
  // Switched off again, so that the second drawing shows the effect of skipIcons alone.
  displaySettings.noIconBackground = 0;
  displaySettings.skipIcons = 1;
  // The target now has an icon that could be drawn, so a missing picture must come from the
  // setting.
  fake::AddShellIcon(p.target);
  EXPECT_EQ(Drawn(d), (std::vector<std::string>{
                          "FillRect 0,0,100,20 0x111111",
                          "DrawText \"Notes\" 2,4,100,20 color=0x444444 mode=1 format=0x000040"}))
      << "no icon fetched, the label starts at the left";
  EXPECT_EQ(fake::LiveIcons(), 0);
}

// Where each kind takes its picture from when it has no bitmap of its own.
TEST_F(EntryDrawing, IconSourcesByKindAreDrawnAndFreed) {
  const pl::RECT r{0, 0, 100, 20};
  // Returns the first picture line. A bitmap's line is cut before its source rectangle and key; an
  // icon's line has no such part, so the search finds nothing and the line is returned whole.
  auto drawnPicture = [&](MenuItem& i) {
    for (const std::string& line : Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr,
                                          nullptr, r, reinterpret_cast<std::uintptr_t>(&i)}))
      if (line.rfind("DrawIconEx", 0) == 0 || line.rfind("TransparentImage", 0) == 0)
        return line.substr(0, line.find(" src="));
    return std::string("none");
  };
  // The sources are added one at a time, and each step shows the new one winning over those before
  // it: no picture, the target's shell icon, then the program's own icon 737 when noGetIcons
  // forbids asking the shell.
  MenuItem& p = Program(u"Notes", false);
  EXPECT_EQ(drawnPicture(p), "none") << "no shell icon for the target";
  fake::AddShellIcon(u"\\Windows\\notes.exe");
  EXPECT_EQ(drawnPicture(p), "DrawIconEx 1,2 shell:\\Windows\\notes.exe 0x0 flags=3");
  displaySettings.noGetIcons = 1;
  fake::AddIconResource(nullptr, 737);
  EXPECT_EQ(drawnPicture(p), "DrawIconEx 1,2 res:0:737@16 0x0 flags=3");

  WriteDeviceFile(u"\\icons\\set.dll", "MZ");
  pl::HMODULE set = fake::ModuleOf(u"\\icons\\set.dll");
  fake::AddIconResource(set, 5);
  // The number after "?" picks the icon inside the library. The item's own spec comes before the
  // general icon, and it works although noGetIcons is still set from the step before.
  p.iconSpec = u"\\icons\\set.dll?5";
  EXPECT_EQ(drawnPicture(p), "DrawIconEx 1,2 res:" +
                                 std::to_string(reinterpret_cast<std::uintptr_t>(set)) +
                                 ":5@16 0x0 flags=3");
  EXPECT_EQ(fake::LoadedModules(), 0) << "the library of a drawn entry is freed after drawing";

  MenuItem folder;
  folder.kind = KIND_FOLDER;
  folder.label = u"Docs";
  folder.target = u"\\My Documents";
  fake::AddBitmapResource(nullptr, 118);
  // The folder has a bitmap from the start, yet while noGetIcons is set icon 738 is drawn instead
  // of it.
  folder.icon = pl::LoadBitmapW(nullptr, 118);
  fake::AddIconResource(nullptr, 738);
  EXPECT_EQ(drawnPicture(folder), "DrawIconEx 1,2 res:0:738@16 0x0 flags=3");
  // With shell icons allowed again and none known for this folder, the choice falls to the
  // folder's bitmap and not to icon 738, which still exists.
  displaySettings.noGetIcons = 0;
  EXPECT_EQ(drawnPicture(folder), "TransparentImage 1,2,16,16 " + fake::BitmapName(folder.icon))
      << "without a shell icon the folder's own bitmap";
  EXPECT_EQ(fake::LiveIcons(), 0) << "every fetched icon is destroyed after drawing";
  pl::DeleteObject(pl::Gdi(folder.icon));
  folder.icon = nullptr;
}

// The program's file, its shell icon and the menu that names it must all be there before the cache
// is built from its root menu. The path is then written in different cases in the menu, the lookup
// and the item, and all must lead to one icon.
TEST_F(EntryDrawing, BuiltIconCacheServesProgramsAndFoldersAndKeepsItsIcons) {
  WriteDeviceFile(u"\\Windows\\notes.exe", "MZ");
  WriteDeviceFile(u"\\Program Files\\pelk\\main.pkm", "#CMD #PATH(\\Windows\\notes.exe)\r\n");
  fake::AddShellIcon(u"\\Windows\\notes.exe");
  AddCacheRoot(u"main.pkm");
  BuildIconCache();
  const pl::HICON cached = LookupCachedIcon(u"\\windows\\NOTES.exe");
  ASSERT_NE(cached, nullptr);
  MenuItem& p = Program(u"Notes", false);
  p.target = u"\\WINDOWS\\notes.EXE";
  const pl::RECT r{0, 0, 100, 20};
  Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr, nullptr, r,
         reinterpret_cast<std::uintptr_t>(&p)});
  // The name of the drawn icon is that of the cached handle, so the drawing used the cache's icon
  // rather than one fetched anew.
  EXPECT_EQ(Log("DrawIconEx").back(), "DrawIconEx 1,2 " + fake::IconName(cached) + " 0x0 flags=3");
  EXPECT_TRUE(Log("DestroyIcon").empty()) << "the cache's icon is not the drawing's to destroy";
  // The icons stay alive after drawing, so the test empties the cache itself.
  ClearIconCache();
}

// A label far wider than the screen: the entry stops at the screen's width less the popup's
// frame, and the label drawn in it is cut to end with an ellipsis that still fits its rectangle.
TEST_F(EntryDrawing, ALabelWiderThanTheScreenEndsWithAnEllipsis) {
  const std::u16string label(127, u'W');
  for (int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    SetDpi(dpi);
    // Filled again for each dpi, because the label's size has to be measured with the text metrics
    // of that dpi.
    MenuItem& p = Program(label.c_str(), false);
    pl::MEASUREITEMSTRUCT m{pl::ODT_MENU, 0, 1, 0, 0, reinterpret_cast<std::uintptr_t>(&p)};
    // The width found here is used for the rectangle below, so measuring and drawing are tested
    // together, as they follow each other in a popup.
    MeasureEntry(view, &m);
    const int width = 480 - PopupFrameWidth(dpi);
    EXPECT_EQ(int(m.itemWidth), width);

    const pl::RECT r{0, 0, width, pl::LONG(m.itemHeight)};
    std::vector<std::string> drawn = Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr,
                                            nullptr, r, reinterpret_cast<std::uintptr_t>(&p)});
    ASSERT_FALSE(drawn.empty());
    const std::string& text = drawn.back();  // DrawText "<label>" left,top,right,bottom ...
    // The label holds no quotation marks, so the first two in the line enclose the drawn text.
    const std::size_t open = text.find('"'), close = text.find('"', open + 1);
    ASSERT_NE(close, std::string::npos) << text;
    const std::u16string shown = fake::Utf16(text.substr(open + 1, close - open - 1));
    // Skips the closing quotation mark and the blank; the number ends at the comma after it, which
    // leaves the left edge of the text.
    const int left = std::stoi(text.substr(close + 2));
    ASSERT_GT(shown.size(), 1u);
    EXPECT_EQ(shown.back(), kEllipsis[0]);
    // What stands before the ellipsis must be the beginning of the label, with nothing changed or
    // left out.
    EXPECT_EQ(shown.substr(0, shown.size() - 1), label.substr(0, shown.size() - 1));
    const int charWidth = dpi / 16;  // the fake's text metrics of SetDpi
    // The two bounds together fix the length. With 6 pixels a character and room for 455, 75
    // characters including the ellipsis take 450 and fit, while 76 would take 456; a shorter cut
    // fails the second check.
    EXPECT_LE(int(shown.size()) * charWidth, width - left) << "the cut label fits";
    EXPECT_GT(int(shown.size() + 1) * charWidth, width - left) << "and uses the room it has";
  }
}

// A label that fits is drawn whole.
TEST_F(EntryDrawing, ALabelThatFitsIsDrawnWhole) {
  // The boundary case: the label starts at 19 and is 30 wide, so a rectangle 49 wide holds it
  // exactly. Cutting when the text is as wide as its room, and not wider, would fail here.
  MenuItem& p = Program(u"Notes", false);
  std::vector<std::string> drawn = Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr,
                                          nullptr, {0, 0, 49, 20},
                                          reinterpret_cast<std::uintptr_t>(&p)});
  ASSERT_FALSE(drawn.empty());
  // The quotation mark directly after "Notes" shows that nothing was cut or appended.
  EXPECT_EQ(drawn.back().rfind("DrawText \"Notes\" 19,", 0), 0u) << drawn.back();
}

// The answer is written into the structure. The label's 114 pixels plus 20 for the icon column and
// gaps give 134, well above the minimum of 70.
TEST_F(EntryDrawing, MeasureItemAnswersBySeparatorRuleWhenNoItemIsAttached) {
  MenuItem& p = Program(u"A rather long label", false);  // 19 x 6 = 114
  pl::MEASUREITEMSTRUCT m{pl::ODT_MENU, 0, 1, 0, 0, reinterpret_cast<std::uintptr_t>(&p)};
  MeasureEntry(view, &m);
  EXPECT_EQ(m.itemWidth, 134u);
  EXPECT_EQ(m.itemHeight, 20u);
  // No popup is built here, so the test sets the width a separator takes over. Being above 70, it
  // is not hidden by the minimum.
  menuWidestLabel = 134;
  // The last zero is the item data, which makes this a separator; its height is the sepLineHeight
  // of 3 set by the fixture.
  pl::MEASUREITEMSTRUCT sep{pl::ODT_MENU, 0, 0, 0, 0, 0};
  MeasureEntry(view, &sep);
  EXPECT_EQ(sep.itemWidth, 134u);
  EXPECT_EQ(sep.itemHeight, 3u);
}

}  // namespace

namespace {

// CreateMenuView finds the picture, replaces the bare name in the setting with the full path and
// keeps a device context that the drawing copies from.
TEST_F(EntryDrawing, AMenuBackgroundFromTheProgramFolderIsCopiedBehindUnselectedEntries) {
  WriteDeviceFile(u"\\Program Files\\pelk\\paper.bmp", "BM");
  CopyTruncated(displaySettings.backgroundImage, kSettingsText, u"paper.bmp");
  CreateMenuView(view, windowPicture);
  EXPECT_EQ(std::u16string(displaySettings.backgroundImage), u"\\Program Files\\pelk\\paper.bmp");
  ASSERT_NE(view.backgroundDc, nullptr);
  // The context's name in the log, taken now because the copy below must name it as its source.
  const std::string source = fake::HandleText(view.backgroundDc);
  MenuItem& p = Program(u"Notes", false);
  // The top of 40 matters: with an entry at 0 a copy that ignored the entry's position would look
  // right.
  const pl::RECT r{0, 40, 100, 60};
  std::vector<std::string> unselected = Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0,
                                               nullptr, nullptr, r,
                                               reinterpret_cast<std::uintptr_t>(&p)});
  ASSERT_GE(unselected.size(), 2u);
  // The numbers are the target 17,40, the size 83 x 20 and the source 0,40. The width is 100 less
  // the column of 17, and the source's row follows the entry, so that neighbouring entries join
  // into one picture. The line is cut before the raster operation, SRCCOPY.
  EXPECT_EQ(unselected[0].substr(0, unselected[0].find(" 0xCC0020")),
            "BitBlt 0 17 40 83 20 " + source + " 0 40")
      << "the picture's rows of the entry, right of the icon column";
  EXPECT_EQ(unselected[1], "FillRect 0,40,17,60 0x222222");
  std::vector<std::string> selected = Drawn({pl::ODT_MENU, 0, 1, pl::ODA_SELECT,
                                             pl::ODS_SELECTED, nullptr, nullptr, r,
                                             reinterpret_cast<std::uintptr_t>(&p)});
  EXPECT_EQ(selected[0], "FillRect 17,40,100,60 0x333333") << "a selected entry is filled";
  // The handle is kept in a local variable, because the view is torn down before the check asks
  // about it.
  const pl::HDC dc = view.backgroundDc;
  DestroyMenuView(view);
  EXPECT_FALSE(fake::DcExists(dc)) << "the background's context goes with the window";
}

}  // namespace

namespace {

// Sub-menus and info lines prefer their icon spec, commands and page entries always
// show their own bitmap, tasks the icon of their process's program file.
TEST_F(EntryDrawing, PicturesOfSubMenusInfoLinesCommandsAndTasks) {
  fake::AddBitmapResource(nullptr, 117);
  fake::AddShellIcon(u"\\Windows\\notes.exe");
  fake::AddShellIcon(u"\\windows\\shell32.exe");
  fake::AddShellIcon(u"\\Windows\\tmail.exe");
  fake::SetProgramFile(44, u"\\Windows\\tmail.exe");
  pl::HWND mail = fake::AddWindow(u"Mail", u"Inbox", {0, 0, 100, 100}, 44);
  pl::HWND orphan = fake::AddWindow(u"Gone", u"", {0, 0, 100, 100}, 45);
  fake::AddShellIcon(u"\\Windows\\gwes.exe");
  fake::SetProgramFile(46, u"\\Windows\\gwes.exe");
  pl::HWND system = fake::AddWindow(u"Sys", u"Power", {0, 0, 100, 100}, 46);
  fake::SetProgramFile(47, u"\\Windows\\plain.exe");  // a program file without an icon
  pl::HWND plain = fake::AddWindow(u"Plain", u"Plain", {0, 0, 100, 100}, 47);
  const struct {
    ItemKind kind;
    const char16_t* iconSpec;
    pl::HWND window;
    std::string picture;  // "bitmap" for the item's own bitmap, "" for none
  } cases[] = {
      {KIND_SUBMENU, u"\\Windows\\notes.exe", nullptr, "DrawIconEx 1,2 shell:\\Windows\\notes.exe"},
      {KIND_SUBMENU, u"", nullptr, "bitmap"},
      {KIND_INFO, u"\\Windows\\notes.exe", nullptr, "DrawIconEx 1,2 shell:\\Windows\\notes.exe"},
      {KIND_COMMAND, u"\\Windows\\notes.exe", nullptr, "bitmap"},
      {KIND_NEXT_PAGE, u"", nullptr, "bitmap"},
      {KIND_TASK, u"", mail, "DrawIconEx 1,2 shell:\\Windows\\tmail.exe"},
      {KIND_TASK, u"", orphan, "DrawIconEx 1,2 shell:\\windows\\shell32.exe"},
      {KIND_TASK, u"", system, "DrawIconEx 1,2 shell:\\Windows\\gwes.exe"},  // unlike the panel
      {KIND_TASK, u"", plain, ""},
  };
  for (const auto& c : cases) {
    // Each item gets a bitmap of its own, so it could be drawn in every case. A different result
    // is then a matter of preference, and the last task shows that its bitmap is not used as a
    // substitute.
    MenuItem i;
    i.kind = c.kind;
    i.label = u"x";
    i.iconSpec = c.iconSpec;
    i.window = c.window;
    i.icon = pl::LoadBitmapW(nullptr, 117);
    const std::string bitmap = "TransparentImage 1,2,16,16 " + fake::BitmapName(i.icon);
    std::string drawn = "none";
    for (const std::string& line : Drawn({pl::ODT_MENU, 0, 1, pl::ODA_DRAWENTIRE, 0, nullptr,
                                          nullptr, {0, 0, 100, 20},
                                          reinterpret_cast<std::uintptr_t>(&i)}))
      if (line.rfind("DrawIconEx", 0) == 0 || line.rfind("TransparentImage", 0) == 0)
        drawn = line;
    // The bitmap's name is known only once it is loaded, so the table says "bitmap" and the full
    // line is put together here. An icon's line gets its fixed ending, and an empty entry stands
    // for no picture.
    const std::string want = c.picture == "bitmap" ? bitmap + " src=0,0,16,16 key=0x01FE01"
                             : c.picture.empty()   ? "none"
                                                   : c.picture + " 0x0 flags=3";
    EXPECT_EQ(drawn, want) << int(c.kind) << " " << fake::Utf8(c.iconSpec);
    pl::DeleteObject(pl::Gdi(i.icon));
    i.icon = nullptr;
  }
  // Nine entries were drawn, several with fetched icons, and none of those may be left alive.
  EXPECT_EQ(fake::LiveIcons(), 0);
}

}  // namespace

namespace {

// A picture setting that names no existing file is looked for in the program folder, a name
// with a leading "\" included; the setting becomes the path found, or empty.
TEST_F(EntryDrawing, PictureSettingsAreLookedUpInTheProgramFolder) {
  WriteDeviceFile(u"\\Program Files\\pelk\\paper.bmp", "BM");
  WriteDeviceFile(u"\\Pictures\\wall.bmp", "BM");
  const struct {
    const char16_t* setting;
    const char16_t* resolved;
  } cases[] = {
      {u"\\Pictures\\wall.bmp", u"\\Pictures\\wall.bmp"},
      {u"paper.bmp", u"\\Program Files\\pelk\\paper.bmp"},
      {u"\\paper.bmp", u"\\Program Files\\pelk\\paper.bmp"},
      {u"missing.bmp", u""},
      {u"\\missing.bmp", u""},
  };
  for (const auto& c : cases) {
    // Written anew in each turn, because CreateMenuView replaces both settings with the path it
    // found or with an empty text.
    CopyTruncated(displaySettings.backgroundImage, kSettingsText, c.setting);
    CopyTruncated(displaySettings.windowBitmap, kSettingsText, c.setting);
    CreateMenuView(view, windowPicture);
    EXPECT_EQ(std::u16string(displaySettings.backgroundImage), c.resolved) << fake::Utf8(c.setting);
    EXPECT_EQ(std::u16string(displaySettings.windowBitmap), c.resolved) << fake::Utf8(c.setting);
    // The first character of the expected path is zero when the path is empty, so the expectation
    // is a loaded picture exactly where a file was found.
    EXPECT_EQ(view.menuBackground != nullptr, *c.resolved != 0) << fake::Utf8(c.setting);
    EXPECT_EQ(windowPicture.bitmap != nullptr, *c.resolved != 0) << fake::Utf8(c.setting);
    // The view's background and the window's picture are released separately, as the latter is
    // kept outside the view. Doing it in each turn means the next one finds just what it loaded
    // itself.
    DestroyMenuView(view);
    windowPicture.Release();
  }
}

}  // namespace
