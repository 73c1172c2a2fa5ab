// Fuzz target of the usage file: any bytes as the file. Every record loaded has a count other
// than 0 and a text that begins with "#" and holds no line end; saving and loading again gives
// the same records (texts without unpaired surrogates, which the file cannot carry).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/launcher_state.h"
#include "launcher/startup/launcher_reset.h"
#include "launcher/usage/usage_list.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

namespace {

constexpr const char16_t* kUsageFile = u"\\program files\\pelk\\pelkmenu.pkr";

bool HasLoneSurrogate(const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = false;
  if (!ready) {
    fake::Reset();
    ResetLauncherState();
    ready = true;
  }
  fake::world().log.clear();
  fake::PutFile(kUsageFile, std::string(reinterpret_cast<const char*>(data), size));

  UsageList list;
  list.filePath = kUsageFile;
  LoadUsage(list);
  bool roundTrips = true;
  for (const UsageRecord& r : list.records) {
    if (r.count == 0 || r.text.empty() || r.text[0] != u'#') std::abort();
    if (r.text.find_first_of(u"\r\n") != std::u16string::npos) std::abort();
    if (HasLoneSurrogate(r.text)) roundTrips = false;
  }
  list.replaceFile = true;  // written as loaded, not merged with the file it came from
  if (!roundTrips || !SaveUsage(list)) return 0;

  UsageList again;
  again.filePath = kUsageFile;
  LoadUsage(again);
  if (again.records.size() != list.records.size()) std::abort();
  for (std::size_t i = 0; i < list.records.size(); ++i)
    if (again.records[i].text != list.records[i].text ||
        again.records[i].count != list.records[i].count)
      std::abort();
  return 0;
}
