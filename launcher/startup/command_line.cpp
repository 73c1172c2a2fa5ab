// Switches of the command line and the texts start-up derives from it.
#include "launcher/startup/command_line.h"

#include "common/registry.h"
#include "common/strings.h"
#include "common/text.h"
#include "launcher/settings/display_settings.h"

const char16_t kStartupKey[] = u"Software\\pelk\\pelkmenu";
const char16_t kStoredCmdLineName[] = u"CmdLine";

namespace {

constexpr std::size_t kIdentityCopy = 260;  // 259 characters and the terminator
constexpr std::size_t kRestartCopy = 520;

void RemoveAll(char16_t* buffer, std::size_t capacity, const char16_t* word) {
  while (ReplaceFirst(buffer, capacity, word, u"")) {
  }
}

}  // namespace

bool SwitchValue(const char16_t* text, const char16_t* name, char16_t* value) {
  value[0] = 0;
  const ValueAfterWord found = FindValueAfterWord(text ? text : u"", name, u'(', u')');
  if (!found.value) return false;
  CopyTruncated(value, kSwitchValue, std::u16string(found.value, found.length).c_str());
  return true;
}

bool ApplyFileSwitches(const char16_t* text) {
  char16_t value[kSwitchValue];
  if (SwitchValue(text, u"#profile", value))
    CopyTruncated(displaySettings.profileName, kSettingsText, value);
  if (SwitchValue(text, u"#config", value)) CopyTruncated(settingsFileName, kSettingsText, value);
  if (!SwitchValue(text, u"#both", value)) return false;
  CopyTruncated(settingsFileName, kSettingsText, value);
  AppendTruncated(settingsFileName, kSettingsText, u".pkc");
  CopyTruncated(mainMenuName, kSettingsText, value);
  AppendTruncated(mainMenuName, kSettingsText, u".pkm");
  return true;
}

void ApplyMenuSwitch(const char16_t* text) {
  char16_t value[kSwitchValue];
  if (SwitchValue(text, u"#menu", value)) CopyTruncated(mainMenuName, kSettingsText, value);
}

std::u16string ReadStoredCommandLine() {
  char16_t buffer[260];
  RegReadString(pl::HKEY_CURRENT_USER, kStartupKey, kStoredCmdLineName, buffer, 260);
  return buffer;
}

std::u16string IdentityCommandLine(const char16_t* commandLine) {
  char16_t copy[kIdentityCopy];
  CopyTruncated(copy, kIdentityCopy, commandLine);
  RemoveAll(copy, kIdentityCopy, u"#STARTUP");
  RemoveAll(copy, kIdentityCopy, u"#RESTART");
  RemoveAll(copy, kIdentityCopy, u" ");
  return copy;
}

std::u16string RestartParameters(const char16_t* commandLine) {
  if (!commandLine || !*commandLine) return u"#RESTART";
  char16_t copy[kRestartCopy];
  CopyTruncated(copy, kRestartCopy, commandLine);
  ReplaceFirst(copy, kRestartCopy, u"#STARTUP", u"#RESTART");
  return copy;
}
