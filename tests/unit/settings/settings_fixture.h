// Shared set-up of the settings tests: a fresh world, the record at its defaults, and the
// settings file written into the program folder of the fake device.
#pragma once
#include <cstring>
#include <string>

#include "../world_test.h"
#include "common/text.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/registry.h"
#include "platform/fake/system.h"

inline constexpr char16_t kProgramFolder[] = u"\\Program Files\\pelk";
inline constexpr char16_t kMainSettings[] = u"\\Program Files\\pelk\\pelkmenu.pkc";

class SettingsTest : public WorldTest {
 protected:
  void SetUp() override { Fresh(); }

  // A fresh world and record, also between the cases of one table.
  static void Fresh() {
    fake::Reset();
    fake::SetModulePath(u"\\Program Files\\pelk\\pelkmenu.exe");
    ResetLauncherState();
  }

  // Writes the default settings file with this text (UTF-8) and reads it.
  static void Load(const std::string& text) {
    WriteDeviceFile(kMainSettings, text);
    LoadSettings(nullptr);
  }

  // Byte image of the record, so that "nothing changed" can be checked as a whole.
  static std::string Image(const DisplaySettings& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
  }

  static std::u16string Text(const char16_t* field) { return field; }
};
