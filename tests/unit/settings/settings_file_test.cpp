// Finding and reading settings files: the look-up in the program folder, files that do not
// open, the accepted encodings, included files and include cycles, background pictures.
#include <string>

#include "platform/types.h"
#include "settings_fixture.h"

namespace {

TEST_F(SettingsTest, NamesAreFoundAsGivenOrInTheProgramFolder) {
  struct Where {
    const char16_t* name;  // given to LoadSettings
    const char16_t* file;  // where the file lies
  };
  const Where kWhere[] = {
      {nullptr, kMainSettings},
      {u"", kMainSettings},
      {u"other.pkc", u"\\Program Files\\pelk\\other.pkc"},
      {u"\\Storage Card\\my.pkc", u"\\Storage Card\\my.pkc"},
      {u"OTHER.PKC", u"\\Program Files\\pelk\\other.pkc"},
  };
  for (const Where& w : kWhere) {
    SCOPED_TRACE(fake::Utf8(w.file));
    Fresh();
    WriteDeviceFile(w.file, "#FONTSIZE 12\n#MENU found.pkm\n");
    LoadSettings(w.name);
    EXPECT_EQ(displaySettings.menuFontSize, 12);
    EXPECT_EQ(Text(mainMenuName), u"found.pkm");
  }
}

TEST_F(SettingsTest, FileThatDoesNotOpenChangesNothing) {
  struct Missing {
    const char* what;
    const char16_t* name;
    void (*arrange)();
  };
  const Missing kMissing[] = {
      {"no such file", u"missing.pkc", [] {}},
      {"a folder of that name", u"sub", [] { fake::MakeFolder(u"\\Program Files\\pelk\\sub"); }},
      {"in another folder only", u"x.pkc",
       [] { WriteDeviceFile(u"\\Windows\\x.pkc", "#FONTSIZE 12"); }},
      {"locked", nullptr, [] { fake::LockFile(kMainSettings); }},
      {"read-only (opened for update)", nullptr,
       [] { fake::SetAttributes(kMainSettings, pl::FILE_ATTRIBUTE_READONLY); }},
  };
  for (const Missing& m : kMissing) {
    SCOPED_TRACE(m.what);
    Fresh();
    WriteDeviceFile(kMainSettings, "#FONTSIZE 12\n#MENU other.pkm\n");
    m.arrange();
    const std::string before = Image(displaySettings);
    LoadSettings(m.name);
    EXPECT_EQ(Image(displaySettings), before);
    EXPECT_EQ(Text(mainMenuName), u"pelkmenu.pkm");
  }
}

// The same two lines in every encoding the reader accepts, "é" in the font name.
TEST_F(SettingsTest, EveryAcceptedEncodingReadsTheSame) {
  const std::u16string text = u"#FONTNAME Caf\u00e9 Sans\r\n#FONTSIZE 12\r\n";
  struct Encoding {
    const char* what;
    std::string bytes;
  };
  const Encoding kEncodings[] = {
      {"UTF-16LE with mark", Utf16LeBytes(text)},
      {"UTF-8 with mark", Utf8Bytes(text, true)},
      {"UTF-8 without mark", Utf8Bytes(text)},
      {"Windows-1252", "#FONTNAME Caf\xE9 Sans\r\n#FONTSIZE 12\r\n"},
  };
  for (const Encoding& e : kEncodings) {
    SCOPED_TRACE(e.what);
    Fresh();
    WriteDeviceFile(kMainSettings, e.bytes);
    LoadSettings(nullptr);
    EXPECT_EQ(Text(displaySettings.fontName), u"Caf\u00e9 Sans");
    EXPECT_EQ(displaySettings.menuFontSize, 12);
  }
}

TEST_F(SettingsTest, IncludedFileIsReadInPlace) {
  WriteDeviceFile(u"\\Program Files\\pelk\\colours.pkc",
                  "#FONTSIZE 12\n#TOPNUMS 7\n#FGCOLOR 1,0,0\n");
  WriteDeviceFile(u"\\Storage\\more.pkc", "#INCLUDE nowhere.pkc\n#DELAY 250\n");
  Load(
      "#FONTSIZE 11\n"
      "#INCLUDE colours.pkc\n"
      "#TOPNUMS 5\n"
      "#INCLUDE \\Storage\\more.pkc\n"
      "#INCLUDE missing.pkc\n"
      "#MENU after.pkm\n");
  EXPECT_EQ(displaySettings.menuFontSize, 12);  // the included line came later
  EXPECT_EQ(displaySettings.topCount, 5);       // the including line came later
  EXPECT_EQ(displaySettings.fgColor, 1u);
  EXPECT_EQ(displaySettings.startDelay, 250);   // a missing include inside is skipped
  EXPECT_EQ(Text(mainMenuName), u"after.pkm");  // ... and so is one at the top
}

TEST_F(SettingsTest, IncludeNamedByTheProfile) {
  WriteDeviceFile(u"\\Program Files\\pelk\\work.pkc", "#MENU work.pkm\n");
  CopyTruncated(displaySettings.profileName, kSettingsText, u"work");
  Load("#INCLUDE #PROFILE#.pkc\n");
  EXPECT_EQ(Text(mainMenuName), u"work.pkm");
}

// A file that includes itself, directly or through another (named in another case), is not
// read again while it is being read, and the lines after the include still count.
TEST_F(SettingsTest, IncludeCyclesEnd) {
  WriteDeviceFile(u"\\Program Files\\pelk\\self.pkc", "#INCLUDE self.pkc\n#FONTSIZE 13\n");
  LoadSettings(u"self.pkc");
  EXPECT_EQ(displaySettings.menuFontSize, 13);

  Fresh();
  WriteDeviceFile(u"\\Program Files\\pelk\\a.pkc", "#TRAY a\n#INCLUDE b.pkc\n#TOPNUMS 4\n");
  WriteDeviceFile(u"\\Program Files\\pelk\\b.pkc", "#TRAY b\n#INCLUDE A.PKC\n");
  LoadSettings(u"a.pkc");
  EXPECT_EQ(displaySettings.topCount, 4);
  EXPECT_EQ(displaySettings.trayCount, 2);
  EXPECT_EQ(Text(displaySettings.trayCommands[0]), u"a");
  EXPECT_EQ(Text(displaySettings.trayCommands[1]), u"b");
}

// A file with four includes of itself is opened once; a file included twice side by side (not
// a cycle) is read both times.
TEST_F(SettingsTest, SelfIncludesOpenTheFileOnce) {
  WriteDeviceFile(u"\\Program Files\\pelk\\self.pkc",
                  "#INCLUDE self.pkc\n#INCLUDE self.pkc\n#INCLUDE self.pkc\n#INCLUDE self.pkc\n");
  LoadSettings(u"self.pkc");
  EXPECT_EQ(Log("CreateFile \\Program Files\\pelk\\self.pkc").size(), 1u);

  Fresh();
  WriteDeviceFile(u"\\Program Files\\pelk\\tray.pkc", "#TRAY t\n");
  Load("#INCLUDE tray.pkc\n#INCLUDE tray.pkc\n");
  EXPECT_EQ(displaySettings.trayCount, 2);
}

// A chain of files each naming the next: files down to depth kMaxIncludeDepth are read, the
// first one beyond is not.
TEST_F(SettingsTest, IncludeDepthIsBounded) {
  const int files = kMaxIncludeDepth + 3;
  for (int k = 0; k < files; ++k) {
    std::string text = "#TOPNUMS " + std::to_string(k + 1) + "\n#INCLUDE level" +
                       std::to_string(k + 1) + ".pkc\n";
    std::u16string name =
        u"\\Program Files\\pelk\\level" + fake::Utf16(std::to_string(k)) + u".pkc";
    WriteDeviceFile(name.c_str(), text);
  }
  LoadSettings(u"level0.pkc");
  EXPECT_EQ(displaySettings.topCount, kMaxIncludeDepth + 1);
}

TEST_F(SettingsTest, BackgroundPictures) {
  struct Background {
    const char* what;
    void (*arrange)();
    const char* line;
    const char16_t* want;
  };
  const Background kCases[] = {
      {"today: the first that exists",
       [] {
         WriteDeviceFile(u"\\Windows\\stwater.gif", "x");
         WriteDeviceFile(u"\\Windows\\default_stwater.gif", "x");
       },
       "#BACKGROUND /today", u"\\windows\\stwater.gif"},
      {"today: none exists", [] {}, "#BACKGROUND /TODAY", u""},
      {"wallpaper: the shell's file",
       [] {
         WriteDeviceFile(u"\\My Documents\\wall.jpg", "x");
         fake::SetRegistryString(pl::HKEY_CURRENT_USER, u"Software\\Microsoft\\Today",
                                 u"WallFile", u"\\My Documents\\wall.jpg");
       },
       "#BACKGROUND /Wallpaper", u"\\My Documents\\wall.jpg"},
      {"wallpaper: named but missing",
       [] {
         fake::SetRegistryString(pl::HKEY_CURRENT_USER, u"Software\\Microsoft\\Today",
                                 u"WallFile", u"\\My Documents\\gone.jpg");
       },
       "#BACKGROUND /WALLPAPER", u""},
      {"wallpaper: not set", [] {}, "#BACKGROUND /WALLPAPER", u""},
      {"a picture of its own", [] {}, "#BACKGROUND \\pics\\sky.jpg", u"\\pics\\sky.jpg"},
  };
  for (const Background& c : kCases) {
    SCOPED_TRACE(c.what);
    Fresh();
    c.arrange();
    Load(std::string("#BACKGROUND earlier.jpg\n") + c.line);
    EXPECT_EQ(Text(displaySettings.backgroundImage), c.want);
  }
}

}  // namespace
