// Menu files: each line is matched against the keyword table in order; the first keyword that
// begins the line decides what it makes.
#include "launcher/menu/menu_file.h"

#include <iterator>

#include "common/files.h"
#include "common/findings.h"
#include "common/keyword_index.h"
#include "common/registry.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "launcher/menu/folder_menu.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menu/menu_text.h"
#include "launcher/menu/new_menu.h"
#include "launcher/menu/text_macros.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "platform/shell_folders.h"

// Turns menu text into entries of menuItems or changes to displaySettings. LoadMenuFile feeds a
// file piece by piece to ParseLine, and ParseMenuLine sends a single line the same way. ParseLine
// picks a row of kMenuKeywords, whose function reads the bracketed parts and makes the item; a
// line without a row goes to the command hook. The hooks may be unset, so each is tested before it
// is called.
MenuFileHooks menuFileHooks;

namespace {

std::u16string SpecialFolder(int csidl) {
  char16_t path[kMenuText];
  // The final 0 asks for the path without creating a missing folder.
  pl::SHGetSpecialFolderPath(nullptr, path, csidl, 0);
  return path;
}

}  // namespace

void ReplaceSpecialFolders(std::u16string& path) {
  // Both words begin with "#", so a path without one needs no search.
  if (path.find(u'#') == std::u16string::npos) return;
  static constexpr SearchWord kStartMenu(u"#STARTMENU"), kPrograms(u"#PROGRAMS");
  // Tested first because the replacement text is an argument: without the test the shell would be
  // asked for the folder even when the word is absent.
  if (FindNoCase(path.c_str(), u"#STARTMENU"))
    ReplaceEvery(path, kStartMenu, SpecialFolder(pl::CSIDL_STARTMENU));
  if (FindNoCase(path.c_str(), u"#PROGRAMS"))
    ReplaceEvery(path, kPrograms, SpecialFolder(pl::CSIDL_PROGRAMS));
}

