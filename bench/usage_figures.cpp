// The usage file's figures. On the emulated device: the time from a "#DISPLAY #menu(#TOP)" start
// to its popup with a usage file of 10,000 records beside the same with 10, and their ratio
// (the favourites read the whole file before they show). In the fake world: "#TOP" over 10 to
// 10,000 dead records above the live ones, which it removes, with the complexity fitted to the
// counts (linear: the time per dead record stays put).
#include "bench/bench_main.h"
#include "bench/wine_device.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/launcher_reset.h"
#include "launcher/usage/favourites_menu.h"
#include "launcher/usage/usage_window.h"
#include "platform/fake/files.h"
#include "platform/fake/world.h"

namespace {

// ---- "#TOP" on the emulated device ---------------------------------------------------------

// A usage file of `records` live records (all name the rig's taskapp), highest count first.
std::string UsageFile(int records) {
  std::string text;
  for (int i = records; i > 0; --i)
    text += std::to_string(i) + "#CMD #NAME(Program " + std::to_string(i) +
            ") #PATH(\\pelk\\taskapp.exe) #PARAMETERS(title(p" + std::to_string(i) + "))\r\n";
  return text;
}

// Microseconds from the start of the favourites' display run to its popup; negative on failure.
double TopToPopup(const pelk_bench::WineDevice& device, const std::string& usage) {
  {
    std::ofstream out(device.HostPath("pelk/pelkmenu.pkr"), std::ios::binary);
    out << usage;
  }
  const std::string prefix = std::getenv("WINEPREFIX");
  const std::string result = prefix + "/drive_c/pelk/clock.txt";
  std::remove(result.c_str());
  const std::string command = "cd '" + prefix + "/drive_c' && wine 'C:\\pelk\\popup_clock.exe' " +
                              "'C:\\pelk\\clock.txt' 'C:\\pelk\\pelkmenu.exe' '#DISPLAY' " +
                              "'#menu(#TOP)' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return -1;
  std::ifstream in(result);
  double micros = -1;
  in >> micros;
  return micros;
}

void BM_TopFrom10000Against10Records(benchmark::State& state) {
  static pelk_bench::WineDevice device("bench-usage");
  if (!device.up) {
    state.SkipWithError("the emulated device could not be set up (PELK_WIN_BIN?)");
    return;
  }
  const std::string small = UsageFile(10), large = UsageFile(10000);
  TopToPopup(device, small);  // Wine's first start in a fresh prefix is slower
  TopToPopup(device, large);
  const auto medians = pelk_bench::InterleavedMedians(
      state, [&] { return TopToPopup(device, large); }, [&] { return TopToPopup(device, small); });
  if (!medians) return;
  const auto [l, s] = *medians;
  state.counters["records10000_ms"] = l / 1000;
  state.counters["records10_ms"] = s / 1000;
  state.counters["ratio"] = l / s;
}
BENCHMARK(BM_TopFrom10000Against10Records)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// ---- Dead favourites in the fake world -----------------------------------------------------

// "#TOP" over `state.range(0)` dead records (their programs are gone) above ten live ones:
// each build removes every dead record it meets, so the list is made again for each round.
void BM_TopRemovesDeadRecords(benchmark::State& state) {
  fake::Reset();
  ResetLauncherState();
  ResetSettings();
  displaySettings.topCount = 10;
  fake::PutFile(u"\\Windows\\live.exe", "MZ");
  const int dead = int(state.range(0));
  std::vector<UsageRecord> records;
  for (int i = 0; i < dead; ++i)
    records.push_back({u"#CMD #NAME(Gone) #PATH(\\Windows\\gone" + std::u16string(1, char16_t(u'a' + i % 26)) +
                           u".exe)",
                       100000 - i});
  for (int i = 0; i < 10; ++i)
    records.push_back({u"#CMD #NAME(Live) #PATH(\\Windows\\live.exe) #PARAMETERS(" +
                           std::u16string(1, char16_t(u'0' + i)) + u")",
                       10 - i});
  UsageList list;
  usageThreadState.list = &list;
  for (auto _ : state) {
    state.PauseTiming();
    list.records = records;
    list.removed.clear();
    fake::world().log.clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(BuildFavouritesMenu());
  }
  if (list.records.size() != 10) state.SkipWithError("the dead records were not all removed");
  usageThreadState.list = nullptr;
  state.SetComplexityN(dead);
}
BENCHMARK(BM_TopRemovesDeadRecords)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

PELK_BENCHMARK_MAIN()
