// The command table: its rows, the two lookups, command items made from menu lines and
// command strings run from the command line.
#include <gtest/gtest.h>

#include "launcher/commands/command_table.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/main_window.h"
#include "launcher/settings/display_settings.h"
#include "platform/fake/strings.h"
#include "platform/fake/window.h"
#include "tests/unit/world_test.h"

namespace {

// The program's own string table, the resource script in the source tree.
std::string ProgramStrings() {
  const std::string data = PELK_TEST_DATA;
  return data.substr(0, data.rfind("/tests/unit/")) + "/launcher/resources/strings.rc";
}

class Commands : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_GT(fake::LoadStringScript(
                  nullptr, ProgramStrings()),
              30);
  }
};

TEST(CommandTable, FortyUpperCaseNamesNoneInsideAnother) {
  for (int i = 0; i < kCommandCount; ++i) {
    const std::u16string name = commandTable[i].name;
    EXPECT_EQ(name[0], u'#');
    for (char16_t c : name) EXPECT_FALSE(c >= u'a' && c <= u'z') << fake::Utf8(name);
    for (int j = 0; j < kCommandCount; ++j) {
      if (j == i) continue;
      EXPECT_EQ(std::u16string(commandTable[j].name).find(name), std::u16string::npos)
          << fake::Utf8(name) << " inside " << fake::Utf8(commandTable[j].name);
    }
  }
  EXPECT_EQ(std::u16string(commandTable[4].name), u"#EXIT");
  EXPECT_EQ(std::u16string(commandTable[39].name), u"#FS");
}

TEST(CommandTable, FindByPrefixMatchesOnlyAtTheStartWithoutCase) {
  const struct {
    const char16_t* text;
    int row;
  } cases[] = {{u"#qsoftreset #NAME(Reboot)", 2}, {u"#SOFTRESET", 1}, {u"#TOTODAY", 18},
               {u"#TODAY", 22},  {u" #SOFTRESET", -1}, {u"x #EXIT", -1}, {u"", -1},
               {u"#RS90 #ROTATE", 8}};
  for (const auto& c : cases) EXPECT_EQ(FindCommandByPrefix(c.text), c.row) << fake::Utf8(c.text);
}

TEST(CommandTable, FindInTextTakesTheEarliestRowAndItsPosition) {
  CommandMatch m = FindCommandInText(u"please #PowerOff now");
  EXPECT_EQ(m.index, 0);
  EXPECT_EQ(m.position, 7u);
  m = FindCommandInText(u"#RS90 #ROTATE");
  EXPECT_EQ(m.index, 6) << "#ROTATE is the earlier row";
  EXPECT_EQ(m.position, 6u);
  EXPECT_EQ(FindCommandInText(u"#foo").index, -1);
}

