// The checker's walk over the files of one configuration.
#include "checker/config_check.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "checker/setting_fields.h"
#include "common/files.h"
#include "common/format.h"
#include "common/string_list.h"
#include "common/strings.h"
#include "common/text.h"
#include "common/watcher_variants.h"
#include "launcher/commands/command_table.h"
#include "launcher/indicators/icons_layout.h"
#include "launcher/indicators/status_layout.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "launcher/startup/launcher_reset.h"
#include "watcher/rules.h"

namespace {

std::vector<Finding> found;
std::unordered_set<std::u16string> foundKeys;

// A file as one full path: a bare name that the readers found as it is lies in the device's
// root, which is the root of the program folder's drive when it has one.
std::u16string FullPath(const std::u16string& file) {
  if (file.empty() || file[0] == u'\\' || (file.size() > 1 && file[1] == u':')) return file;
  char16_t folder[260];
  GetModuleDir(folder, 260);
  const bool drive = folder[0] && folder[1] == u':';
  return (drive ? std::u16string(folder, 2) : u"") + u"\\" + file;
}

std::u16string Lowered(std::u16string text) {
  for (char16_t& c : text) c = LowerChar(c);
  return text;
}

// A file read twice (an include that names it another way) reports its findings once.
void Collect(const Finding& finding) {
  Finding full = finding;
  full.file = FullPath(finding.file);
  const std::u16string key =
      Lowered(full.file) + u'\n' + FormatString(u"%d", full.line) + u'\n' + full.message;
  if (foundKeys.insert(key).second) found.push_back(std::move(full));
}

// --- Settings: which line gave each value ---------------------------------------------------

struct Origin {
  FindingPlace place;  // file empty: the default
  long order = 0;      // lines applied before it
};

SettingsState lastState;
std::vector<Origin> origins;
long linesApplied = 0;

bool SameValue(const SettingsState& a, const SettingsState& b, const SettingField& field) {
  const auto* x = reinterpret_cast<const unsigned char*>(&a) + field.offset;
  const auto* y = reinterpret_cast<const unsigned char*>(&b) + field.offset;
  switch (field.kind) {
    case FieldKind::kText:
    case FieldKind::kPicture:
      return FieldValue(a, field) == FieldValue(b, field);
    case FieldKind::kLetter:
      return std::memcmp(x, y, sizeof(char16_t)) == 0;
    case FieldKind::kByte:
      return *x == *y;
    default:
      return std::memcmp(x, y, sizeof(std::int32_t)) == 0;
  }
}

// The keyword a settings line begins with, up to its first blank or "(".
std::u16string LineKeyword(const std::u16string& line) {
  std::size_t end = 0;
  while (end < line.size() && line[end] != u' ' && line[end] != u'(') ++end;
  return Lowered(line.substr(0, end));
}

std::u16string PlaceName(const FindingPlace& place, const FindingPlace& from) {
  if (CompareNoCase(place.file.c_str(), from.file.c_str()) == 0)
    return FormatString(u"line %d", place.line);
  const std::size_t slash = place.file.rfind(u'\\');
  return place.file.substr(slash == std::u16string::npos ? 0 : slash + 1) +
         FormatString(u":%d", place.line);
}

std::u16string Utf16(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// After each settings line: the values it set take their origin from it, and an earlier line
// whose values it sets again is reported as overridden, once for each pair of lines.
void NoteSettingsLine(std::u16string_view line) {
  const FindingPlace here{FullPath(CurrentPlace().file), CurrentPlace().line};
  const SettingsState now = CurrentSettings();
  const std::u16string keyword = LineKeyword(std::u16string(line));
  const std::vector<SettingField>& fields = SettingFields();
  std::vector<std::pair<FindingPlace, std::u16string>> overridden;
  ++linesApplied;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const SettingField& field = fields[i];
    const bool touched = !SameValue(lastState, now, field) ||
                         (field.sole && keyword == Lowered(Utf16(field.keyword)));
    if (!touched) continue;
    Origin& origin = origins[i];
    const bool sameLine = origin.place.line == here.line &&
                          CompareNoCase(origin.place.file.c_str(), here.file.c_str()) == 0;
    if (!origin.place.file.empty() && !sameLine && !field.adds) {
      bool listed = false;
      for (auto& [place, names] : overridden)
        if (place.line == origin.place.line && place.file == origin.place.file) {
          names += u", " + Utf16(field.name);
          listed = true;
        }
      if (!listed) overridden.push_back({origin.place, Utf16(field.name)});
    }
    origin = {here, linesApplied};
  }
  for (const auto& [place, names] : overridden)
    ReportAt(place, u"overridden by " + PlaceName(here, place) + u" (" + names + u")");
  lastState = now;
}

const Origin& OriginOf(const char* name) {
  const std::vector<SettingField>& fields = SettingFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == name) return origins[i];
  static const Origin none;
  return none;
}

