// The configuration checker's walk: a settings file, the files it includes, every menu file it
// reaches (main menu, hold menus, tray menus, the status window's and close button's menus, and
// the sub-menus of each, followed) and the watcher's rules file, all read by the programs' own
// parsers with the findings sink set.
#pragma once
#include <vector>

#include "common/findings.h"

// `settingsPath` is a device path; the rules file is "rules.txt" in the program folder, as the
// watcher beside the launcher reads it. `deviceFiles`: the device's files are there to see, so
// program and picture files named by device paths are looked up too. Findings in the order
// they were found.
std::vector<Finding> CheckConfiguration(const char16_t* settingsPath, bool deviceFiles);
