// The manual's examples, taken from the pages themselves and from docs/examples/, do what the
// pages say when the programs' own readers read them: the configuration blocks and folders read
// without a finding, status windows and hot spots stay on both screens, and the behaviours the
// pages describe for "#both", the instance identity, wrapping sizes and "#ROTATE" hold.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../world_test.h"
#include "checker/config_check.h"
#include "common/text.h"
#include "launcher/commands/command_table.h"
#include "launcher/indicators/status_layout.h"
#include "launcher/indicators/status_text.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "launcher/startup/command_line.h"
#include "launcher/startup/instance.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/device_status.h"
#include "platform/fake/system.h"

namespace {

// The manual's folder, from this test's data folder (<root>/tests/unit/docs/data).
std::string DocsDir() {
  std::string data = PELK_TEST_DATA;
  return data.substr(0, data.size() - std::string("tests/unit/docs/data").size()) + "docs/";
}

std::vector<std::string> PageLines(const std::string& page) {
  std::ifstream in(DocsDir() + page);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The fenced block of the page whose first line begins with `start`, as file bytes with "\r\n"
// line ends; "" when the page has no such block.
std::string Block(const std::string& page, const std::string& start) {
  const std::vector<std::string> lines = PageLines(page);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("```", 0) != 0 || lines[i + 1].rfind(start, 0) != 0) continue;
    std::string bytes;
    for (std::size_t j = i + 1; j < lines.size() && lines[j].rfind("```", 0) != 0; ++j)
      bytes += lines[j] + "\r\n";
    return bytes;
  }
  return "";
}

// The line of the page that begins with `start` ("" when none).
std::string PageLine(const std::string& page, const std::string& start) {
  for (const std::string& line : PageLines(page))
    if (line.rfind(start, 0) == 0) return line;
  return "";
}

constexpr char16_t kSettings[] = u"\\pelk\\pelkmenu.pkc";

class ManualExamples : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    fake::SetModulePath(u"\\pelk\\pelkmenu.exe");
    // The menus the examples name, so that only the example itself can give a finding.
    for (const char16_t* menu : {u"\\pelk\\pelkmenu.pkm", u"\\pelk\\tools.pkm"})
      WriteDeviceFile(menu, "#SEPARATOR\r\n");
  }

  // The settings of a block, read by the launcher's reader.
  static const DisplaySettings& Load(const std::string& block) {
    WriteDeviceFile(kSettings, block);
    ResetSettings();
    LoadSettings(kSettings);
    return displaySettings;
  }

  static std::vector<std::string> Findings() {
    std::vector<std::string> lines;
    for (const Finding& f : CheckConfiguration(kSettings, false))
      lines.push_back(fake::Utf8(f.file) + ":" + std::to_string(f.line) + ": " +
                      fake::Utf8(f.message));
    ResetLauncherState();
    return lines;
  }
};

struct Example {
  const char* page;
  const char* start;  // the block's first line begins so
};

// Settings blocks: each is a whole settings file.
const Example kSettingsBlocks[] = {
    {"settings.md", "#FONTNAME Tahoma"},
    {"settings.md", "#HIDEWINDOW"},
    {"settings.md", "#BATTERY("},
    {"settings.md", "#FONTSIZE 9"},
    {"first-configuration.md", "#MENU pelkmenu.pkm"},
};
// Menu blocks: each is read as the main menu.
const Example kMenuBlocks[] = {
    {"menus.md", "#CMD #NAME(Notes)"},
    {"menus.md", "#info #TEXT(Free #MF MB of #MA MB)"},
    {"commands.md", "#SSCREEN #NAME(Screenshot)"},
    {"first-configuration.md", "#CMD #NAME(Notepad)"},
    {"first-configuration.md", "#SIPTOGGLE"},
};

// The example folders of docs/examples/, whose pictures the pages show, are whole configurations.
const char* const kExampleFolders[] = {"menu-lines", "tasks"};

