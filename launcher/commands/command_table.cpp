// The command table as data and its lookups. Each handler lives in the file of its area; the
// table only names it.
#include "launcher/commands/command_table.h"

#include "common/findings.h"
#include "common/keyword_index.h"
#include "common/strings.h"
#include "launcher/commands/exit_command.h"
#include "launcher/commands/key_commands.h"
#include "launcher/commands/screen_capture.h"
#include "launcher/commands/system_commands.h"
#include "launcher/menu/list_menus.h"
#include "launcher/menu/menu_text.h"
#include "launcher/menu/new_menu.h"
#include "launcher/resources/string_table.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/usage/favourites_menu.h"

namespace {

int BuildTasksSwitchMenu() { return BuildTasksMenu(TasksMenuMode::kSwitch); }
int BuildTasksCloseMenu() { return BuildTasksMenu(TasksMenuMode::kClose); }

}  // namespace

const CommandEntry commandTable[kCommandCount] = {
    {u"#POWEROFF", 3, 105, PowerOff, 1},
    {u"#SOFTRESET", 2, 103, SoftReset, 1},
    {u"#QSOFTRESET", 37, 103, AskSoftReset, 1},
    {u"#SETTINGS", 9, 110, StartSettingsEditor, 0},
    {u"#EXIT", 4, 111, ExitProgram, 0},
    {u"#SCREENOFF", 10, 113, ScreenOff, 1},
    {u"#ROTATE", 11, 114, RotateScreen, 1},
    {u"#RS0", 42, 1508, RotateScreenTo<0>, 1},
    {u"#RS90", 43, 1505, RotateScreenTo<90>, 1},
    {u"#RS180", 44, 1507, RotateScreenTo<180>, 1},
    {u"#RS270", 45, 1506, RotateScreenTo<270>, 1},
    {u"#HARDRESET", 13, 116, HardReset, 1},
    {u"#TASKS", 15, 119, nullptr, 0, SPECIAL_TASKS, BuildTasksSwitchMenu},
    {u"#CLOSETASKS", 49, 119, nullptr, 0, SPECIAL_CLOSE_TASKS, BuildTasksCloseMenu},
    {u"#TOP", 33, 139, nullptr, 0, SPECIAL_LIST, BuildFavouritesMenu},
    {u"#CLOSEA", 18, 121, CloseAll, 0},
    {u"#CLOSEB", 19, 120, CloseAllButCurrent, 0},
    {u"#CLOSEC", 17, 111, CloseCurrentTaskCommand, 0},
    {u"#TOTODAY", 21, 122, BringTodayForward, 0},
    {u"#CUT", 23, 124, CutToClipboard, 0},
    {u"#COPY", 22, 125, CopyToClipboard, 0},
    {u"#PASTE", 24, 126, PasteFromClipboard, 0},
    {u"#TODAY", 12, 115, RefreshToday, 0},
    {u"#SIPON", 25, 128, ShowInputPanel, 0},
    {u"#SIPOFF", 26, 129, HideInputPanel, 0},
    {u"#SSCREEN", 28, 131, SaveScreen, 1},
    {u"#ISSCREEN", 28, 131, SaveScreenHere, 1},
    {u"#STOPPROC", 0, 132, StopProcesses, 0},
    {u"#KEYWORD", 0, 136, TypeKeys, 0},
    {u"#NEXTTASK", 29, 135, SwitchToNextTask, 0},
    {u"#HELP", 31, 137, ShowHelp, 0},
    {u"#FIND", 32, 138, StartFind, 0},
    {u"#MAKECALL", 0, 140, MakeCall, 1},
    {u"#MENUNEW", 0, 117, CreateNewDocument, 0},
    {u"#CLEARCLOG", 46, 1503, ClearCallLog, 1},
    {u"#VIEWCLOG", 47, 1504, nullptr, 0, SPECIAL_LIST, BuildCallLogMenu},
    {u"#CONTROLPANEL", 7, 1501, nullptr, 1, SPECIAL_LIST, BuildControlPanelMenu},
    {u"#STARTMENU", 41, 1502, OpenStartMenu, 1},
    {u"#SIPTOGGLE", 27, 130, ToggleInputPanel, 0},
    {u"#FS", 48, 113, FullScreen, 1},
};