// The latest line among the values that place a window.
FindingPlace LatestOrigin(std::initializer_list<const char*> names) {
  const Origin* latest = nullptr;
  for (const char* name : names) {
    const Origin& origin = OriginOf(name);
    if (!latest || origin.order > latest->order) latest = &origin;
  }
  return latest->place;
}

// --- Windows on the screen -------------------------------------------------------------------

constexpr ScreenMetrics kScreens[] = {{240, 320, 96, 96}, {480, 640, 192, 192}};

void CheckOnScreen(const char16_t* what, const FindingPlace& place,
                   pl::RECT (*rectangle)(const DisplaySettings&, const ScreenMetrics&)) {
  for (const ScreenMetrics& screen : kScreens) {
    const pl::RECT r = rectangle(displaySettings, screen);
    if (r.left >= 0 && r.top >= 0 && r.right <= screen.width && r.bottom <= screen.height) continue;
    ReportAt(place,
             FormatString(u"%s (%d,%d to %d,%d) lies off a %dx%d screen", what, int(r.left),
                          int(r.top), int(r.right), int(r.bottom), screen.width, screen.height));
  }
}

void CheckWindowsOnScreen() {
  const DisplaySettings& s = displaySettings;
  if (s.showInTaskbar && !s.displayMode)
    CheckOnScreen(u"the main window",
                  LatestOrigin({"windowX", "windowY", "windowW", "windowH", "windowFromRight",
                                "windowFromBottom"}),
                  [](const DisplaySettings& d, const ScreenMetrics& m) {
                    return PlaceMainWindow(d, m.width, m.height, m.dpiX, m.dpiY).rect;
                  });
  if (s.statusOn)
    CheckOnScreen(u"the status window",
                  LatestOrigin({"statusX", "statusY", "statusW", "statusH", "statusFromRight",
                                "statusFromBottom"}),
                  [](const DisplaySettings& d, const ScreenMetrics& m) {
                    return PlaceStatusWindow(d, m, pl::SIZE{0, 0});
                  });
  if (s.iconsPanelOn)
    CheckOnScreen(u"the icons panel",
                  LatestOrigin({"iconsPanelX", "iconsPanelY", "iconsPanelW", "iconsPanelH",
                                "iconsPanelFromRight", "iconsPanelFromBottom"}),
                  [](const DisplaySettings& d, const ScreenMetrics& m) {
                    const IconsPanelLayout l = LayOutIconsPanel(d, m);
                    return pl::RECT{l.x, l.y, l.x + l.maxWidth, l.y + l.height};
                  });
}

// --- Menus ------------------------------------------------------------------------------------

struct MenuWalk {
  std::vector<std::u16string> visited;  // located paths of the menu files read
  std::vector<std::u16string> pending;  // sub-menu names still to read

  bool Seen(const std::u16string& path) const {
    for (const std::u16string& v : visited)
      if (CompareNoCase(v.c_str(), path.c_str()) == 0) return true;
    return false;
  }

