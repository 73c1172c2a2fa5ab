// The named event that marks a running instance.
#include "launcher/startup/instance.h"

#include "common/crc32.h"
#include "common/format.h"
#include "common/text.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/command_line.h"
#include "platform/sync.h"

namespace {
constexpr pl::DWORD kRestartPollMs = 500;
constexpr pl::DWORD kRestartSettleMs = 600;
}  // namespace

std::uint32_t InstanceIdentity(const char16_t* settingsName, const char16_t* menuName,
                               const char16_t* commandLine) {
  Crc32State crc;
  Crc32Init(crc);
  Crc32UpdateText(crc, settingsName);
  Crc32UpdateText(crc, menuName);
  std::u16string cleaned = IdentityCommandLine(commandLine);
  if (!cleaned.empty()) Crc32UpdateText(crc, cleaned.c_str());
  return crc.reg;
}

std::u16string InstanceEventName(std::uint32_t identity) {
  return FormatString(u"PELKMENU_MUTEX_%X", unsigned(identity));
}

const char16_t* TasksRunMenu() {
  if (displaySettings.closeTasksMode) return u"#CLOSETASKS";
  return displaySettings.tasksMode ? u"#TASKS" : nullptr;
}

bool CheckInstance(const char16_t* commandLine, bool restart, pl::HANDLE* event) {
  *event = nullptr;
  if (const char16_t* menu = TasksRunMenu()) CopyTruncated(mainMenuName, kSettingsText, menu);
  std::u16string name =
      InstanceEventName(InstanceIdentity(settingsFileName, mainMenuName, commandLine));

  while (pl::HANDLE other = pl::OpenEventW(pl::EVENT_ALL_ACCESS, 0, name.c_str())) {
    pl::CloseHandle(other);
    if (!restart) return false;
    pl::Sleep(kRestartPollMs);
  }
  if (restart) pl::Sleep(kRestartSettleMs);

  pl::HANDLE made = pl::CreateEventW(nullptr, 0, 1, name.c_str());
  if (made && pl::GetLastError() == pl::ERROR_ALREADY_EXISTS) {
    pl::CloseHandle(made);
    return false;
  }
  *event = made;
  return true;
}
