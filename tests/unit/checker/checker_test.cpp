// The configuration checker: each kind of mistake gives its message at its file and line, the
// walk reaches the files the programs would read, and with no sink the parsers report nothing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../world_test.h"
#include "checker/config_check.h"
#include "launcher/menu/menu_file.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "launcher/startup/launcher_reset.h"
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
  using namespace std::string_literals;
  const std::string longMenuLine =
      "#CMD #NAME(x) #PATH(a.exe) " + std::string(234, 'y') + " #PARAMETERS(-z)";
  const std::string noWatcher =
      "the rules never run: the launcher starts its watcher only with the icons panel on "
      "(#ICONSPANEL(1))";
  const struct {
    std::string settings;  // the settings file's second line (after "#MENU main.pkm")
    std::string menu;      // main.pkm's only line
    std::string rules;     // rules.txt
    std::vector<std::string> findings;
    bool iconsPanel = true;  // "#ICONSPANEL(1)" ends the settings, so the watcher starts
  } cases[] = {
      // Keywords and lines.
      {"#FONTSIZ 9", "", "", {"pelkmenu.pkc:2: #FONTSIZ: did you mean #FONTSIZE?"}},
      {"#FONTSIZE", "", "", {"pelkmenu.pkc:2: #FONTSIZE: the keyword needs its value after it"}},
      {"#NOSUCHTHING", "", "", {"pelkmenu.pkc:2: #NOSUCHTHING: unknown keyword"}},
      {"", "#CDM #NAME(a) #PATH(b.exe)", "", {"main.pkm:1: #CDM: did you mean #CMD?"}},
      {"", "#SEPERATOR", "", {"main.pkm:1: #SEPERATOR: did you mean #SEPARATOR?"}},
      {"", "#POWEROF", "", {"main.pkm:1: #POWEROF: did you mean #POWEROFF?"}},
      {" #TOPNUMS 5",
       "",
       "",
       {"pelkmenu.pkc:2: the line begins with a blank: no keyword begins it, so it is skipped"}},
      {"",
       " #CMD #NAME(c) #PATH(d.exe)",
       "",
       {"main.pkm:1: the line begins with a blank: no keyword begins it, so it is skipped"}},
      {"",
       longMenuLine,
       "",
       {"main.pkm:1: line longer than 254 characters: the rest \"yyyyyyy #PARAMETERS(-z)\" is "
        "read as a line of its own"}},
      {"",
       "#CMD #NAME(a) #PATH(e.exe)\0 #ICON(x.ico)"s,
       "",
       {"main.pkm:1: a zero byte in the line: the line ends there and the rest is not read"}},
      // Values that do not read as their keyword's type.
      {"#FONTSIZE ten", "", "", {"pelkmenu.pkc:2: \"ten\" is not a number: it reads as 0"}},
      {"#FONTSIZE 12pt", "", "", {"pelkmenu.pkc:2: \"12pt\" is not a number: it reads as 12"}},
      {"#BATTERY(1,1,30,14) FONTSIZE(big)",
       "",
       "",
       {"pelkmenu.pkc:2: \"big\" is not a number: it reads as 0"}},
      {"#BGCOLOR white",
       "",
       "",
       {"pelkmenu.pkc:2: \"white\" is not a colour r,g,b: it reads as 0,0,0"}},
      {"", "#BGCOLOR 1,2", "", {"main.pkm:1: \"1,2\" is not a colour r,g,b: it reads as 1,2,0"}},
      {"#FGCOLOR 300,0,0",
       "",
       "",
       {"pelkmenu.pkc:2: \"300,0,0\" is not a colour r,g,b: it reads as 44,0,0"}},
      {"#LANGUAGE german",
       "",
       "",
       {"pelkmenu.pkc:2: \"german\" is not a hexadecimal number: the language is left as it "
        "was"}},
      {"#SCROLL yes",
       "",
       "",
       {"pelkmenu.pkc:2: \"yes\" is not a value of #SCROLL (#yes, #back): menus do not scroll"}},
      {"#BATTERY(1,1,30,14) XFROM(middle)",
       "",
       "",
       {"pelkmenu.pkc:2: XFROM(m...) begins with neither L nor R: it is ignored"}},
      {"#WINDOW(1,1,8)",
       "",
       "",
       {"pelkmenu.pkc:2: \"(1,1,8)\" is not a position list: it needs four numbers (x,y,w,h)"}},
      {"#BATTERY bitemplate(#IB)",
       "",
       "",
       {"pelkmenu.pkc:2: \"#IB\" is not a number: it reads as 0",
        "pelkmenu.pkc:2: \"(#IB)\" is not a position list: it needs four numbers (x,y,w,h)"}},
      {"#WINDOW(1,1,8,8", "", "", {"pelkmenu.pkc:2: unclosed bracket: an \"(\" has no \")\""}},
      // Parts of menu lines: misspelt, missing, macros and key escapes.
      {"",
       "#CMD #NAME(a) #PATH(b.exe) #PARAMETER(-x)",
       "",
       {"main.pkm:1: #PARAMETER(: did you mean #PARAMETERS(?"}},
      {"",
       "#CFG #NAME(x)",
       "",
       {"main.pkm:1: #CFG names nothing: it needs #PATH(...), so it makes no entry"}},
      {"",
       "#CMD #ICON(?3)",
       "",
       {"main.pkm:1: #CMD names nothing: it needs #NAME(...) or #PATH(...), so it makes no entry"}},
      {"", "#info #TEXT(#MQ free)", "", {"main.pkm:1: #MQ: unknown macro: it is shown as written"}},
      {"#BATTERY(1,1,30,14) bitemplate(#IB% #TI)", "", "",
       {"pelkmenu.pkc:2: #TI: unknown macro: it is shown as written"}},
      {"",
       "#KEYWORD #NAME(k) #TEXT(a#Zb#K9)",
       "",
       {"main.pkm:1: #Z: unknown key escape: the \"#\" is typed as it is",
        "main.pkm:1: #K9: unknown key escape: it stands for nothing"}},
      {"",
       "#CMD #NAME(a #PATH(b.exe)",
       "",
       {"main.pkm:1: unclosed bracket: an \"(\" has no \")\""}},
      // Files and paths.
      {"#INCLUDE gone.pkc", "", "", {"pelkmenu.pkc:2: include file not found: gone.pkc"}},
      {"#INCLUDE pelkmenu.pkc",
       "",
       "",
       {"pelkmenu.pkc:2: include cycle: pelkmenu.pkc is already being read"}},
      {"#THMENU hold.pkm", "", "", {"pelkmenu.pkc:2: menu file not found: hold.pkm"}},
      {"#BATTERY(1,1,30,14) #menu(status.pkm)",
       "",
       "",
       {"pelkmenu.pkc:2: menu file not found: status.pkm"}},
      {"#TRAY tray.pkm", "", "", {"pelkmenu.pkc:2: menu file not found: tray.pkm"}},
      {"",
       "#CFG #NAME(Games) #PATH(games.pkm)",
       "",
       {"main.pkm:1: sub-menu file not found: games.pkm"}},
      {"",
       "#CMD #NAME(a) #PATH(C:\\x.exe)",
       "",
       {"main.pkm:1: \"C:\\x.exe\" cannot exist on a device: device paths have no drive letter"}},
      {"#BACKGROUND d:\\sky.bmp",
       "",
       "",
       {"pelkmenu.pkc:2: \"d:\\sky.bmp\" cannot exist on a device: device paths have no drive "
        "letter",
        "pelkmenu.pkc:2: picture file not found: d:\\sky.bmp"}},
      {"",
       "#CMD #NAME(a) #PATH(\\Windows\\nosuch.exe)",
       "",
       {"main.pkm:1: program file not found: \\Windows\\nosuch.exe"}},
      {"",
       "#CMD #NAME(a) #PATH(\\Windows\\calc.exe) #ICON(\\pics\\gone.dll?3)",
       "",
       {"main.pkm:1: picture file not found: \\pics\\gone.dll"}},
      {"",
       "#CFG #NAME(b) #PATH(main.pkm) #ICON(\\pics\\gone.ico)",
       "",
       {"main.pkm:1: picture file not found: \\pics\\gone.ico"}},
      {"#BACKGROUND sky.bmp", "", "", {"pelkmenu.pkc:2: picture file not found: sky.bmp"}},
      {"#CLOSESKIN #IMAGE(\\pics\\close.bmp)",
       "",
       "",
       {"pelkmenu.pkc:2: picture file not found: \\pics\\close.bmp"}},
      {"#TRAY CMD(#TASKS) #ICON(\\pics\\tray.ico)",
       "",
       "",
       {"pelkmenu.pkc:2: picture file not found: \\pics\\tray.ico"}},
      // The whole configuration: overrides, windows off the screen.
      {"#FONTSIZE 10\r\n#FONTSIZE 12",
       "",
       "",
       {"pelkmenu.pkc:2: overridden by line 3 (menuFontSize)"}},
      {"#BATTERY(20,9,32,8) XFROM(R)",
       "",
       "",
       {"pelkmenu.pkc:2: the status window (220,9 to 252,17) lies off a 240x320 screen",
        "pelkmenu.pkc:2: the status window (440,18 to 504,34) lies off a 480x640 screen"}},
      {"#WINDOW(230,1,16,16)",
       "",
       "",
       {"pelkmenu.pkc:2: the main window (230,1 to 246,17) lies off a 240x320 screen",
        "pelkmenu.pkc:2: the main window (460,2 to 492,34) lies off a 480x640 screen"}},
      // Rules.
      {"",
       "",
       "#c[] #on[a.exe]\n",
       {"rules.txt:1: the rule can never match: its #c[...] is empty"}},
      {"",
       "",
       "x\n#c[note] #on[a.exe]\n#c[Notes.exe] #off[b.exe]\n",
       {"rules.txt:3: the rule never runs: the rule on line 2 (#c[note]) takes every window it "
        "matches first"}},
      {"",
       "",
       "#c(notes) #on[a.exe]\n",
       {"rules.txt:1: rules take square brackets: \"#c(...)\" is not read"}},
      {"", "", "#c[notes #on[a.exe]\n", {"rules.txt:1: unclosed bracket: a \"[\" has no \"]\""}},
      {"",
       "",
       "#c[notes] #onp[x]\n",
       {"rules.txt:1: the line is no rule: it has a #c[...] but no #on[...] or #off[...]"}},
      {"",
       "",
       "#c[calc] #on[:PELKMENU] #onp[#ROTAT]\n",
       {"rules.txt:1: #ROTAT: did you mean #ROTATE?"}},
      {"",
       "",
       "#c[calc] #on[C:\\x.exe]\n",
       {"rules.txt:1: \"C:\\x.exe\" cannot exist on a device: device paths have no drive letter"}},
      {"", "", "note\n#c[calc] #on[x.exe]\n", {"rules.txt:2: " + noWatcher}, false},
  };
  for (const auto& c : cases) {
    Fresh();
    WriteDeviceFile(kSettings, "#MENU main.pkm\r\n" + c.settings + "\r\n" +
                                   (c.iconsPanel ? "#ICONSPANEL(1)\r\n" : ""));
    WriteDeviceFile(u"\\pelk\\main.pkm", c.menu + "\r\n");
    if (!c.rules.empty()) WriteDeviceFile(u"\\pelk\\rules.txt", c.rules);
    WriteDeviceFile(u"\\Windows\\calc.exe", "MZ");
    EXPECT_EQ(Check(), c.findings) << c.settings << c.menu << c.rules;
  }
}