  // A special menu or a folder is no file to read. A menu named by the settings that is not
  // there is reported at the line that names it; a sub-menu's, by its menu line.
  void Read(const std::u16string& name, const FindingPlace* namedAt) {
    if (name.empty() || FindSpecialMenu(name) || GetPathKind(name.c_str()) == PATH_FOLDER) return;
    char16_t path[260];
    if (!LocateMenuFile(name.c_str(), path)) {
      if (namedAt) ReportAt(*namedAt, u"menu file not found: " + name);
      return;
    }
    if (Seen(path)) return;
    visited.push_back(path);
    LoadMenuFile(path);
    for (const std::unique_ptr<MenuItem>& item : menuItems)
      if (item->kind == KIND_SUBMENU) pending.push_back(item->target);
  }
};

void WalkMenus(const char16_t* settingsPath) {
  const DisplaySettings& cfg = displaySettings;
  struct Named {
    std::u16string name;
    const char* field;
  };
  std::vector<Named> named = {{mainMenuName, "mainMenuName"},
                              {cfg.holdMenu, "holdMenu"},
                              {cfg.statusMenu, "statusMenu"},
                              {cfg.statusHoldMenu, "statusHoldMenu"},
                              {cfg.closeHoldMenu, "closeHoldMenu"}};
  static const char* const kTrayFields[kTrayEntries] = {
      "trayCommands[0]", "trayCommands[1]", "trayCommands[2]", "trayCommands[3]",
      "trayCommands[4]", "trayCommands[5]", "trayCommands[6]", "trayCommands[7]"};
  for (int i = 0; i < cfg.trayCount && i < kTrayEntries; ++i)
    named.push_back({cfg.trayCommands[i], kTrayFields[i]});
  MenuWalk walk;
  for (const Named& menu : named) {
    FindingPlace place = OriginOf(menu.field).place;
    if (place.file.empty()) place = {FullPath(settingsPath), 0};  // the default name
    walk.Read(menu.name, &place);
  }
  for (std::size_t next = 0; next < walk.pending.size(); ++next)
    walk.Read(std::u16string(walk.pending[next]), nullptr);
  ClearMenuItems();
}

// --- Rules ------------------------------------------------------------------------------------

void Extract(const char16_t* rule, const char16_t* key, char16_t* out) {
  watcher::GetBracketed(key, rule, out, 260, u'[', u']');
}

// The match texts of the rules read so far, lowered and grouped by length. A new rule's text is
// looked up piece by piece, for each length an earlier text has: its cost is bounded by its own
// length, whatever the number of earlier rules.
class EarlierRules {
 public:
  struct Rule {
    std::u16string matchText;
    int line;
  };

  // The earliest rule whose match text the lowered text holds, or null.
  const Rule* Taking(const std::u16string& lowered) const {
    const Rule* first = nullptr;
    for (const auto& [length, texts] : byLength_) {
      if (length > lowered.size()) break;
      for (std::size_t at = 0; at + length <= lowered.size(); ++at) {
        const auto it = texts.find(lowered.substr(at, length));
        if (it != texts.end() && (!first || rules_[it->second].line < first->line))
          first = &rules_[it->second];
      }
    }
    return first;
  }

  void Add(const std::u16string& lowered, const char16_t* matchText, int line) {
    if (byLength_[lowered.size()].emplace(lowered, rules_.size()).second)
      rules_.push_back({matchText, line});
  }

 private:
  std::map<std::size_t, std::unordered_map<std::u16string, std::size_t>> byLength_;
  std::vector<Rule> rules_;
};

