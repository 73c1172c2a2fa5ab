// BuildFolderMenu on the real platform: under Wine, a folder of 2,000 files made into a menu
// beside one bare listing of the same folder through the same calls, and their ratio
// (medians of the stopwatch bench/win/folder_clock.cpp). The fake world's own figure is
// BM_BuildFolderMenu in bench/menu_load.cpp.
#include "bench/bench_main.h"
#include "bench/wine_device.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void BM_FolderMenuUnderWine(benchmark::State& state) {
  static pelk_bench::WineDevice device("bench-folder");
  if (!device.up) {
    state.SkipWithError("the emulated device could not be set up (PELK_WIN_BIN?)");
    return;
  }
  const std::string prefix = std::getenv("WINEPREFIX");
  const std::string result = prefix + "/drive_c/pelk/folder.txt";
  double bare = 0, menu = 0;
  for (auto _ : state) {
    std::remove(result.c_str());
    const std::string command = "cd '" + prefix +
                                "/drive_c' && wine 'C:\\pelk\\folder_clock.exe' " +
                                "'C:\\pelk\\folder.txt' >/dev/null 2>&1";
    std::ifstream in;
    if (std::system(command.c_str()) == 0) in.open(result);
    if (!(in >> bare >> menu) || bare <= 0) {
      state.SkipWithError("the stopwatch did not run");
      return;
    }
    state.SetIterationTime(menu / 1e6);
  }
  state.counters["bare_listing_ms"] = bare / 1000;
  state.counters["folder_menu_ms"] = menu / 1000;
  state.counters["ratio"] = menu / bare;
}
BENCHMARK(BM_FolderMenuUnderWine)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

PELK_BENCHMARK_MAIN()
