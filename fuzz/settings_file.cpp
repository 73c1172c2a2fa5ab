// Fuzz target of the settings file: the input is a profile name, the main settings file and two
// files it may include, separated by "\x01" bytes; LoadSettings reads them in the program
// folder. Every text field must stay terminated within its capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/text.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

namespace {

constexpr char16_t kFolder[] = u"\\Program Files\\pelk\\";
constexpr const char16_t* kFiles[] = {u"pelkmenu.pkc", u"a.pkc", u"b.pkc"};

template <std::size_t N>
void CheckTerminated(const char16_t (&field)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (!field[i]) return;
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fake::Reset(), true);
  (void)ready;
  fake::world().log.clear();
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 1 && parts.size() < 4) parts.emplace_back();
    else parts.back() += char(data[i]);
  }
  parts.resize(4);
  ResetSettings();
  std::u16string profile = fake::Utf16(parts[0]).substr(0, kSettingsText - 1);
  profile.copy(displaySettings.profileName, profile.size());
  displaySettings.profileName[profile.size()] = 0;
  for (int f = 0; f < 3; ++f)
    fake::PutFile((std::u16string(kFolder) + kFiles[f]).c_str(), parts[std::size_t(f) + 1]);

  LoadSettings(nullptr);

  const DisplaySettings& s = displaySettings;
  CheckTerminated(mainMenuName);
  CheckTerminated(s.fontName);
  CheckTerminated(s.bitmapsName);
  CheckTerminated(s.profileName);
  CheckTerminated(s.statusMenu);
  CheckTerminated(s.statusHoldMenu);
  CheckTerminated(s.holdMenu);
  CheckTerminated(s.dateFormat);
  CheckTerminated(s.timeFormat);
  CheckTerminated(s.notifySound);
  CheckTerminated(s.screenShotPath);
  CheckTerminated(s.windowBitmap);
  CheckTerminated(s.closeSkin);
  CheckTerminated(s.closeHoldMenu);
  CheckTerminated(s.backgroundImage);
  CheckTerminated(s.statusTemplate);
  for (int t = 0; t < kTrayEntries; ++t) {
    CheckTerminated(s.trayCommands[t]);
    CheckTerminated(s.trayIcons[t]);
  }
  return 0;
}