// A rule with an empty match text never matches; one whose match text holds an earlier rule's
// never runs, since every window it matches the earlier rule takes first.
void CheckRule(const char16_t* rule, EarlierRules& earlier) {
  char16_t text[260];
  Extract(rule, u"#c", text);
  if (!text[0]) {
    Report(u"the rule can never match: its #c[...] is empty");
    return;
  }
  for (const char16_t* key : {u"#on", u"#off"}) {
    char16_t program[260];
    Extract(rule, key, program);
    CheckDevicePath(program);
  }
  const std::u16string lowered = Lowered(text);
  if (const EarlierRules::Rule* before = earlier.Taking(lowered)) {
    Report(u"the rule never runs: the rule on line " + FormatString(u"%d", before->line) +
           u" (#c[" + before->matchText + u"]) takes every window it matches first");
    return;
  }
  earlier.Add(lowered, text, CurrentPlace().line);
}

// What keeps a line that looks like a rule from being read as the rule it was meant to be.
void CheckRuleSyntax(const char16_t* line, bool isRule) {
  static const char16_t* const kParts[] = {u"#c", u"#on", u"#off", u"#onp", u"#offp"};
  bool named = false;
  for (const char16_t* part : kParts) {
    const std::u16string round = std::u16string(part) + u"(";
    if (FindNoCase(line, round.c_str())) {
      Report(u"rules take square brackets: \"" + round + u"...)\" is not read");
      return;
    }
    named = named || FindNoCase(line, (std::u16string(part) + u"[").c_str());
  }
  if (!named) return;
  if (!isRule) {
    Report(FindNoCase(line, u"#c[")
               ? u"the line is no rule: it has a #c[...] but no #on[...] or #off[...]"
               : u"the line is no rule: it has no #c[...]");
    return;
  }
  bool open = false;
  for (const char16_t* p = line; *p; ++p) {
    if (*p == u'[' && open) break;
    if (*p == u'[')
      open = true;
    else if (*p == u']')
      open = false;
  }
  if (open) Report(u"unclosed bracket: a \"[\" has no \"]\"");
}

StringList rules;
std::vector<int> ruleLines;  // the file line of each rule
std::u16string rulesFile;
EarlierRules earlierRules;

void NoteRuleLine(const char16_t* line, bool isRule) {
  CheckRuleSyntax(line, isRule);
  if (!isRule) return;
  ruleLines.push_back(CurrentPlace().line);
  CheckRule(line, earlierRules);
}

bool IsLauncher(const char16_t* command) { return CompareNoCase(command, u":PELKMENU") == 0; }

// The switches of the launcher's command line beside its command names.
const std::u16string kSwitches[] = {u"#menu",    u"#config",  u"#profile", u"#both",
                                    u"#DISPLAY", u"#STARTUP", u"#RESTART", u"#register"};

// Each "#WORD" of a command line for the launcher that is neither a command nor a switch.
void CheckLauncherCommand(const std::u16string& parameters, const FindingPlace& place) {
  static const std::vector<std::u16string> words = [] {
    std::vector<std::u16string> all(std::begin(kSwitches), std::end(kSwitches));
    for (const CommandEntry& row : commandTable) all.push_back(row.name);
    return all;
  }();
  auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  for (std::size_t at = parameters.find(u'#'); at != std::u16string::npos;
       at = parameters.find(u'#', at + 1)) {
    std::size_t end = at + 1;
    while (end < parameters.size() && letter(parameters[end])) ++end;
    const std::u16string word = parameters.substr(at, end - at);
    if (word.size() < 2) continue;
    bool known = false;
    for (const std::u16string& w : words)
      known = known || CompareNoCase(w.c_str(), word.c_str()) == 0;
    if (known) continue;
    const std::u16string nearest = NearestWord(word, words.data(), words.size());
    ReportAt(place, nearest.empty() ? word + u": the launcher knows no such command"
                                    : word + u": did you mean " + nearest + u"?");
  }
}

