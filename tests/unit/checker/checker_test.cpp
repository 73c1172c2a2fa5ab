// The configuration checker: each kind of mistake gives its message at its file and line, the
// walk reaches the files the programs would read, and with no sink the parsers report nothing.
#include <string>
#include <vector>

#include "../world_test.h"
#include "checker/config_check.h"
#include "launcher/menu/menu_file.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "platform/fake/system.h"

namespace {

constexpr char16_t kSettings[] = u"\\pelk\\pelkmenu.pkc";

class CheckerTest : public WorldTest {
 protected:
  void SetUp() override { Fresh(); }
  static void Fresh() {
    fake::Reset();
    fake::SetModulePath(u"\\pelk\\pelkmenu.exe");
    ResetLauncherState();
  }

  // "file:line: message" of every finding, the file without its folder.
  static std::vector<std::string> Check(bool deviceFiles = true) {
    std::vector<std::string> lines;
    for (const Finding& f : CheckConfiguration(kSettings, deviceFiles)) {
      std::string file = fake::Utf8(f.file);
      file = file.substr(file.rfind('\\') + 1);
      lines.push_back(file + ":" + std::to_string(f.line) + ": " + fake::Utf8(f.message));
    }
    return lines;
  }
};

TEST_F(CheckerTest, EachMistakeGivesItsMessage) {
  const std::string longMenuLine =
      "#CMD #NAME(x) #PATH(a.exe) " + std::string(234, 'y') + " #PARAMETERS(-z)";
  const struct {
    const char* settings;  // the settings file's second line (after "#MENU main.pkm")
    const char* menu;      // main.pkm's only line
    const char* rules;     // rules.txt
    std::string finding;
  } cases[] = {
      {"#FONTSIZ 9", "", "", "pelkmenu.pkc:2: #FONTSIZ: did you mean #FONTSIZE?"},
      {"#FONTSIZE", "", "", "pelkmenu.pkc:2: #FONTSIZE: the keyword needs its value after it"},
      {"#FONTSIZE ten", "", "", "pelkmenu.pkc:2: \"ten\" is not a number: it reads as 0"},
      {"#NOSUCHTHING", "", "", "pelkmenu.pkc:2: #NOSUCHTHING: unknown keyword"},
      {"#WINDOW(1,1,8,8", "", "", "pelkmenu.pkc:2: unclosed bracket: an \"(\" has no \")\""},
      {"#INCLUDE gone.pkc", "", "", "pelkmenu.pkc:2: include file not found: gone.pkc"},
      {"#INCLUDE pelkmenu.pkc", "", "",
       "pelkmenu.pkc:2: include cycle: pelkmenu.pkc is already being read"},
      {"#THMENU hold.pkm", "", "", "pelkmenu.pkc:0: menu file not found: hold.pkm"},
      {"", "#CDM #NAME(a) #PATH(b.exe)", "", "main.pkm:1: #CDM: did you mean #CMD?"},
      {"", "#SEPERATOR", "", "main.pkm:1: #SEPERATOR: did you mean #SEPARATOR?"},
      {"", "#POWEROF", "", "main.pkm:1: #POWEROF: did you mean #POWEROFF?"},
      {"", "#CFG #NAME(Games) #PATH(games.pkm)", "",
       "main.pkm:1: sub-menu file not found: games.pkm"},
      {"", "#CMD #NAME(a #PATH(b.exe)", "", "main.pkm:1: unclosed bracket: an \"(\" has no \")\""},
      {"", longMenuLine.c_str(), "",
       "main.pkm:1: line longer than 254 characters: the rest \"yyyyyyy #PARAMETERS(-z)\" is read "
       "as a line of its own"},
      {"", "#CMD #NAME(a) #PATH(\\Windows\\nosuch.exe)", "",
       "main.pkm:1: program file not found: \\Windows\\nosuch.exe"},
      {"", "#CMD #NAME(a) #PATH(\\Windows\\calc.exe) #ICON(\\pics\\gone.dll?3)", "",
       "main.pkm:1: picture file not found: \\pics\\gone.dll"},
      {"", "#CFG #NAME(b) #PATH(main.pkm) #ICON(\\pics\\gone.ico)", "",
       "main.pkm:1: picture file not found: \\pics\\gone.ico"},
      {"#BACKGROUND sky.bmp", "", "", "pelkmenu.pkc:2: picture file not found: sky.bmp"},
      {"#CLOSESKIN #IMAGE(\\pics\\close.bmp)", "", "",
       "pelkmenu.pkc:2: picture file not found: \\pics\\close.bmp"},
      {"#TRAY CMD(#TASKS) #ICON(\\pics\\tray.ico)", "", "",
       "pelkmenu.pkc:2: picture file not found: \\pics\\tray.ico"},
      {"", "", "#c[] #on[a.exe]\n", "rules.txt:1: the rule can never match: its #c[...] is empty"},
      {"", "", "x\n#c[note] #on[a.exe]\n#c[Notes.exe] #off[b.exe]\n",
       "rules.txt:3: the rule never runs: the rule on line 2 (#c[note]) takes every window it "
       "matches first"},
  };
  for (const auto& c : cases) {
    Fresh();
    WriteDeviceFile(kSettings, std::string("#MENU main.pkm\r\n") + c.settings + "\r\n");
    WriteDeviceFile(u"\\pelk\\main.pkm", std::string(c.menu) + "\r\n");
    if (*c.rules) WriteDeviceFile(u"\\pelk\\rules.txt", c.rules);
    WriteDeviceFile(u"\\Windows\\calc.exe", "MZ");
    EXPECT_EQ(Check(), std::vector<std::string>{c.finding}) << c.settings << c.menu << c.rules;
  }
}

TEST_F(CheckerTest, Utf16WithoutByteOrderMarkIsNamed) {
  std::string bytes;
  for (char c : std::string("; x\r\n")) bytes += {c, '\0'};
  WriteDeviceFile(kSettings, bytes);
  const std::vector<std::string> found = Check();
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0], "pelkmenu.pkc:1: UTF-16 text without a byte-order mark: it is read as 8-bit text");
}