TEST_F(Commands, CommandItemLabelsFromNameStringTableTextOrPath) {
  const struct {
    const char16_t* line;
    const char16_t* label;  // null: no item
  } cases[] = {
      {u"#POWEROFF", u"Power Off"},
      {u"#qsoftreset #NAME(Reboot)", u"Reboot"},
      {u"#STOPPROC #TEXT(tmail.exe)", u"tmail.exe"},
      {u"#KEYWORD #PATH(\\x)", u"\\x"},
      {u"#STOPPROC", nullptr},
      {u"#SIPON", u"Show Keyboard "},
      {u"#RS90", u"Rotate screen (90\u00B0)"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MenuItem> item = MakeCommandItem(c.line, FindCommandByPrefix(c.line));
    if (!c.label) {
      EXPECT_EQ(item, nullptr) << fake::Utf8(c.line);
      continue;
    }
    ASSERT_NE(item, nullptr) << fake::Utf8(c.line);
    EXPECT_EQ(item->label, c.label) << fake::Utf8(c.line);
    EXPECT_EQ(item->kind, KIND_COMMAND);
    EXPECT_EQ(item->commandText, c.line);
  }
}

TEST_F(Commands, CommandItemCarriesTheRowsPictureHandlerAndUsageFlag) {
  std::unique_ptr<MenuItem> off = MakeCommandItem(u"#SCREENOFF", 5);
  EXPECT_EQ(off->iconId, 113u);
  EXPECT_EQ(off->usageFlag, 1);
  EXPECT_EQ(off->handler, commandTable[5].handler);
  std::unique_ptr<MenuItem> exit = MakeCommandItem(u"#EXIT", 4);
  EXPECT_EQ(exit->usageFlag, 0);
  EXPECT_NE(exit->handler, nullptr);
}

TEST_F(Commands, TheLanguageModuleWinsAndMissingStringsFallBack) {
  languageModule = reinterpret_cast<pl::HMODULE>(std::uintptr_t(0x419));
  fake::SetString(languageModule, 3, u"Ausschalten");
  EXPECT_EQ(MakeCommandItem(u"#POWEROFF", 0)->label, u"Ausschalten");
  EXPECT_EQ(MakeCommandItem(u"#EXIT", 4)->label, u"Exit");
}

// The five special menus are the rows marked special: each names its builder, an item made from
// such a row names its menu, the name is recognised exactly or anywhere in a text, and no other
// row is special or has a builder.
TEST_F(Commands, SpecialMenuRowsNameTheirMenu) {
  const struct {
    int row;
    const char16_t* line;
    const char16_t* name;
  } specials[] = {{12, u"#TASKS #NAME(T)", u"#TASKS"},
                  {13, u"#closetasks", u"#CLOSETASKS"},
                  {14, u"#TOP", u"#TOP"},
                  {35, u"#VIEWCLOG", u"#VIEWCLOG"},
                  {36, u"#CONTROLPANEL", u"#CONTROLPANEL"}};
  int specialRows = 0;
  for (const CommandEntry& row : commandTable) {
    specialRows += row.special != NOT_SPECIAL;
    EXPECT_EQ(row.buildMenu != nullptr, row.special != NOT_SPECIAL) << fake::Utf8(row.name);
  }
  EXPECT_EQ(specialRows, 5);
  for (const auto& s : specials) {
    SCOPED_TRACE(fake::Utf8(s.name));
    EXPECT_NE(commandTable[s.row].special, NOT_SPECIAL);
    std::unique_ptr<MenuItem> item = MakeCommandItem(s.line, s.row);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(SpecialMenuName(*item), nullptr);
    EXPECT_EQ(std::u16string(SpecialMenuName(*item)), s.name);
    EXPECT_EQ(FindSpecialMenu(s.name), &commandTable[s.row]);
    EXPECT_TRUE(NamesSpecialMenu(std::u16string(u"x ") + s.line));
  }
  EXPECT_EQ(SpecialMenuName(*MakeCommandItem(u"#EXIT", 4)), nullptr);
  std::unique_ptr<MenuItem> program = NewItem(KIND_PROGRAM);
  program->commandText = u"#TASKS";
  EXPECT_EQ(SpecialMenuName(*program), nullptr);
  EXPECT_EQ(FindSpecialMenu(u"#closeTasks"), &commandTable[13]);
  EXPECT_EQ(FindSpecialMenu(u"#TASKS #NAME(T)"), nullptr);
  EXPECT_EQ(FindSpecialMenu(u"#EXIT"), nullptr);
  EXPECT_FALSE(NamesSpecialMenu(u"#TASK #CLOSE"));
}

TEST_F(Commands, RunCommandStringRunsTheHandlerOfTheNamedCommand) {
  mainWindow = fake::AddWindow(u"PelkMenu", u"", {0, 0, 8, 8}, 1);
  EXPECT_EQ(RunCommandString(u"pelkmenu #exit"), 1);
  EXPECT_EQ(Log("SendMessage "),
            (std::vector<std::string>{
                "SendMessage " + std::to_string(reinterpret_cast<std::uintptr_t>(mainWindow)) +
                " 1358 0 0"}));
  EXPECT_EQ(RunCommandString(u"#foo"), 0);
  EXPECT_EQ(RunCommandString(u""), 0);
  EXPECT_EQ(displaySettings.displayMode, 0) << "nothing named, nothing switched on";
}

TEST_F(Commands, SpecialNamesOnTheCommandLineAskForTheirMenuOnce) {
  const struct {
    const char16_t* line;
    int tasks, closeTasks, displayOnly;
  } cases[] = {{u"#TASKS", 1, 0, 0}, {u"x #closetasks", 1, 1, 0}, {u"#TOP", 0, 0, 1},
               {u"#VIEWCLOG", 0, 0, 1}, {u"#ControlPanel", 0, 0, 1}};
  for (const auto& c : cases) {
    ResetSettings();
    EXPECT_EQ(RunCommandString(c.line), 0) << fake::Utf8(c.line);
    EXPECT_EQ(displaySettings.displayMode, 1) << fake::Utf8(c.line);
    EXPECT_EQ(displaySettings.tasksMode, c.tasks) << fake::Utf8(c.line);
    EXPECT_EQ(displaySettings.closeTasksMode, c.closeTasks) << fake::Utf8(c.line);
    EXPECT_EQ(displaySettings.displayOnly, c.displayOnly) << fake::Utf8(c.line);
  }
  EXPECT_TRUE(Log().empty());
}

}  // namespace
