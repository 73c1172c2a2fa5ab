// The configuration checker's walk: a settings file, the files it includes, every menu file it
// reaches (main menu, hold menus, tray menus, the status window's and close button's menus, and
// the sub-menus of each, followed) and the watcher's rules file, all read by the programs' own
// parsers with the findings sink set. Beside the readers' own findings it reports what only the
// whole configuration shows: settings that a later line overrides, windows off the screen,
// rules that cannot run, launcher commands in rules that the launcher does not know.
#pragma once
#include <string>
#include <vector>

#include "common/findings.h"

// `settingsPath` is a device path; the rules file is "rules.txt" in the program folder, as the
// watcher beside the launcher reads it. `deviceFiles`: the device's files are there to see, so
// program and picture files named by device paths are looked up too. Findings in the order
// they were found; a finding's file is a full device path.
std::vector<Finding> CheckConfiguration(const char16_t* settingsPath, bool deviceFiles);

// Of the last check: each setting's effective value and the line that gave it (an empty file:
// the default).
struct ExplainedSetting {
  std::string name;
  const char* keyword;
  std::u16string value;
  FindingPlace from;
};
std::vector<ExplainedSetting> ExplainSettings();

// Of the last check: the first rule of the rules file that takes a window of this class, title
// and program file name, as the watcher tries them.
struct RuleChoice {
  bool found = false;
  FindingPlace place;
  std::u16string matchText, onCommand, onParameters, offCommand, offParameters;
  bool rulesRun = false;  // the launcher starts its watcher in this configuration
};
RuleChoice RuleForWindow(const std::u16string& className, const std::u16string& title,
                         const std::u16string& programName);
