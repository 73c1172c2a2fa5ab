// Fuzz target of the command-line language: the input (UTF-8, or 8-bit) is a command line and,
// after a "\x01" byte, the stored command line in the registry. Start-up's switches are applied
// from both, and the identity and restart texts are derived; every result keeps its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/strings.h"
#include "common/text.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/command_line.h"
#include "platform/fake/registry.h"
#include "platform/fake/world.h"
#include "platform/types.h"

namespace {

void CheckLength(const char16_t* text, std::size_t capacity) {
  if (StrLen(text) >= capacity) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fake::Reset(), true);
  (void)ready;
  fake::world().log.clear();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\x01');
  const std::u16string commandLine = fake::Utf16(bytes.substr(0, split));
  const std::u16string storedValue =
      split == std::string::npos ? std::u16string() : fake::Utf16(bytes.substr(split + 1));
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, kStartupKey, kStoredCmdLineName, storedValue);

  ResetSettings();
  const std::u16string stored = ReadStoredCommandLine();
  if (stored.size() > 259 || storedValue.compare(0, stored.size(), stored) != 0) std::abort();
  const bool both = ApplyFileSwitches(stored.c_str());
  if (!(ApplyFileSwitches(commandLine.c_str()) || both)) {
    ApplyMenuSwitch(stored.c_str());
    ApplyMenuSwitch(commandLine.c_str());
  }
  CheckLength(settingsFileName, kSettingsText);
  CheckLength(mainMenuName, kSettingsText);
  CheckLength(displaySettings.profileName, kSettingsText);

  char16_t value[kSwitchValue];
  if (SwitchValue(commandLine.c_str(), u"#config", value)) CheckLength(value, kSwitchValue);
  else if (value[0]) std::abort();

  const std::u16string identity = IdentityCommandLine(commandLine.c_str());
  if (identity.size() > 259 || identity.find(u' ') != std::u16string::npos) std::abort();
  const std::u16string restart = RestartParameters(commandLine.c_str());
  if (restart.size() > 519 || restart.empty()) std::abort();
  if (FindNoCase(commandLine.substr(0, 519).c_str(), u"#STARTUP") &&
      !FindNoCase(restart.c_str(), u"#RESTART"))
    std::abort();
  return 0;
}
