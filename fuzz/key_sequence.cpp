// Fuzz target of the key-sequence walker: any text as a "#KEYWORD" sequence, walked into key
// actions and performed in the fake world. A sequence can never give more actions than it has
// characters, nor clipboard text longer than itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/commands/key_commands.h"
#include "platform/fake/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string sequence;
  for (std::size_t i = 0; i + 1 < size && sequence.size() < 1024; i += 2)
    sequence += char16_t(data[i] | (data[i + 1] << 8));

  fake::world().log.clear();
  const std::vector<KeyAction> actions = WalkKeySequence(sequence);
  if (actions.size() > sequence.size()) std::abort();
  for (const KeyAction& a : actions)
    if (a.text.size() > sequence.size()) std::abort();
  PerformKeyActions(actions);
  return 0;
}