namespace {

// The result points into path and is valid only as long as that text. "\Windows\calc.exe" gives
// "calc.exe", and a path ending in a backslash gives an empty part.
std::u16string_view AfterLastBackslash(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'\\');
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

// A label made from a target: its last part, without its extension when hideExtensions is on.
std::u16string LabelFromTarget(std::u16string_view target) {
  return ShownFileName(AfterLastBackslash(target));
}

// The colour after the line's first blank, read as the settings file reads colours.
pl::COLORREF ReadColour(std::u16string_view line) {
  const std::size_t blank = line.find(u' ');
  // Reads on to the terminator that ParseLine wrote behind the line. In "#FGCOLOR 255" the blank
  // is at 8, so reading starts at 9; without a blank it starts at the terminator and finds empty
  // text.
  return ReadSettingsColour(line.data() + (blank == line.npos ? line.size() : blank + 1));
}

// The parts an item line reads; any other "#WORD(" in it is reported.
const std::u16string kItemParts[] = {u"#NAME", u"#PATH", u"#PARAMETERS", u"#ICON"};

// A line that makes no item because it lacks what it needs.
void ReportNamesNothing(std::u16string_view line, const char16_t* needs) {
  // With no blank, find gives npos, and min turns that into the whole line.
  const std::size_t blank = std::min(line.find(u' '), line.size());
  Report(std::u16string(line.substr(0, blank)) + u" names nothing: it needs " + needs +
         u", so it makes no entry");
}

void ProgramLine(std::u16string_view text) {
  std::unique_ptr<MenuItem> item = NewProgramItem();
  if (!item) return;
  // A reference into the item, so the item keeps the full line with "#PELKTOOLS" already replaced,
  // and the parts below are read from that text.
  std::u16string& line = item->commandText;
  line = std::u16string(text);
  static constexpr SearchWord kTools(u"#PELKTOOLS");
  if (ContainsNoCase(line, kTools)) {
    char16_t tools[kMenuText];
    RegReadString(pl::HKEY_CURRENT_USER, u"Software\\pelk\\tools", u"epath", tools, kMenuText);
    ReplaceEvery(line, kTools, tools);
  }
  static constexpr BracketKeys kKeys(u"#NAME", u"#PATH", u"#PARAMETERS", u"#ICON");
  // The outputs have to stand in the order of the keys above: label for #NAME, target for #PATH
  // and so on.
  BracketedAll(kKeys, line, item->label, item->target, item->parameters, item->iconSpec);
  if (FindingsWanted()) CheckLineParts(line.c_str(), kItemParts, std::size(kItemParts));
  // Either part is enough for an entry. With neither, the return drops the item, which was never
  // added to the menu.
  if (item->label.empty() && item->target.empty()) {
    if (FindingsWanted()) ReportNamesNothing(text, u"#NAME(...) or #PATH(...)");
    return;
  }
  if (FindingsWanted()) {
    CheckDevicePath(item->target);
    CheckDevicePath(item->iconSpec);
    CheckDeviceFile(item->target, u"program file");
    CheckIconSpec(item->iconSpec);
  }
  // Filled in only now, since the test above needs to see whether the line itself gave a name.
  if (item->label.empty()) item->label = LabelFromTarget(item->target);
  AddItem(std::move(item));
}

void InfoLine(std::u16string_view line) {
  static const std::u16string kInfoParts[] = {u"#TEXT", u"#SIZEIN", u"#ICON"};
  // CheckLineParts gets a bare pointer, so this relies on the terminator behind the view.
  if (FindingsWanted()) CheckLineParts(line.data(), kInfoParts, std::size(kInfoParts));
  MakeInfoItem(line);
}

// A sub-menu names a special menu, a folder or a menu file.
void CheckSubMenu(const std::u16string& target) {
  char16_t path[kMenuText];
  // One match is enough. The special names are asked first, then folders, then menu files; the
  // located path itself is not used.
  if ((menuFileHooks.isSpecialMenu && menuFileHooks.isSpecialMenu(target)) ||
      GetPathKind(target.c_str()) == PATH_FOLDER ||
      LocateMenuFile(target.c_str(), path))
    return;
  Report(u"sub-menu file not found: " + target);
}

void SubMenuLine(std::u16string_view line) {
  std::unique_ptr<MenuItem> item = NewItem(KIND_SUBMENU);
  if (!item) return;
  static constexpr BracketKeys kKeys(u"#PATH", u"#NAME", u"#PARAMETERS", u"#ICON");
  // #PATH comes first in this key list, so target precedes label here, unlike in ProgramLine.
  BracketedAll(kKeys, line, item->target, item->label, item->parameters, item->iconSpec);
  if (FindingsWanted()) CheckLineParts(line.data(), kItemParts, std::size(kItemParts));
  // A name alone is not enough here, because the target is what the sub-menu opens.
  if (item->target.empty()) {
    if (FindingsWanted()) ReportNamesNothing(line, u"#PATH(...)");
    return;
  }
  if (FindingsWanted()) {
    CheckDevicePath(item->target);
    CheckDevicePath(item->iconSpec);
    CheckSubMenu(item->target);
    CheckIconSpec(item->iconSpec);
  }
  if (item->label.empty()) item->label = LabelFromTarget(item->target);
  SetStockPicture(*item, kIconSubMenu);
  AddItem(std::move(item));
}

void FolderLine(std::u16string_view line) {
  std::unique_ptr<MenuItem> item = NewItem(KIND_FOLDER);
  if (!item) return;
  static constexpr BracketKeys kKeys(u"#PATH", u"#NAME");
  BracketedAll(kKeys, line, item->target, item->label);
  // The count 2 covers #NAME and #PATH, the only parts a folder line reads, so #ICON or
  // #PARAMETERS on it is reported.
  if (FindingsWanted()) CheckLineParts(line.data(), kItemParts, 2);
  if (item->target.empty()) {
    if (FindingsWanted()) ReportNamesNothing(line, u"#PATH(...)");
    return;
  }
  if (FindingsWanted()) CheckDevicePath(item->target);
  // Done before the label is made, so that "#PATH(#PROGRAMS)" without a name is labelled with the
  // real folder's last part and not with the word.
  ReplaceSpecialFolders(item->target);
  // Takes the last part as it stands instead of through LabelFromTarget, as a dot in a folder's
  // name does not start an extension.
  if (item->label.empty()) item->label = std::u16string(AfterLastBackslash(item->target));
  AddFolderItem(std::move(item));
}

void InsertFolderLine(std::u16string_view line) {
  static constexpr BracketKeys kKeys(u"#PATH");
  std::u16string target;
  BracketedAll(kKeys, line, target);
  // Starts at the second part with a count of 1, which leaves #PATH alone as the accepted part.
  if (FindingsWanted()) CheckLineParts(line.data(), kItemParts + 1, 1);
  if (target.empty()) {
    if (FindingsWanted()) ReportNamesNothing(line, u"#PATH(...)");
    return;
  }
  if (FindingsWanted()) CheckDevicePath(target);
  ReplaceSpecialFolders(target);
  // The folder's entries are appended at once, so they stand in the menu where this line stands in
  // the file.
  InsertFolder(target);
}

void InsertTopLine(std::u16string_view) {
  if (menuFileHooks.insertFavourites) menuFileHooks.insertFavourites();
}
void InsertMenuNewLine(std::u16string_view) { InsertNewMenu(); }
void InsertTasks(std::u16string_view) {
  if (menuFileHooks.insertTasks) menuFileHooks.insertTasks();
}

void BackLine(std::u16string_view line) { MakeBackItem(line); }
void SeparatorLine(std::u16string_view) { MakeSeparatorItem(); }
// Labels are made while lines are read, so entries above this line keep the labels they already
// have.
void ShowFileTypes(std::u16string_view) { displaySettings.hideExtensions = 0; }

// One function is made for each colour field named in the table, so the rows can share this body
// and still have the plain signature that apply needs.
template <pl::COLORREF DisplaySettings::*Field>
void ColourLine(std::u16string_view line) {
  displaySettings.*Field = ReadColour(line);
}

// Declared ahead because its body reads kMenuKeywords, which is defined further down.
void ReportUnknownLine(const char16_t* line);

void CommandLine(std::u16string_view line) {
  // The hook's result tells whether it took the line as a command; without a hook no line counts
  // as one.
  const bool command = menuFileHooks.commandLine && menuFileHooks.commandLine(line);
  if (!command && FindingsWanted()) ReportUnknownLine(line.data());
}

// A row's function decides for itself what the line does: it may add one item, several or none, or
// only change a setting.
struct MenuKeyword {
  const char16_t* keyword;
  void (*apply)(std::u16string_view line);  // the prepared line, terminated after its end
};

// In matching order: the first row whose keyword begins the line (without regard to case).
constexpr MenuKeyword kMenuKeywords[] = {
    {u"#CMD ", ProgramLine},
    {u"#info", InfoLine},
    {u"#CFG ", SubMenuLine},
    {u"#FLD ", FolderLine},
    {u"#SPCOLOR ", ColourLine<&DisplaySettings::spColor>},
    {u"#INSERTFLD ", InsertFolderLine},
    {u"#INSERTTOP", InsertTopLine},
    {u"#BACK", BackLine},
    {u"#SEPARATOR", SeparatorLine},
    {u"#INSERTMENUNEW", InsertMenuNewLine},
    {u"#DISPLAYFILETYPE", ShowFileTypes},
    {u"#FGCOLOR ", ColourLine<&DisplaySettings::fgColor>},
    {u"#BGCOLOR ", ColourLine<&DisplaySettings::bgColor>},
    {u"#HTCOLOR ", ColourLine<&DisplaySettings::htColor>},
    {u"#GTCOLOR ", ColourLine<&DisplaySettings::gtColor>},
    {u"#SLCOLOR ", ColourLine<&DisplaySettings::slColor>},
    {u"#IBCOLOR ", ColourLine<&DisplaySettings::ibColor>},
    {u"#INSERTTASKS", InsertTasks},
};

}  // namespace

