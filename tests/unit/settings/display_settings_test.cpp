// Defaults of the settings record and the shell colour they take the close button colour from.
#include <string>

#include "platform/system.h"
#include "settings_fixture.h"

namespace {

// Fixes the values the settings record starts with and the rules for its two derived colours.
// ResetSettings fills displaySettings, taking the highlight text colour from the system and the
// close button colour from the registry through ReadShellColor, and LoadSettings then applies a
// file on top. The tests therefore prepare the fake system first, reset second and compare last.
// SeparatorColor is checked separately, since it picks a colour from the finished record.
constexpr char16_t kColorKey[] = u"SOFTWARE\\Microsoft\\Color";

TEST_F(SettingsTest, DefaultsWithoutASettingsFile) {
  // Must come before the reset, which is when htColor picks up the system colour.
  fake::SetSysColor(pl::COLOR_HIGHLIGHTTEXT, 0x123456);
  ResetSettings();
  LoadSettings(nullptr);
  const DisplaySettings& s = displaySettings;
  EXPECT_EQ(Text(s.fontName), u"Tahoma");
  EXPECT_EQ(s.fontStyle, u'B');
  EXPECT_EQ(s.menuFontSize, 10);
  EXPECT_EQ(s.statusFontSize, 9);
  EXPECT_EQ(s.fgColor, 0x000000u);
  EXPECT_EQ(s.bgColor, 0xFFFFFFu);
  EXPECT_EQ(s.slColor, 0xFFC800u);
  EXPECT_EQ(s.htColor, 0x123456u);
  // No shell colour is registered here, so this is the fallback that ReadShellColor returns.
  EXPECT_EQ(s.bcColor, 0x9C2400u);
  EXPECT_EQ(s.spColor, kNoColor);
  EXPECT_EQ(s.hideExtensions, 1);
  EXPECT_EQ(s.pageBackItem, 1);
  EXPECT_EQ(s.makeIconList, 1);
  EXPECT_EQ(s.killTasks, 1);
  EXPECT_EQ(s.windowW, 8);
  EXPECT_EQ(s.statusX, 27);
  EXPECT_EQ(s.statusW, 86);
  EXPECT_EQ(s.topCount, 10);
  EXPECT_EQ(s.trayCount, 0);
  EXPECT_EQ(s.displayMode, 0);
  EXPECT_EQ(Text(s.bitmapsName), u"glyphset");
  EXPECT_EQ(Text(s.ignoreTasksFile), u"ignoretasks.txt");
  EXPECT_EQ(Text(s.notCloseTasksFile), u"notclosetasks.txt");
  EXPECT_EQ(Text(s.statusTemplate), u"#IB%");
  EXPECT_EQ(Text(s.notifySound), u"\\WINDOWS\\Infend.wav");
  EXPECT_EQ(Text(s.dateFormat), u"dd/MM/yyyy");
  EXPECT_EQ(Text(s.timeFormat), u"HH:mm");
  EXPECT_EQ(Text(mainMenuName), u"pelkmenu.pkm");
  EXPECT_EQ(Text(settingsFileName), u"pelkmenu.pkc");

  // The other defaults that are not zero.
  const struct {
    const char* field;
    // long long holds both the signed numbers and the unsigned colours without changing their
    // value, so one table serves both.
    long long value, want;
  } kNonZero[] = {
      {"gtColor", s.gtColor, 0x808080},
      {"ibColor", s.ibColor, 0xC6C6C6},
      {"sepLineOffset", s.sepLineOffset, 4},
      {"sepLineHeight", s.sepLineHeight, 3},
      {"windowX", s.windowX, 1},
      {"windowY", s.windowY, 1},
      {"windowH", s.windowH, 8},
      {"windowTile", s.windowTile, 1},
      {"windowBorder", s.windowBorder, 1},
      {"wnColor", s.wnColor, 0x000080},
      {"showInTaskbar", s.showInTaskbar, 1},
      {"statusH", s.statusH, 8},
      {"statusBorder", s.statusBorder, 1},
      {"mfColor", s.mfColor, 0xC8FFFF},
      {"battGreenColor", s.battGreenColor, 0x00FF00},
      {"battWhiteColor", s.battWhiteColor, 0xC8FFFF},
      {"battYellowColor", s.battYellowColor, 0x00FFFF},
      {"battRedColor", s.battRedColor, 0x0000FF},
      {"battBgColor", s.battBgColor, 0xFF0000},
      {"showCloseOk", s.showCloseOk, 1},
  };
  for (const auto& d : kNonZero) EXPECT_EQ(d.value, d.want) << d.field;
}

// A full settings file, then ResetSettings: every field is back, tray entries and profile too.
TEST_F(SettingsTest, ResetUndoesEveryLoadedField) {
  const std::string fresh = Image(displaySettings);
  // Set by hand after the fresh image was taken, so the reset has a profile name to clear as well.
  CopyTruncated(displaySettings.profileName, kSettingsText, u"work");
  Load(
      "#FONTNAME Arial\n#FONTSIZE 14\n#FGCOLOR 1,2,3\n#TRAY a.pkm #ICON(1)\n#TRAY b.pkm\n"
      "#BATTERY(1,2,3,4) DIGITAL #menu(m)\n#WINDOW(5,6,7,8) BITMAP(b.bmp)\n#CLOSEBUTTON #NOKILL\n"
      "#ICONSPANEL(1) #X(3)\n#SKIPICONS\n#TASKS\n#DATEFORMAT(yy)\n#SPCOLOR 0,0,0\n");
  // Guards the test itself: if the load had changed nothing, the comparison after the reset would
  // prove nothing.
  ASSERT_NE(Image(displaySettings), fresh);
  ResetSettings();
  EXPECT_EQ(Image(displaySettings), fresh);
  EXPECT_EQ(Text(displaySettings.trayCommands[1]), u"");
}

TEST_F(SettingsTest, ShellColorNeedsFourRawBytes) {
  struct ShellCase {
    const char* what;
    pl::DWORD type;
    std::string bytes;
    pl::COLORREF want;
  };
  // The bytes are red, green, blue, while a COLORREF holds blue highest, so 10 20 30 becomes
  // 0x302010 and the fourth byte is dropped. Lengths are given explicitly because a string built
  // from a plain literal would stop at its first zero byte. Black has to come back as 0 and not be
  // mistaken for a failed read.
  const ShellCase kCases[] = {
      {"4 raw bytes: red, green, blue", pl::REG_BINARY, std::string("\x10\x20\x30\x99", 4),
       0x302010},
      {"black is a colour", pl::REG_BINARY, std::string(4, '\0'), 0x000000},
      {"3 raw bytes", pl::REG_BINARY, std::string("\x10\x20\x30", 3), 0x9C2400},
      {"5 raw bytes", pl::REG_BINARY, std::string("\x10\x20\x30\x00\x00", 5), 0x9C2400},
      {"a number", pl::REG_DWORD, std::string("\x10\x20\x30\x00", 4), 0x9C2400},
  };
  for (const ShellCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Fresh();
    fake::SetRegistryValue(pl::HKEY_LOCAL_MACHINE, kColorKey, u"8", c.type, c.bytes);
    EXPECT_EQ(ReadShellColor(8), c.want);
    // Index 8 is also what the reset reads for bcColor, so both routes must agree.
    ResetSettings();
    EXPECT_EQ(displaySettings.bcColor, c.want);
  }
  Fresh();
  EXPECT_EQ(ReadShellColor(8), 0x9C2400u) << "no key";
  // A value next to the wanted one must not be used in its place.
  fake::SetRegistryValue(pl::HKEY_LOCAL_MACHINE, kColorKey, u"7", pl::REG_BINARY,
                         std::string("\x01\x02\x03\x04", 4));
  EXPECT_EQ(ReadShellColor(8), 0x9C2400u) << "only another index";
  EXPECT_EQ(ReadShellColor(7), 0x030201u);
  // Every path above, the refused values included, has to close the key it opened.
  EXPECT_EQ(fake::OpenRegistryKeys(), 0);
}

TEST_F(SettingsTest, SeparatorsTakeTheTextColourOnlyForMinusOne) {
  DisplaySettings s = displaySettings;
  s.fgColor = 0x112233;
  // kNoColor cannot come from a colour line, whose parts are cut to 8 bits each, so it is free to
  // mean "not set".
  s.spColor = kNoColor;
  EXPECT_EQ(SeparatorColor(s), 0x112233u);
  // Black is a real choice here; treating 0 as unset would lose it.
  s.spColor = 0;
  EXPECT_EQ(SeparatorColor(s), 0u);
  s.spColor = 0x00FF00;
  EXPECT_EQ(SeparatorColor(s), 0x00FF00u);
}

}  // namespace