int FindCommandByPrefix(const char16_t* text) {
  static const KeywordIndex index(kCommandCount, [](std::size_t i) { return commandTable[i].name; });
  return index.Next(text);
}

CommandMatch FindCommandInText(const std::u16string& text) {
  for (int i = 0; i < kCommandCount; ++i) {
    if (const char16_t* at = FindNoCase(text.c_str(), commandTable[i].name))
      return {i, static_cast<std::size_t>(at - text.c_str())};
  }
  return {};
}

std::unique_ptr<MenuItem> MakeCommandItem(std::u16string_view line, int index) {
  if (index < 0 || index >= kCommandCount) return nullptr;
  const CommandEntry& row = commandTable[index];
  // The label: "#NAME", else the row's text, else "TEXT", else "PATH"; one walk finds all three.
  static constexpr BracketKeys kKeys(u"#NAME", u"TEXT", u"PATH");
  std::u16string label, text, path;
  BracketedAll(kKeys, line, label, text, path);
  if (label.empty() && row.labelId != 0) label = LoadText(row.labelId);
  if (label.empty()) label = std::move(text);
  if (label.empty()) label = std::move(path);
  if (label.empty()) return nullptr;
  std::unique_ptr<MenuItem> item = NewStockItem(KIND_COMMAND, row.iconId);
  if (!item) return nullptr;
  item->label = std::move(label);
  item->handler = row.handler;
  item->commandText = line;
  item->usageFlag = static_cast<std::uint8_t>(row.usageFlag);
  return item;
}

int RunCommandString(const std::u16string& text) {
  CommandMatch match = FindCommandInText(text);
  if (match.index < 0) return 0;
  const CommandEntry& row = commandTable[match.index];
  if (row.special != NOT_SPECIAL) {
    displaySettings.displayMode = 1;
    if (row.special != SPECIAL_LIST) displaySettings.tasksMode = 1;
    if (row.special == SPECIAL_CLOSE_TASKS) displaySettings.closeTasksMode = 1;
    if (row.special == SPECIAL_LIST) displaySettings.displayOnly = 1;
    return 0;
  }
  std::unique_ptr<MenuItem> item = NewItem(KIND_COMMAND);
  if (!item) return 1;
  item->label = row.name;
  item->commandText = text.substr(match.position, 255);
  if (row.handler) row.handler(*item);
  return 1;
}

const char16_t* SpecialMenuName(const MenuItem& item) {
  if (item.kind != KIND_COMMAND) return nullptr;
  const int index = FindCommandByPrefix(item.commandText.c_str());
  if (index < 0 || commandTable[index].special == NOT_SPECIAL) return nullptr;
  return commandTable[index].name;
}

const CommandEntry* FindSpecialMenu(const std::u16string& name) {
  for (const CommandEntry& row : commandTable)
    if (row.special != NOT_SPECIAL && CompareNoCase(name.c_str(), row.name) == 0) return &row;
  return nullptr;
}

bool NamesSpecialMenu(const std::u16string& text) {
  for (const CommandEntry& row : commandTable)
    if (row.special != NOT_SPECIAL && FindNoCase(text.c_str(), row.name)) return true;
  return false;
}

void AddCommandRow(const char16_t* name) {
  const int row = FindCommandByPrefix(name);
  if (row < 0) return;
  const CommandEntry& entry = commandTable[row];
  std::unique_ptr<MenuItem> item = NewStockItem(KIND_COMMAND, entry.iconId);
  if (!item) return;
  item->label = LoadText(entry.labelId);
  item->handler = entry.handler;
  AddItem(std::move(item));
}

bool AddCommandLine(std::u16string_view line) {
  const int row = FindCommandByPrefix(line.data());
  if (row < 0) return false;
  CheckBrackets(line.data());
  if (FindingsWanted() && commandTable[row].handler == TypeKeys)
    WalkKeySequence(Bracketed(u"#TEXT", std::u16string(line)));
  AddItem(MakeCommandItem(line, row));
  return true;
}

const char16_t* CommandName(std::size_t index) {
  return index < std::size_t(kCommandCount) ? commandTable[index].name : nullptr;
}