TEST_F(CheckerTest, Utf16WithoutByteOrderMarkIsNamed) {
  std::string bytes;
  for (char c : std::string("; x\r\n")) bytes += {c, '\0'};
  WriteDeviceFile(kSettings, bytes);
  const std::vector<std::string> found = Check();
  const std::string named =
      "pelkmenu.pkc:1: UTF-16 text without a byte-order mark: it is read as 8-bit text";
  EXPECT_NE(std::find(found.begin(), found.end(), named), found.end()) << found.size();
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
  WriteDeviceFile(kSettings,
                  "#MENU main.pkm\r\n#BACKGROUND sky.bmp\r\n#WINDOW(1,1,8,8) "
                  "#BITMAP(\\sea.bmp)\r\n");
  WriteDeviceFile(u"\\pelk\\sky.bmp", "BM");
  WriteDeviceFile(u"\\pelk\\sea.bmp", "BM");
  WriteDeviceFile(u"\\Windows\\shell.dll", "MZ");
  WriteDeviceFile(u"\\pelk\\main.pkm",
                  "#CMD #NAME(a) #PATH(calc.exe)\r\n#CMD #NAME(b) #PATH(:PELKMCFG)\r\n"
                  "#CMD #NAME(c) #PATH(\\Windows) #ICON(\\Windows\\shell.dll?4)\r\n"
                  "#CMD #NAME(d) #PATH(\\Storage Card\\x.exe) #ICON(?7)\r\n");
  EXPECT_EQ(Check(true),
            std::vector<std::string>{"main.pkm:4: program file not found: \\Storage Card\\x.exe"});
  Fresh();
  WriteDeviceFile(kSettings,
                  "#MENU main.pkm\r\n#BACKGROUND \\gone.bmp\r\n#WINDOW(1,1,8,8) "
                  "#BITMAP(gone.bmp)\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#CMD #NAME(d) #PATH(\\x.exe) #ICON(\\y.ico)\r\n");
  EXPECT_EQ(Check(false),
            std::vector<std::string>{"pelkmenu.pkc:3: picture file not found: gone.bmp"});
}