std::string HostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(ManualExamples, ConfigurationBlocksReadWithoutAFinding) {
  for (const Example& e : kSettingsBlocks) {
    SCOPED_TRACE(std::string(e.page) + ": " + e.start);
    const std::string block = Block(e.page, e.start);
    ASSERT_NE(block, "") << "the page has no such example";
    WriteDeviceFile(kSettings, block);
    EXPECT_EQ(Findings(), std::vector<std::string>{});
  }
  for (const Example& e : kMenuBlocks) {
    SCOPED_TRACE(std::string(e.page) + ": " + e.start);
    const std::string block = Block(e.page, e.start);
    ASSERT_NE(block, "") << "the page has no such example";
    WriteDeviceFile(kSettings, "#MENU example.pkm\r\n");
    WriteDeviceFile(u"\\pelk\\example.pkm", block);
    EXPECT_EQ(Findings(), std::vector<std::string>{});
  }
  // watcher.md's rules beside settings that start the watcher (the icons panel on).
  const std::string rules = Block("watcher.md", "Rotate the screen for the media player");
  ASSERT_NE(rules, "");
  WriteDeviceFile(kSettings, "#MENU pelkmenu.pkm\r\n#ICONSPANEL #ICONSPANEL(1)\r\n");
  WriteDeviceFile(u"\\pelk\\rules.txt", rules);
  EXPECT_EQ(Findings(), std::vector<std::string>{}) << "watcher.md";
  for (const char* folder : kExampleFolders) {
    SCOPED_TRACE(folder);
    fake::Reset();
    fake::SetModulePath(u"\\pelk\\pelkmenu.exe");
    const std::string dir = DocsDir() + "examples/" + folder + "/";
    int files = 0;
    for (const char* name : {"pelkmenu.pkc", "pelkmenu.pkm", "tools.pkm", "keys.pkm", "rules.txt",
                             "ignoretasks.txt", "notclosetasks.txt"}) {
      const std::string bytes = HostFile(dir + name);
      if (bytes.empty()) continue;
      WriteDeviceFile((u"\\pelk\\" + fake::Utf16(name)).c_str(), bytes);
      ++files;
    }
    ASSERT_GE(files, 2) << dir;
    EXPECT_EQ(Findings(), std::vector<std::string>{});
  }
}

// A status window counted from the right needs x >= w; the pages' windows fit a QVGA screen at
// 96 dpi and a VGA one at 192 dpi, whatever the font (a text that fits the written size).
TEST_F(ManualExamples, StatusWindowsAndHotSpotsStayOnBothScreens) {
  const ScreenMetrics screens[] = {{240, 320, 96, 96}, {480, 640, 192, 192}};
  std::vector<std::pair<std::string, std::string>> settings;  // (where, bytes)
  for (const Example& e : {kSettingsBlocks[2], kSettingsBlocks[3], kSettingsBlocks[4]})
    settings.emplace_back(std::string(e.page) + ": " + e.start, Block(e.page, e.start));
  for (const char* folder : kExampleFolders)
    settings.emplace_back(folder, HostFile(DocsDir() + "examples/" + folder + "/pelkmenu.pkc"));
  for (const auto& [where, bytes] : settings) {
    SCOPED_TRACE(where);
    const DisplaySettings& s = Load(bytes);
    ASSERT_EQ(s.statusOn, 1);
    for (const ScreenMetrics& screen : screens) {
      SCOPED_TRACE(screen.width);
      const pl::RECT status = PlaceStatusWindow(s, screen, pl::SIZE{0, 0});
      EXPECT_GE(status.left, 0);
      EXPECT_LE(status.right, screen.width);
      EXPECT_GE(status.top, 0);
      EXPECT_LE(status.bottom, screen.height);
      const pl::RECT spot =
          PlaceMainWindow(s, screen.width, screen.height, screen.dpiX, screen.dpiY).rect;
      EXPECT_GE(spot.left, 0);
      EXPECT_LE(spot.right, screen.width);
      // Everything of these examples sits on the top bar, 26 units high.
      EXPECT_LE(status.bottom, ScaleToDpi(26, screen.dpiY));
      EXPECT_LE(spot.bottom, ScaleToDpi(26, screen.dpiY));
    }
  }
}

// settings.md's 192-dpi example: the hot spot is the top bar's height (26 units, 52 pixels),
// and the status window shows the battery charge as text.
TEST_F(ManualExamples, TheVgaExampleFillsTheBarAndShowsTheBattery) {
  const DisplaySettings& s = Load(Block("settings.md", "#FONTSIZE 9"));
  const pl::RECT spot = PlaceMainWindow(s, 480, 640, 192, 192).rect;
  EXPECT_EQ(spot.bottom - spot.top, 52);
  static const StatusReadings readings{
      [](pl::BYTE* percent) {
        *percent = 57;
        return true;
      },
      [] { return 40; }, [](const char16_t*) { return 30; }};
  EXPECT_EQ(fake::Utf8(ExpandStatusTemplate(s.statusTemplate, readings).text), "B:57%");
}

