// Fuzz target of the rules reader: any bytes as a rules file are decoded, cut into pieces,
// filtered into rules, and every rule is tried on a window.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text.h"
#include "platform/fake/files.h"
#include "platform/fake/process.h"
#include "platform/fake/window.h"
#include "platform/fake/world.h"
#include "watcher/rules.h"
#include "watcher/utf8_reader.h"

namespace {

pl::HWND g_window = nullptr;

void SetUpWorld() {
  fake::Reset();
  fake::AddProcess(20, u"notes.exe");
  g_window = fake::AddWindow(u"NotesMain", u"Memo", pl::RECT{0, 0, 10, 10}, 20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!g_window) SetUpWorld();
  fake::world().log.clear();

  // Pieces never exceed the buffer, whatever its size.
  const std::size_t capacity = 3 + (size ? data[0] % 64 : 0);
  watcher::ByteStream in{data, data + size};
  char16_t piece[67];
  while (watcher::ReadUtf8Line(&in, piece, capacity))
    if (StrLen(piece) > capacity - 2) std::abort();

  fake::PutFile(u"\\rules.txt", std::string(reinterpret_cast<const char*>(data), size));
  StringList rules;
  int count = watcher::LoadRules(&rules, u"\\rules.txt");
  if (count < 0 || std::uint32_t(count) != rules.count) std::abort();
  watcher::WatchedWindow record;
  for (std::uint32_t i = 0; i < rules.count; ++i) {
    if (StrLen(rules.At(i)) > 1022) std::abort();
    watcher::MatchRule(rules.At(i), g_window, &record);
  }
  rules.Clear();
  return 0;
}
