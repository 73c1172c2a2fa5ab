// Settings lines and the fields they set: one table of cases, each a small settings file.
#include <string>
#include <vector>

#include "settings_fixture.h"

namespace {

// Feeds small settings files to the loader and compares the resulting fields with tables of
// expected values. A case holds the file text and a list of Expect entries, each pairing a field
// name with a getter and the wanted value as text, so numbers, texts and the global menu name
// share one comparison. Each table test starts a case from fresh defaults, loads the text and then
// runs the checks. The later tests cover what a field list cannot show: untouched fields, profile
// markers, the tray entry limit and the splitting of long lines.
struct Expect {
  const char* field;
  // A plain function pointer is enough because the lambdas in the macros capture nothing; a getter
  // works only on the record it is handed, or on a global.
  std::string (*get)(const DisplaySettings&);
  std::string want;
};

// N: a number, flag, colour or character field; T: a text field; MENU: mainMenuName.
#define N(f, v) \
  Expect{#f, [](const DisplaySettings& s) { return std::to_string((long long)(s.f)); }, \
         std::to_string((long long)(v))}
// Text fields are converted to UTF-8 so that they can be written and compared as ordinary narrow
// strings.
#define T(f, v) Expect{#f, [](const DisplaySettings& s) { return fake::Utf8(s.f); }, v}
// mainMenuName lives outside the settings record, so this getter ignores its argument.
#define MENU(v) \
  Expect{"mainMenuName", [](const DisplaySettings&) { return fake::Utf8(mainMenuName); }, v}

struct Case {
  const char* text;  // the settings file
  // Fields named here are checked and the rest are not; SwitchLinesChangeNothingElse compares
  // whole records.
  std::vector<Expect> expect;
};

// 79 characters and the terminating zero exactly fill an 80-character field.
const std::string k79(79, 'd');

// Lines inside one case build on each other, so a first line often sets a value that the second
// must reset or keep: "#FONTSIZE 0" returns to 10, while a bare "#FONTSIZE" leaves 14. Numbers
// stop at 2147483647 instead of wrapping, but colour parts keep their low 8 bits: 300 becomes 44
// and -1 becomes 255. A part that is no number counts as 0, so "-1,x,7" gives 0x0700FF. Empty
// places in a position list differ from missing ones: "(10,2,,)" gives size 30 by 14, "(10,2)"
// keeps 86 by 8.
const Case kCases[] = {
    // Keywords, their blanks and their fallbacks.
    {"#fontsize 12", {N(menuFontSize, 12)}},
    {"#FONTSIZE 14\n#FONTSIZE 0", {N(menuFontSize, 10)}},
    {"#FONTSIZE 14\n#FONTSIZE abc", {N(menuFontSize, 10)}},
    {"#FONTSIZE 14\n#FONTSIZE", {N(menuFontSize, 14)}},
    {"#FONTSIZE 14\n#FONTSIZE    ", {N(menuFontSize, 14)}},  // trailing blanks go first
    {" #FONTSIZE 12", {N(menuFontSize, 10)}},
    {"#FONTSIZE   -3xyz", {N(menuFontSize, -3)}},
    {"#FONTSIZE 99999999999", {N(menuFontSize, 2147483647)}},
    {"#TOPNUMS 25", {N(topCount, 25)}},
    {"#TOPNUMS 25\n#TOPNUMS 0", {N(topCount, 10)}},
    {"; #FONTSIZE 12\n\n#UNKNOWN 3", {N(menuFontSize, 10)}},
    {"#seplineoffset 6\n#SEPLINEHEIGHT 5", {N(sepLineOffset, 6), N(sepLineHeight, 7)}},
    {"#DELAY 1500", {N(startDelay, 1500)}},
    {"#LANGUAGE 0419", {N(languageId, 0x419)}},
    {"#LANGUAGE 0409\n#LANGUAGE zz", {N(languageId, 0x409)}},
    {"#fixedwidth(120)", {N(fixedWidth, 120)}},
    {"#fixedwidth(120)\n#FIXEDWIDTH", {N(fixedWidth, 0)}},

    // Colours: r,g,b with any of ", ;" between, each part cut to 8 bits.
    {"#FGCOLOR 300,0,0", {N(fgColor, 44)}},
    {"#BGCOLOR 255,255,255", {N(bgColor, 0xFFFFFF)}},
    {"#FGCOLOR 0 0 255", {N(fgColor, 0xFF0000)}},
    {"#SLCOLOR 1;, 2", {N(slColor, 0x000201)}},
    {"#SPCOLOR 0,0,0", {N(spColor, 0)}},
    {"#HTCOLOR -1,x,7", {N(htColor, 0x0700FF)}},
    {"#BCCOLOR 1\n#MFCOLOR 2\n#WNCOLOR 3\n#BCOLORWHITE 4\n#BCOLORBG 5\n#BCOLORRED 6\n"
     "#BCOLORYELLOW 7\n#BCOLORGREEN 8\n#GTCOLOR 9\n#IPCOLOR 10\n#IBCOLOR 11",
     {N(bcColor, 1), N(mfColor, 2), N(wnColor, 3), N(battWhiteColor, 4), N(battBgColor, 5),
      N(battRedColor, 6), N(battYellowColor, 7), N(battGreenColor, 8), N(gtColor, 9),
      N(ipColor, 10), N(ibColor, 11)}},

    // Rest-of-line texts keep their further leading blanks.
    {"#FONTNAME  Courier New", {T(fontName, " Courier New")}},
    {"#MENU start.pkm\n#THMENU hold.pkm\n#BITMAPS glyphs2\n#SNOTIFYSOUND \\Windows\\beep.wav",
     {MENU("start.pkm"), T(holdMenu, "hold.pkm"), T(bitmapsName, "glyphs2"),
      T(notifySound, "\\Windows\\beep.wav")}},
    {"#BACKGROUND \\pics\\sky.jpg\n#SMALLBITMAP stretch",
     {T(backgroundImage, "\\pics\\sky.jpg"), N(stretchSmallBitmap, 1)}},
    {"#SMALLBITMAP stretch\n#SMALLBITMAP tile", {N(stretchSmallBitmap, 0)}},

    // Font style: blanks removed, "bold" tested before "ital".
    {"#FONTTYPE Bold Italic", {N(fontStyle, u'B')}},
    {"#FONTTYPE i t a l", {N(fontStyle, u'I')}},
    {"#FONTTYPE light", {N(fontStyle, u'N')}},

    // Pictures: a non-empty value that fits its 80 characters.
    {"#DATEFORMAT(yyyy-MM-dd)\n#TIMEFORMAT(HH:mm:ss)",
     {T(dateFormat, "yyyy-MM-dd"), T(timeFormat, "HH:mm:ss")}},
    {"#DATEFORMAT()\n#TIMEFORMAT x", {T(dateFormat, "dd/MM/yyyy"), T(timeFormat, "HH:mm")}},
    {"#DATEFORMAT(d.M.(yy))", {T(dateFormat, "d.M.(yy)")}},

    // Switch lines.
    {"#CLEARTYPE", {N(clearType, 1)}},
    {"#DISPLAYFILETYPE",
     {N(hideExtensions, 0), N(displayMode, 0), N(displayOnly, 0), N(trayMode, 0)}},
    {"#HIDEWINDOW", {N(trayMode, 1), N(showInTaskbar, 0)}},
    {"#HIDEWINDOW\n#DISPLAY", {N(displayMode, 1), N(displayOnly, 1), N(trayMode, 0)}},
    {"#TASKS", {N(displayMode, 1), N(tasksMode, 1), N(closeTasksMode, 0), N(displayOnly, 0)}},
    {"#CLOSETASKS", {N(displayMode, 1), N(tasksMode, 1), N(closeTasksMode, 1)}},
    {"#SKIPICONS", {N(skipIcons, 1), N(makeIconList, 0), N(noIconBackground, 1)}},
    {"#NOTGETICONS\n#MINIMISE\n#OKMODEOS\n#NOMAKEICONLIST\n#NOBORDER\n#HIDECLOSEOK\n#NOICONBG",
     {N(noGetIcons, 1), N(minimiseTasks, 1), N(okModeOs, 1), N(makeIconList, 0),
      N(windowBorder, 0), N(showCloseOk, 0), N(noIconBackground, 1), N(skipIcons, 0)}},
    {"#SCROLL #yes", {N(scrollMenus, 1), N(pageBackItem, 0)}},
    {"#SCROLL #YES #back", {N(scrollMenus, 1), N(pageBackItem, 1)}},
    {"#SCROLL", {N(scrollMenus, 0), N(pageBackItem, 0)}},
    {"#CORNER(right-bottom) #FORALL", {N(popupCorner, 2), N(cornerForAll, 1)}},
    {"#CORNER(LEFT-BOTTOM)", {N(popupCorner, 1), N(cornerForAll, 0)}},
    {"#CORNER(right-top)\n#CORNER(middle)", {N(popupCorner, 0)}},
    {"#CORNER(right-top)\n#CORNER() #FORALL", {N(popupCorner, 3), N(cornerForAll, 0)}},

    // Status window: position list, style words, menus, side letters.
    {"#BATTERY(10,2,,) DIGITAL",
     {N(statusOn, 1), N(statusStyle, 0), N(statusX, 10), N(statusY, 2), N(statusW, 30),
      N(statusH, 14)}},
    {"#BATTERY(10,2)",
     {N(statusStyle, 1), N(statusX, 10), N(statusY, 2), N(statusW, 86), N(statusH, 8)}},
    {"#BATTERY", {N(statusOn, 1), N(statusX, 27), N(statusY, 0), N(statusFontSize, 9)}},
    {"#BATTERY(-5,3,40,12) VERTICAL #NOBORDER XFROM(r) YFROM(Bottom) FONTSIZE(7) interval(30)",
     {N(statusStyle, 2), N(statusX, -5), N(statusY, 3), N(statusW, 40), N(statusH, 12),
      N(statusBorder, 0), N(statusFromRight, 1), N(statusFromBottom, 1), N(statusFontSize, 7),
      N(statusInterval, 30)}},
    {"#BATTERY #menu(status.pkm) #thmenu(#TASKS) bitemplate(#IB% (#IT))",
     {T(statusMenu, "status.pkm"), T(statusHoldMenu, "#TASKS"), T(statusTemplate, "#IB% (#IT)"),
      N(statusBorder, 1)}},
    {"#BATTERY #menu(a.pkm\n#BATTERY #menu none", {T(statusMenu, "")}},
    {"#BATTERY bitemplate() interval()", {T(statusTemplate, "#IB%"), N(statusInterval, 0)}},
    {"#BATTERY XFROM(R) YFROM(b)\n#BATTERY XFROM(x) YFROM(?)",
     {N(statusFromRight, 1), N(statusFromBottom, 1)}},
    {"#BATTERY XFROM(x) YFROM(?)", {N(statusFromRight, 0), N(statusFromBottom, 0)}},
    {"#BATTERY XFROM(R) YFROM(b)\n#BATTERY XFROM(left) YFROM(t)",
     {N(statusFromRight, 0), N(statusFromBottom, 0)}},
    {"#BATTERY XFROM(R) YFROM(b)\n#BATTERY", {N(statusFromRight, 0), N(statusFromBottom, 0)}},

    // Main window.
    {"#WINDOW(0,0,2,20)", {N(windowW, 2), N(windowH, 20), N(windowBorder, 0)}},
    {"#WINDOW(5,6,0,0) #TILE BITMAP(\\pics\\bar.bmp) XFROM(R)",
     {N(windowX, 5), N(windowY, 6), N(windowW, 8), N(windowH, 8), N(windowBorder, 1),
      N(windowTile, 0), T(windowBitmap, "\\pics\\bar.bmp"), N(windowFromRight, 1)}},

    // Icons panel: its own switch value, bracketed numbers, a border that is only switched on.
    {"#ICONSPANEL(1) #X(10) #Y(-2) #W(200) #H(26) #BORDER XFROM(R) YFROM(b)",
     {N(iconsPanelOn, 1), N(iconsPanelX, 10), N(iconsPanelY, -2), N(iconsPanelW, 200),
      N(iconsPanelH, 26), N(iconsPanelBorder, 1), N(iconsPanelFromRight, 1),
      N(iconsPanelFromBottom, 1)}},
    {"#ICONSPANEL(1) #X(10) #BORDER\n#ICONSPANEL(0)",
     {N(iconsPanelOn, 0), N(iconsPanelX, 0), N(iconsPanelBorder, 1)}},

    // Close button, its skin, screen capture.
    {"#CLOSEBUTTON #NOKILL #TRANSPARENTBGCOLOR thmenu(#CLOSETASKS)",
     {N(closeButtonOn, 1), N(killTasks, 0), N(closeTransparent, 1),
      T(closeHoldMenu, "#CLOSETASKS"), N(displayMode, 0)}},
    {"#CLOSEBUTTON thmenu(x)\n#CLOSEBUTTON",
     {N(killTasks, 1), N(closeTransparent, 0), T(closeHoldMenu, "")}},
    {"#CLOSESKIN IMAGE(\\skins\\x.bmp)", {T(closeSkin, "\\skins\\x.bmp")}},
    {"#SSCREEN DELAY(3) PATH(\\My Documents\\shots)",
     {N(screenShotDelay, 3), T(screenShotPath, "\\My Documents\\shots")}},
    {"#SSCREEN DELAY(3) PATH(\\x)\n#SSCREEN", {N(screenShotDelay, 0), T(screenShotPath, "")}},

    // Carriage returns anywhere in a line are dropped before matching.
    {"#FONTSIZE 1\r2\r\n#MENU a\rb.pkm\r\n", {N(menuFontSize, 12), MENU("ab.pkm")}},

    // Later lines win.
    {"#FGCOLOR 1,2,3\n#FONTSIZE 8\n#FGCOLOR 4,5,6", {N(fgColor, 0x060504), N(menuFontSize, 8)}},
};

TEST_F(SettingsTest, EachLineSetsItsFields) {
  for (const Case& c : kCases) {
    // Puts the settings text into the failure message, since all rows share the same assertion.
    SCOPED_TRACE(c.text);
    // Without this, values from the previous row would leak in and a row expecting a default could
    // fail or pass by accident.
    Fresh();
    Load(c.text);
    for (const Expect& e : c.expect) EXPECT_EQ(e.get(displaySettings), e.want) << e.field;
  }
}

// A date or time picture that does not fit its 80 characters is refused: the previous one stays.
TEST_F(SettingsTest, OverLongPictureIsRefused) {
  // The date picture has 79 characters and is taken. The time picture has 80, leaves no room for
  // the terminating zero and is refused as a whole rather than cut.
  Load("#DATEFORMAT(" + k79 + ")\n#TIMEFORMAT(" + k79 + "d)");
  EXPECT_EQ(fake::Utf8(displaySettings.dateFormat), k79);
  EXPECT_EQ(Text(displaySettings.timeFormat), u"HH:mm");
}

// Switch lines touch their own fields and no other.
TEST_F(SettingsTest, SwitchLinesChangeNothingElse) {
  struct Only {
    // Applies the expected change to a copy of the defaults, so a row states just the difference.
    const char* line;
    void (*expected)(DisplaySettings&);
  };
  // The row with "#tasks" behind "#displayfiletype" shows that the line's first keyword decides:
  // the tasks fields stay untouched although "#TASKS" on its own line sets them.
  const Only kOnly[] = {
      {"#CLEARTYPE", [](DisplaySettings& s) { s.clearType = 1; }},
      {"#DISPLAYFILETYPE", [](DisplaySettings& s) { s.hideExtensions = 0; }},
      {"#displayfiletype #tasks", [](DisplaySettings& s) { s.hideExtensions = 0; }},
      {"#DISPLAY",
       [](DisplaySettings& s) {
         s.displayMode = 1;
         s.displayOnly = 1;
       }},
  };
  for (const Only& c : kOnly) {
    SCOPED_TRACE(c.line);
    Fresh();
    // Copied after Fresh and before Load, so it holds the defaults and nothing the line has set.
    DisplaySettings expected = displaySettings;
    c.expected(expected);
    Load(c.line);
    // Comparing the whole record catches a change to a field nobody thought to list.
    EXPECT_EQ(Image(displaySettings), Image(expected));
  }
}

TEST_F(SettingsTest, ProfileNameReplacesEveryMarker) {
  struct ProfileCase {
    const char16_t* profile;
    std::string line;
    std::string menu;
  };
  // Sized so that "#MENU " (6), the padding (239) and the marker (9) make 254 characters, one
  // short of the limit.
  const std::string pad(239, 'p');
  // The marker is 9 characters long, so a 10-character name grows the 254-character line to 255,
  // which is allowed, and an 11-character name would make 256, so the marker is left in place.
  // Markers match in either case and each one in a line is replaced. An inserted name is not
  // searched again; for "x#PROFILE#" a repeated search would never come to an end.
  const ProfileCase kProfiles[] = {
      {u"work", "#MENU #PROFILE#.pkm", "work.pkm"},
      {u"work", "#MENU #profile#-#PROFILE#.pkm", "work-work.pkm"},
      {u"", "#MENU a#PROFILE#b.pkm", "ab.pkm"},
      {u"#PROFILE#", "#MENU #PROFILE#.pkm", "#PROFILE#.pkm"},  // the name is not expanded again
      {u"x#PROFILE#", "#MENU #PROFILE#", "x#PROFILE#"},
      // A line of 6 + 239 + 9 = 254 characters may grow to 255, not further.
      {u"0123456789", "#MENU " + pad + "#PROFILE#", pad + "0123456789"},
      {u"0123456789A", "#MENU " + pad + "#PROFILE#", pad + "#PROFILE#"},
      {u"0123456789", "#MENU 1#PROFILE#2", "101234567892"},
  };
  for (const ProfileCase& c : kProfiles) {
    SCOPED_TRACE(c.line);
    Fresh();
    // Has to follow Fresh, which would clear the name, and precede Load, which expands the markers
    // while reading.
    CopyTruncated(displaySettings.profileName, kSettingsText, c.profile);
    Load(c.line);
    EXPECT_EQ(fake::Utf8(mainMenuName), c.menu);
  }
}

TEST_F(SettingsTest, TrayLinesAddUpToEightEntries) {
  // Nine tray lines for eight places, so the last one is dropped together with its icon. A line
  // with no command, whether it has an icon or just blanks, falls back to the main menu, here
  // main.pkm from the first line. An empty "CMD()" is not taken as a command, so the whole text
  // stays, while "CMD((a)b)" runs to the last bracket and gives "(a)b".
  Load(
      "#MENU main.pkm\n"
      "#TRAY CMD(#TASKS) #ICON(tasks.ico)\n"
      "#TRAY games.pkm #ICON(\\icons\\g.ico,2)\n"
      "#TRAY #ICON(plain)\n"
      "#TRAY    \n"
      "#TRAY   tools.pkm\n"
      "#TRAY CMD() rest.pkm\n"
      "#TRAY CMD((a)b)\n"
      "#TRAY seven.pkm\n"
      "#TRAY nine.pkm #ICON(9)\n");
  const char* const kCommands[] = {"#TASKS",   "games.pkm",    "main.pkm", "main.pkm",
                                   "tools.pkm", "CMD() rest.pkm", "(a)b",     "seven.pkm"};
  // The icon text is stored as written, with the number after the comma still attached; entries
  // without "#ICON" keep an empty text.
  const char* const kIcons[] = {"tasks.ico", "\\icons\\g.ico,2", "plain", "", "", "", "", ""};
  EXPECT_EQ(displaySettings.trayMode, 1);
  // Stops the test on a wrong count, because the loop below relies on all eight entries being
  // there.
  ASSERT_EQ(displaySettings.trayCount, 8);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(fake::Utf8(displaySettings.trayCommands[k]), kCommands[k]);
    EXPECT_EQ(fake::Utf8(displaySettings.trayIcons[k]), kIcons[k]);
  }
}

// Only the lines a line reader hands out are matched: 254 characters per piece, the rest of a
// longer line comes as a line of its own.
TEST_F(SettingsTest, LongLinesArriveInPiecesOf254) {
  const std::string name(300, 'n');
  // The first line is cut after 254 characters: 10 for "#FONTNAME " leave 244 for the name, and
  // the other 56 arrive as a line without a keyword. The comment line is exactly 254 characters
  // long, so the "#FONTSIZE 12" behind it starts a new piece and takes effect.
  Load("#FONTNAME " + name + "\n" + ";" + std::string(253, '-') + "#FONTSIZE 12\n");
  EXPECT_EQ(fake::Utf8(displaySettings.fontName), std::string(244, 'n'));
  EXPECT_EQ(displaySettings.menuFontSize, 12);
}

}  // namespace