// A digital status window written smaller than its text takes the text's pixels, undoubled;
// one written larger is doubled at 192 dpi.
TEST_F(ManualExamples, OnlyATooSmallDigitalStatusWindowIsNotDoubled) {
  const ScreenMetrics vga{480, 640, 192, 192};
  const pl::SIZE text{30, 20};
  pl::RECT r = PlaceStatusWindow(Load("#BATTERY(0,0,10,10) DIGITAL #NOBORDER\r\n"), vga, text);
  EXPECT_EQ(r.right - r.left, 31);
  EXPECT_EQ(r.bottom - r.top, 21);
  r = PlaceStatusWindow(Load("#BATTERY(0,0,40,26) DIGITAL #NOBORDER\r\n"), vga, text);
  EXPECT_EQ(r.right - r.left, 80);
  EXPECT_EQ(r.bottom - r.top, 52);
}

// command-line.md: "#both(work)" gives work.pkc and work.pkm, and ignores "#menu(...)"; a
// "#MENU" line of work.pkc wins over work.pkm.
TEST_F(ManualExamples, BothTakesItsMenuUnlessItsSettingsNameOne) {
  const std::string line = PageLine("command-line.md", "pelkmenu.exe #both(work)");
  ASSERT_NE(line, "");
  const std::u16string commandLine =
      fake::Utf16(line.substr(13, line.find("  ") - 13)) + u" #menu(tools.pkm)";
  for (const auto& [settings, menu] :
       {std::pair<std::string, std::string>{"#FONTSIZE 9\r\n", "work.pkm"},
        {"#MENU other.pkm\r\n", "other.pkm"}}) {
    SCOPED_TRACE(settings);
    ResetLauncherState();
    ResetSettings();
    WriteDeviceFile(u"\\pelk\\work.pkc", settings);
    CopyTruncated(mainMenuName, kSettingsText, u"pelkmenu.pkm");
    CopyTruncated(settingsFileName, kSettingsText, u"pelkmenu.pkc");
    ASSERT_TRUE(ApplyFileSwitches(commandLine.c_str()));
    LoadSettings(settingsFileName);
    EXPECT_EQ(fake::Utf8(settingsFileName), "work.pkc");
    EXPECT_EQ(fake::Utf8(mainMenuName), menu);
  }
}

// command-line.md: every word counts for the identity, even one that is no switch; blanks,
// "#STARTUP" and "#RESTART" do not.
TEST_F(ManualExamples, AnyWordMakesAnotherIdentity) {
  const auto id = [](const char16_t* commandLine) {
    return InstanceIdentity(u"pelkmenu.pkc", u"pelkmenu.pkm", commandLine);
  };
  EXPECT_NE(id(u"--help"), id(u""));
  EXPECT_EQ(id(u"#STARTUP"), id(u""));
  EXPECT_EQ(id(u" #RESTART "), id(u""));
}

// menus.md: a volume of 4 GiB or more wraps around (5 GiB shows as 1 GiB); memory read at its
// cap of 4 GiB less a byte shows as 4096 MB.
TEST_F(ManualExamples, SizesWrapAndMemoryAtItsCapShowsAs4096) {
  fake::AddVolume(u"\\Storage Card", 0, 5ull << 30, 0);
  fake::SetMemoryStatus(0xFFFFFFFFu, 0xFFFFFFFFu);
  ParseMenuLine(u"#info #TEXT(#SA[\\Storage Card] #MA) #SIZEIN(M)");
  ASSERT_EQ(menuItems.size(), 1u);
  EXPECT_EQ(fake::Utf8(menuItems[0]->label), "1024 4096");
}

// commands.md: "#ROTATE" sets 0 degrees first, then the next step: two changes of the screen.
TEST_F(ManualExamples, RotateMakesTwoChanges) {
  EXPECT_TRUE(RunCommandString(u"#ROTATE"));
  std::vector<std::string> changes;
  for (const std::string& line : Log("ChangeDisplaySettingsEx"))
    if (line.find("flags=0x2 ") == std::string::npos) changes.push_back(line);
  ASSERT_EQ(changes.size(), 2u) << ::testing::PrintToString(Log());
  EXPECT_NE(changes[0].find("orientation=0 "), std::string::npos) << changes[0];
}

}  // namespace
