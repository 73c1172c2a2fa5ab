// The 40 built-in commands ("#POWEROFF", "#EXIT", ...): one constant table of names, labels,
// pictures, handlers and usage flags, and the lookups that menu lines and command strings use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "launcher/menu/menu_item.h"
#include "platform/types.h"

// The five special menus ("#TASKS", "#CLOSETASKS", "#TOP", "#VIEWCLOG", "#CONTROLPANEL") are
// command rows that name a menu the popup builds and shows instead of running a handler. What
// each switches on when it is named on the command line:
enum SpecialMenu : std::uint8_t {
  NOT_SPECIAL = 0,
  SPECIAL_TASKS,        // a tasks menu shown once (its own instance)
  SPECIAL_CLOSE_TASKS,  // the same, closing the task picked
  SPECIAL_LIST,         // the main menu shown once, without an instance check
};

struct CommandEntry {
  const char16_t* name;  // upper case, beginning with "#"
  pl::UINT labelId;      // string table id; 0 = the menu line supplies the label
  pl::UINT iconId;       // bitmap id in the image module; 0 = none
  ItemHandler handler;   // null for the special menus, and where no handler is built yet
  pl::DWORD usageFlag;   // 1 = picking it from a menu counts it in the usage list
  SpecialMenu special = NOT_SPECIAL;  // set on the five special-menu rows only
  int (*buildMenu)() = nullptr;       // the special menu's builder: fills menuItems
};

constexpr int kCommandCount = 40;
extern const CommandEntry commandTable[kCommandCount];

// Index of the first row whose name starts the text (case-insensitive), or -1.
int FindCommandByPrefix(const char16_t* text);

struct CommandMatch {
  int index = -1;            // -1: the text names no command
  std::size_t position = 0;  // where the name occurs in the text
};
// The first row, in table order, whose name occurs anywhere in the text (case-insensitive).
CommandMatch FindCommandInText(const std::u16string& text);

// The command item of a menu line whose command row FindCommandByPrefix found; null when the
// line yields no label. The caller adds it to the menu.
std::unique_ptr<MenuItem> MakeCommandItem(std::u16string_view line, int index);

// Runs the command named in text with a temporary item. Returns 1 when a command ran, 0 when
// the text names none or names one of the special menus (which it asks start-up to show).
int RunCommandString(const std::u16string& text);

// The special menu a command item opens when picked (its row's name); null for every other item.
const char16_t* SpecialMenuName(const MenuItem& item);

// The row of the special menu the name is, compared without regard to case; null for any other
// name. Its buildMenu makes the list.
const CommandEntry* FindSpecialMenu(const std::u16string& name);

// A menu line that begins with a command's name: its item, added to menuItems (the findings
// check its brackets and a key sequence first). False when the line names no command.
bool AddCommandLine(std::u16string_view line);
// The name of the row at index; null past the last row.
const char16_t* CommandName(std::size_t index);

// The item of the row named as the tasks menu shows it (the row's label, picture and handler),
// added to menuItems; nothing for a name that is no row.
void AddCommandRow(const char16_t* name);

// True when a special menu's name occurs anywhere in the text (case-insensitive).
bool NamesSpecialMenu(const std::u16string& text);
