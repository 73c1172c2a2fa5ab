// Fuzz target of the task-list files: the input is "ignoretasks.txt" and, after a "\x01" byte,
// "notclosetasks.txt" in the program folder, loaded by LoadTaskLists. Every entry of both lists
// is a non-empty line of at most 254 characters that is no comment, has no line ends and is
// lower case.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/string_list.h"
#include "common/strings.h"
#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_tests.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

namespace {

void CheckEntries(const StringList& list) {
  for (std::uint32_t i = 0; i < list.count; ++i) {
    const std::u16string entry = list.At(i);
    if (entry.empty() || entry.size() > 254 || entry[0] == u';' ||
        entry.find_first_of(u"\r\n") != std::u16string::npos)
      std::abort();
    std::u16string lower = entry;
    if (ToLower(&lower[0]), lower != entry) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fake::Reset(), ResetSettings(), true);
  (void)ready;
  fake::world().log.clear();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\x01');
  fake::PutFile(u"\\Program Files\\pelk\\ignoretasks.txt", bytes.substr(0, split));
  fake::PutFile(u"\\Program Files\\pelk\\notclosetasks.txt",
                split == std::string::npos ? std::string() : bytes.substr(split + 1));
  LoadTaskLists();
  CheckEntries(ignoreTasks);
  CheckEntries(keepOpenTasks);
  return 0;
}