void CheckRules() {
  char16_t path[260];
  const std::size_t dir = GetModuleDir(path, 260);
  AppendTruncated(path + dir, 260 - dir, u"\\rules.txt");
  rulesFile = FullPath(path);
  if (GetPathKind(path) != PATH_FILE) return;
  watcher::SetRuleLineHook(NoteRuleLine);
  watcher::LoadRules(&rules, path);
  watcher::SetRuleLineHook(nullptr);
  for (std::uint32_t i = 0; i < rules.count; ++i) {
    const FindingPlace place{rulesFile, ruleLines[i]};
    for (const char16_t* key : {u"#on", u"#off"}) {
      char16_t command[260], parameters[260];
      const std::u16string withP = std::u16string(key) + u"p";
      watcher::GetBracketed(key, rules.At(i), command, 260, u'[', u']');
      watcher::GetBracketed(withP.c_str(), rules.At(i), parameters, 260, u'[', u']');
      if (IsLauncher(command)) CheckLauncherCommand(parameters, place);
    }
  }
  if (rules.count > 0 && !displaySettings.iconsPanelOn)
    ReportAt({rulesFile, ruleLines[0]},
             u"the rules never run: the launcher starts its watcher only with the icons panel "
             u"on (#ICONSPANEL(1))");
}

}  // namespace

std::vector<Finding> CheckConfiguration(const char16_t* settingsPath, bool deviceFiles) {
  found.clear();
  foundKeys.clear();
  rules.Clear();
  ruleLines.clear();
  earlierRules = EarlierRules();
  ResetLauncherState();
  lastState = CurrentSettings();
  origins.assign(SettingFields().size(), Origin{});
  linesApplied = 0;
  SetFindingSink(Collect);
  SetDeviceFilesChecked(deviceFiles);
  if (GetPathKind(settingsPath) != PATH_FILE) {
    ReportAt({FullPath(settingsPath), 0}, u"settings file not found");
  } else {
    SetSettingsLineHook(NoteSettingsLine);
    LoadSettings(settingsPath);
    SetSettingsLineHook(nullptr);
    CheckWindowsOnScreen();
    WalkMenus(settingsPath);
    CheckRules();
  }
  SetDeviceFilesChecked(false);
  SetFindingSink(nullptr);
  // By file in the order the files were first named in a finding, and by line in each.
  std::vector<std::u16string> files;
  auto fileOrder = [&files](const std::u16string& file) {
    for (std::size_t i = 0; i < files.size(); ++i)
      if (files[i] == file) return i;
    files.push_back(file);
    return files.size() - 1;
  };
  for (const Finding& f : found) fileOrder(f.file);
  std::stable_sort(found.begin(), found.end(), [&](const Finding& a, const Finding& b) {
    const std::size_t fa = fileOrder(a.file), fb = fileOrder(b.file);
    return fa != fb ? fa < fb : a.line < b.line;
  });
  return found;
}

std::vector<ExplainedSetting> ExplainSettings() {
  std::vector<ExplainedSetting> all;
  const SettingsState state = CurrentSettings();
  const std::vector<SettingField>& fields = SettingFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    all.push_back(
        {fields[i].name, fields[i].keyword, FieldValue(state, fields[i]), origins[i].place});
  return all;
}

RuleChoice RuleForWindow(const std::u16string& className, const std::u16string& title,
                         const std::u16string& programName) {
  RuleChoice choice;
  choice.rulesRun = displaySettings.iconsPanelOn != 0;
  watcher::WatchedWindow record{};
  CopyTruncated(record.className, 100, className.c_str());
  CopyTruncated(record.title, 100, title.c_str());
  CopyTruncated(record.programName, 260, programName.c_str());
  for (std::uint32_t i = 0; i < rules.count; ++i) {
    if (!watcher::MatchFacts(rules.At(i), &record)) continue;
    choice.found = true;
    choice.place = {rulesFile, ruleLines[i]};
    choice.matchText = record.matchText;
    choice.onCommand = record.onCommand;
    choice.onParameters = record.onParameters;
    choice.offCommand = record.offCommand;
    choice.offParameters = record.offParameters;
    break;
  }
  return choice;
}