TEST_F(CheckerTest, CleanConfigurationHasNoFindings) {
  WriteDeviceFile(kSettings,
                  "; look\r\n#MENU main.pkm\r\n#FONTSIZE 12\r\n#TRAY CMD(#TASKS)\r\n"
                  "#ICONSPANEL(1) #X(12) #W(100) #H(16)\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#CMD #NAME(a) #PATH(b.exe)\r\n#SEPARATOR\r\n#EXIT\r\n");
  WriteDeviceFile(u"\\pelk\\rules.txt", "#c[notes] #on[a.exe]\n#c[word] #on[b.exe]\n");
  EXPECT_TRUE(Check().empty());
}

// The sample configuration, as a user copies it to the device's program folder.
TEST_F(CheckerTest, SamplesHaveNoFindings) {
  const std::filesystem::path samples =
      (std::filesystem::path(PELK_TEST_DATA) / "../../../../samples").lexically_normal();
  for (const auto& entry : std::filesystem::directory_iterator(samples)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WriteDeviceFile((u"\\pelk\\" + fake::Utf16(entry.path().filename().string())).c_str(), bytes);
  }
  EXPECT_EQ(Check(false), std::vector<std::string>{});
}

// Each value comes from the last line that set it, an include's lines being its own; a value
// that no line set is the default.
TEST_F(CheckerTest, ExplainNamesTheLineOfEachValue) {
  WriteDeviceFile(kSettings, "#INCLUDE look.pkc\r\n#MENU main.pkm\r\n#FONTSIZE 10\r\n");
  WriteDeviceFile(u"\\pelk\\look.pkc", "#BGCOLOR 1,2,3\r\n#FONTSIZE 12\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#EXIT\r\n");
  EXPECT_EQ(Check(),
            std::vector<std::string>{"look.pkc:2: overridden by pelkmenu.pkc:3 (menuFontSize)"});
  std::map<std::string, std::string> explained;
  for (const ExplainedSetting& s : ExplainSettings())
    explained[s.name] =
        fake::Utf8(s.value) + " " + fake::Utf8(s.from.file) + ":" + std::to_string(s.from.line);
  EXPECT_EQ(explained["menuFontSize"], "10 \\pelk\\pelkmenu.pkc:3");
  EXPECT_EQ(explained["bgColor"], "1,2,3 \\pelk\\look.pkc:1");
  EXPECT_EQ(explained["mainMenuName"], "main.pkm \\pelk\\pelkmenu.pkc:2");
  EXPECT_EQ(explained["fgColor"], "0,0,0 :0");
}