// Sub-menus are followed (each file once, also in a loop), and an include's lines are its own.
TEST_F(CheckerTest, WalksIncludesAndSubMenusOnce) {
  WriteDeviceFile(kSettings, "#INCLUDE look.pkc\r\n#MENU main.pkm\r\n");
  WriteDeviceFile(u"\\pelk\\look.pkc", "; colours\r\n#FGCOLR 1,2,3\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#CFG #NAME(Sub) #PATH(sub.pkm)\r\n#TASKS\r\n");
  WriteDeviceFile(u"\\pelk\\sub.pkm", "#CFG #NAME(Back) #PATH(main.pkm)\r\n#EXT\r\n");
  EXPECT_EQ(Check(), (std::vector<std::string>{"look.pkc:2: #FGCOLR: did you mean #FGCOLOR?",
                                                "sub.pkm:2: #EXT: did you mean #EXIT?"}));
}

// Programs and pictures are found as the launcher finds them: a settings picture also in the
// program folder, an icon's library before its number. A checker that cannot see the device's
// files leaves device paths alone but still looks for pictures in the program folder.
TEST_F(CheckerTest, ProgramAndPictureFilesThatArePresentOrOutOfSight) {
  WriteDeviceFile(kSettings, "#MENU main.pkm\r\n#BACKGROUND sky.bmp\r\n#WINDOW(1,1,8,8) "
                             "#BITMAP(\\sea.bmp)\r\n");
  WriteDeviceFile(u"\\pelk\\sky.bmp", "BM");
  WriteDeviceFile(u"\\pelk\\sea.bmp", "BM");
  WriteDeviceFile(u"\\Windows\\shell.dll", "MZ");
  WriteDeviceFile(u"\\pelk\\main.pkm",
                  "#CMD #NAME(a) #PATH(calc.exe)\r\n#CMD #NAME(b) #PATH(:PELKMCFG)\r\n"
                  "#CMD #NAME(c) #PATH(\\Windows) #ICON(\\Windows\\shell.dll?4)\r\n"
                  "#CMD #NAME(d) #PATH(\\Storage Card\\x.exe) #ICON(?7)\r\n");
  EXPECT_EQ(Check(true), std::vector<std::string>{
                             "main.pkm:4: program file not found: \\Storage Card\\x.exe"});
  Fresh();
  WriteDeviceFile(kSettings, "#MENU main.pkm\r\n#BACKGROUND \\gone.bmp\r\n#WINDOW(1,1,8,8) "
                             "#BITMAP(gone.bmp)\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#CMD #NAME(d) #PATH(\\x.exe) #ICON(\\y.ico)\r\n");
  EXPECT_EQ(Check(false), std::vector<std::string>{"pelkmenu.pkc:3: picture file not found: gone.bmp"});
}

TEST_F(CheckerTest, CleanConfigurationHasNoFindings) {
  WriteDeviceFile(kSettings, "; look\r\n#MENU main.pkm\r\n#FONTSIZE 12\r\n#TRAY CMD(#TASKS)\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#CMD #NAME(a) #PATH(b.exe)\r\n#SEPARATOR\r\n#EXIT\r\n");
  WriteDeviceFile(u"\\pelk\\rules.txt", "#c[notes] #on[a.exe]\n#c[word] #on[b.exe]\n");
  EXPECT_TRUE(Check().empty());
}

// Without the checker's sink the same mistakes change nothing the programs do, and no finding
// is kept for a later sink.
TEST_F(CheckerTest, ProgramsWithoutSinkStaySilent) {
  WriteDeviceFile(kSettings, "#FONTSIZ 9\r\n#FONTSIZE 12\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#CDM x\r\n#SEPARATOR\r\n");
  LoadSettings(kSettings);
  EXPECT_EQ(displaySettings.menuFontSize, 12);
  EXPECT_EQ(LoadMenuFile(u"main.pkm"), 1);
  EXPECT_FALSE(FindingsWanted());
  WriteDeviceFile(kSettings, "#MENU main.pkm\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#SEPARATOR\r\n");
  EXPECT_TRUE(Check().empty());
}

}  // namespace
