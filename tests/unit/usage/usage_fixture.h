// Fixture of the usage list tests: a fresh world with default settings, the program in
// "\Program Files\pelk" (so the usage file is "\program files\pelk\pelkmenu.pkr"), and short
// ways to set the shell's recent list and to read the records and the usage file.
#pragma once
#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "launcher/usage/usage_list.h"
#include "launcher/usage/usage_window.h"
#include "platform/fake/files.h"
#include "platform/fake/registry.h"
#include "platform/fake/world.h"
#include "tests/unit/world_test.h"

class UsageTest : public WorldTest {
 protected:
  static constexpr const char16_t* kUsageFile = u"\\program files\\pelk\\pelkmenu.pkr";

  void SetUp() override {
    WorldTest::SetUp();
    ResetLauncherState();
    windowCreatedCode = 6;
    list.filePath = UsageFilePath();
    fake::MakeFolder(u"\\Program Files\\pelk");
  }

  // The shell's recent list, most recent first (values "0", "1", ...; the others removed).
  static void SetRecent(const std::vector<std::u16string>& programs) {
    const char16_t* key = u"SOFTWARE\\Microsoft\\Shell\\TaskSwitch";
    fake::MakeRegistryKey(pl::HKEY_CURRENT_USER, key);
    for (int i = 0; i < 9; ++i) {
      const std::u16string name(1, char16_t(u'0' + i));
      if (i < int(programs.size()))
        fake::SetRegistryString(pl::HKEY_CURRENT_USER, key, name, programs[i]);
      else
        fake::SetRegistryValue(pl::HKEY_CURRENT_USER, key, name, pl::REG_SZ, {});
    }
  }

  // "count:text" of every record in order, joined with "|".
  std::string Records() const {
    std::string out;
    for (const UsageRecord& r : list.records)
      out += (out.empty() ? "" : "|") + std::to_string(r.count) + ":" + fake::Utf8(r.text);
    return out;
  }

  // The count of the record whose text names path ("#PATH(<path>)"), 0 when none.
  int CountOf(const std::u16string& path) const {
    for (const UsageRecord& r : list.records)
      if (r.text.find(u"#PATH(" + path + u")") != std::u16string::npos) return r.count;
    return 0;
  }

  static std::string UsageFileBytes() { return ReadDeviceFile(kUsageFile); }

  UsageList list;
};