namespace {

// A "#" line that is no line kind and no command: the nearest of both, when one is near.
void ReportUnknownLine(const char16_t* line) {
  // Built once, at the first report, so the commandName hook has to be set by then; names it
  // offers later are not seen. The hook ends its list by returning null.
  static const std::vector<std::u16string> words = [] {
    std::vector<std::u16string> all;
    for (const MenuKeyword& row : kMenuKeywords) all.push_back(KeywordWord(row.keyword));
    for (std::size_t i = 0; menuFileHooks.commandName && menuFileHooks.commandName(i); ++i)
      all.push_back(menuFileHooks.commandName(i));
    return all;
  }();
  ReportUnknownKeyword(line, words.data(), words.size());
}

// Trailing blanks off a line without its line breaks, in place; then the first keyword row
// that begins the line, or a command name after them.
void ParseLine(char16_t* text, std::size_t length) {
  CheckLeadingBlank(text);
  std::size_t end = length;
  while (end > 0 && text[end - 1] == u' ') --end;
  // Writes into the caller's buffer, which therefore needs room for a terminator at text[length].
  // "#BACK" with two blanks after it has length 7 and is cut to 5; a line of blanks only becomes
  // empty.
  text[end] = 0;
  const std::u16string_view line(text, end);
  // Built on the first call and kept, which is possible because the keyword table never changes.
  static const KeywordIndex index(std::size(kMenuKeywords),
                                  [](std::size_t i) { return kMenuKeywords[i].keyword; });
  const int row = index.Next(text);
  if (row >= 0) {
    CheckBrackets(text);
    kMenuKeywords[row].apply(line);
  } else {
    CommandLine(line);
  }
}

}  // namespace

