// The checker's walk over the files of one configuration.
#include "checker/config_check.h"

#include <string>

#include "common/files.h"
#include "common/string_list.h"
#include "common/strings.h"
#include "launcher/commands/command_table.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "watcher/rules.h"

namespace {

std::vector<Finding> found;

// A device path as written without its leading "\": "pelkmenu.pkc" and "\pelkmenu.pkc" are one
// file to the programs, which start with the root as their current folder.
const char16_t* WithoutRoot(const std::u16string& path) {
  return path.c_str() + (!path.empty() && path[0] == u'\\');
}

// A file read twice (an include that names it another way) reports its findings once.
void Collect(const Finding& finding) {
  for (const Finding& f : found)
    if (f.line == finding.line && f.message == finding.message &&
        CompareNoCase(WithoutRoot(f.file), WithoutRoot(finding.file)) == 0)
      return;
  found.push_back(finding);
}

struct MenuWalk {
  std::vector<std::u16string> visited;  // located paths of the menu files read
  std::vector<std::u16string> pending;  // menu names still to read
  std::size_t named = 0;                // the first `named` came from the settings

  bool Seen(const std::u16string& path) const {
    for (const std::u16string& v : visited)
      if (CompareNoCase(v.c_str(), path.c_str()) == 0) return true;
    return false;
  }

  // A menu named by the settings: a special menu or a folder is no file to read.
  // A sub-menu's missing file is reported by the line that names it.
  void Read(const std::u16string& name, bool fromSettings, const char16_t* settingsPath) {
    if (name.empty() || FindSpecialMenu(name) || GetPathKind(name.c_str()) == PATH_FOLDER) return;
    char16_t path[260];
    if (!LocateMenuFile(name.c_str(), path)) {
      CurrentPlace() = {settingsPath, 0};
      if (fromSettings) Report(u"menu file not found: " + name);
      return;
    }
    if (Seen(path)) return;
    visited.push_back(path);
    LoadMenuFile(path);
    for (const std::unique_ptr<MenuItem>& item : menuItems)
      if (item->kind == KIND_SUBMENU) pending.push_back(item->target);
  }
};

}  // namespace

std::vector<Finding> CheckConfiguration(const char16_t* settingsPath, bool deviceFiles) {
  found.clear();
  ResetLauncherState();
  SetFindingSink(Collect);
  SetDeviceFilesChecked(deviceFiles);
  if (GetPathKind(settingsPath) != PATH_FILE) {
    CurrentPlace() = {settingsPath, 0};
    Report(u"settings file not found");
  } else {
    LoadSettings(settingsPath);
    MenuWalk walk;
    const DisplaySettings& cfg = displaySettings;
    walk.pending = {mainMenuName, cfg.holdMenu, cfg.statusMenu, cfg.statusHoldMenu,
                    cfg.closeHoldMenu};
    for (int i = 0; i < cfg.trayCount && i < kTrayEntries; ++i)
      walk.pending.push_back(cfg.trayCommands[i]);
    walk.named = walk.pending.size();
    for (std::size_t next = 0; next < walk.pending.size(); ++next)
      walk.Read(std::u16string(walk.pending[next]), next < walk.named, settingsPath);
    ClearMenuItems();

    char16_t rules[260];
    const std::size_t dir = GetModuleDir(rules, 260);
    AppendTruncated(rules + dir, 260 - dir, u"\\rules.txt");
    StringList list;
    if (GetPathKind(rules) == PATH_FILE) watcher::LoadRules(&list, rules);
    list.Clear();
  }
  SetDeviceFilesChecked(false);
  SetFindingSink(nullptr);
  return found;
}
