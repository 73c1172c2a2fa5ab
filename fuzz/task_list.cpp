// Fuzz target of the task-list files ("ignoretasks.txt", "notclosetasks.txt"): any bytes as a
// list file. Every entry is a non-empty line of at most 254 characters that is no comment, has
// no line ends and is lower case.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/string_list.h"
#include "common/strings.h"
#include "common/text.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fake::Reset(), true);
  (void)ready;
  fake::world().log.clear();
  fake::PutFile(u"\\ignoretasks.txt", std::string(reinterpret_cast<const char*>(data), size));
  StringList list;
  list.LoadFromFile(u"\\ignoretasks.txt");
  for (std::uint32_t i = 0; i < list.count; ++i) {
    const std::u16string entry = list.At(i);
    if (entry.empty() || entry.size() > 254 || entry[0] == u';' ||
        entry.find_first_of(u"\r\n") != std::u16string::npos)
      std::abort();
    std::u16string lower = entry;
    if (ToLower(&lower[0]), lower != entry) std::abort();
  }
  list.Clear();
  return 0;
}
