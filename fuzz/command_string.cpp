// Fuzz target of command strings: any text (UTF-8, or 8-bit) is searched for a command name
// (FindCommandInText) and run as a command string (RunCommandString) in the fake world; the
// name found lies where the match says, and a text that names no command runs nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/strings.h"
#include "common/text.h"
#include "launcher/commands/command_table.h"
#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "platform/fake/sync.h"
#include "platform/fake/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fake::Reset(), true);
  (void)ready;
  const std::u16string text =
      fake::Utf16(std::string(reinterpret_cast<const char*>(data), size));
  fake::world().log.clear();
  ResetSettings();
  ResetLauncherState();

  const CommandMatch match = FindCommandInText(text);
  if (match.index >= kCommandCount) std::abort();
  if (match.index >= 0) {
    const char16_t* name = commandTable[match.index].name;
    if (match.position >= text.size() ||
        CompareNoCaseN(text.c_str() + match.position, name, int(StrLen(name))) != 0)
      std::abort();
  }
  const int ran = RunCommandString(text);
  fake::RunThreads();  // a worker the command started (the screen capture's) ends its run here
  if (ran != 0 && ran != 1) std::abort();
  if (match.index < 0 && (ran != 0 || !fake::world().log.empty())) std::abort();
  return 0;
}
