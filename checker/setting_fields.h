// Every value the settings file can set, by name, with the keyword that sets it: what the checker
// compares after each settings line (which values did it change?) and what --explain prints.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "launcher/settings/display_settings.h"

// The settings record with the main menu's name, which lives beside it.
struct SettingsState {
  DisplaySettings display;
  char16_t mainMenu[kSettingsText];
};

// The present state: displaySettings and mainMenuName.
SettingsState CurrentSettings();

enum class FieldKind { kNumber, kColour, kLetter, kByte, kText, kPicture };

struct SettingField {
  std::string name;     // as the record names it ("trayCommands[2]" for an entry)
  const char* keyword;  // the settings keyword that sets it
  std::size_t offset;   // in SettingsState
  FieldKind kind;
  bool adds = false;  // counts lines that add (tray entries): changing it overrides nothing
  bool sole = false;  // its keyword sets no other value, so a line of it sets this one always
};

const std::vector<SettingField>& SettingFields();

// The value as a settings line would write it ("255,255,255", "12", "Tahoma").
std::u16string FieldValue(const SettingsState& state, const SettingField& field);
