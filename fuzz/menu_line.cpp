// Fuzz target of the menu model: any text as a menu line (ParseMenuLine) and as an "#info"
// line (MakeInfoItem), over a small device with readings, files and a back stack. An info
// caption must never grow beyond its 259 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/launcher_state.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menu/text_macros.h"
#include "launcher/settings/display_settings.h"
#include "platform/fake/device_status.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

namespace {

bool g_ready = false;

void SetUpWorld() {
  fake::Reset();
  ResetSettings();
  fake::SetMemoryStatus(64u << 20, 10u << 20);
  fake::AddVolume(u"\\", 100, 1000, 300);
  fake::SetBatteryPercent(87);
  fake::PutFile(u"\\Docs\\a.txt", "abc");
  fake::PutFile(u"\\Docs\\sub\\b.exe", "defg");
  fake::PutFile(u"\\Docs\\icon.lnk", "");
  menuBackStack.assign(1, u"main.pkm");
  g_ready = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!g_ready) SetUpWorld();
  std::u16string line;
  for (std::size_t i = 0; i + 1 < size && line.size() < 1024; i += 2)
    line += char16_t(data[i] | (data[i + 1] << 8));

  fake::world().log.clear();
  ClearMenuItems();
  ParseMenuLine(line);
  if (MenuItem* info = MakeInfoItem(line.c_str())) {
    if (info->label.size() > 259) std::abort();
  }
  ClearMenuItems();
  return 0;
}