int ParseMenuLine(const std::u16string& line) {
  // ParseLine cuts the text in place, so it gets a copy and the caller's line stays whole.
  std::u16string copy = line;
  ParseLine(copy.data(), DropLineBreaks(copy.data(), copy.size()));
  // The size of the whole menu, not the number of items this line made.
  return int(menuItems.size());
}

bool LocateMenuFile(const char16_t* name, char16_t (&path)[kMenuText]) {
  // The length is kept for the fit test below, where the 1 is the joining backslash and ">="
  // leaves a place for the terminator. If kMenuText were 260, a folder of 20 characters would
  // allow a name of 238 but not of 239.
  const std::size_t dir = GetModuleDir(path, kMenuText);
  if (!name || !name[0]) {
    AppendTruncated(path, kMenuText, u"\\pelkmenu.pkm");
    // The default file is not checked for existence, so a missing one shows up only when
    // LoadMenuFile opens it.
    return true;
  }
  if (GetPathKind(name) == PATH_FILE) {
    CopyTruncated(path, kMenuText, name);
    return true;
  }
  // A joined path that does not fit is not tried: cut, it could name another file.
  if (dir + 1 + StrLen(name) >= kMenuText) return false;
  path[dir] = 0;
  AppendTruncated(path, kMenuText, u"\\");
  AppendTruncated(path, kMenuText, name);
  return GetPathKind(path) == PATH_FILE;
}

int LoadMenuFile(const char16_t* name) {
  // Emptied before anything can fail, so a menu that cannot be located or opened leaves no items
  // of the previous one.
  ClearMenuItems();
  char16_t path[kMenuText];
  if (!LocateMenuFile(name, path)) return 0;
  CurrentPlace() = {path, 1};
  TextFile file;
  if (!file.Open(path, TextOpen::kReadUpdate)) {
    Report(u"the file cannot be opened");
    return 0;
  }
  CurrentPlace().line = 0;
  bool continues = false;
  char16_t* piece;
  while (const std::size_t length = file.NextPiece(piece, kReadPiece)) {
    // Comes before the next line because DropBreaks and ParseLine change the piece in place, while
    // this call needs it, and its length, as read. The flag continues is carried from one piece to
    // the next.
    NotePiece(piece, length, kReadPiece - 1, continues);
    ParseLine(piece, file.DropBreaks(piece, length));
  }
  return int(menuItems.size());
}