// The first rule whose match text the window's title, class or program holds takes it, as the
// watcher tries them; whether the watcher runs at all is told beside it.
TEST_F(CheckerTest, RuleForWindowIsTheFirstThatMatches) {
  WriteDeviceFile(kSettings, "#MENU main.pkm\r\n");
  WriteDeviceFile(u"\\pelk\\main.pkm", "#EXIT\r\n");
  WriteDeviceFile(u"\\pelk\\rules.txt",
                  "a note\n#c[notes] #on[:PELKMENU] #onp[#SIPON] #off[x.exe]\n#c[calc] #on[c.exe]\n"
                  "#c[Calc] #off[d.exe]\n");
  Check();
  const struct {
    const char16_t *className, *title, *program;
    int line;  // 0: no rule takes it
    std::u16string on, onParameters, off;
  } cases[] = {
      {u"Worker", u"Notes - 1", u"x.exe", 2, u":PELKMENU", u"#SIPON", u"x.exe"},
      {u"Worker", u"", u"CALC.EXE", 3, u"c.exe", u"", u""},
      {u"calculator", u"", u"", 3, u"c.exe", u"", u""},
      {u"Worker", u"Word", u"word.exe", 0, u"", u"", u""},
  };
  for (const auto& c : cases) {
    const RuleChoice choice = RuleForWindow(c.className, c.title, c.program);
    EXPECT_EQ(choice.found, c.line > 0) << fake::Utf8(c.title);
    EXPECT_EQ(choice.place.line, c.line) << fake::Utf8(c.title);
    EXPECT_EQ(choice.onCommand, c.on);
    EXPECT_EQ(choice.onParameters, c.onParameters);
    EXPECT_EQ(choice.offCommand, c.off);
    EXPECT_FALSE(choice.rulesRun);
  }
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
