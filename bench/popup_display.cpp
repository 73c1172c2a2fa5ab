// Time from a "#DISPLAY" start of pelkmenu to its popup on the screen of the emulated device,
// beside the same measure for a minimal Win32 program that shows a one-item popup (the floor),
// and their ratio. Needs the Windows build (PELK_WIN_BIN, default build/win); sets up its own
// Xvfb screen and Wine prefix through scripts/wine_env.sh (state in PELK_BENCH_STATE, default
// build/bench-popup).
#include "bench/bench_main.h"
#include "bench/wine_device.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Microseconds from the start of the program to its popup on the screen; negative on failure.
double TimeToPopup(const std::string& program) {
  const std::string prefix = std::getenv("WINEPREFIX");
  const std::string result = prefix + "/drive_c/pelk/clock.txt";
  std::remove(result.c_str());
  std::string command = "cd '" + prefix + "/drive_c' && wine 'C:\\pelk\\popup_clock.exe' " +
                        "'C:\\pelk\\clock.txt' " + program + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return -1;
  std::ifstream in(result);
  double micros = -1;
  in >> micros;
  return micros;
}

const char kMenu[] = "'C:\\pelk\\pelkmenu.exe' '#DISPLAY'";
const char kFloor[] = "'C:\\pelk\\popup_floor.exe'";

void BM_DisplayToPopup(benchmark::State& state) {
  static pelk_bench::WineDevice device("bench-popup");
  if (!device.up) {
    state.SkipWithError("the emulated device could not be set up (PELK_WIN_BIN?)");
    return;
  }
  // Wine's first start of a program in a fresh prefix is slower: it is shown on its own (in
  // the first batch), and the runs below are warm.
  static const double firstFloor = TimeToPopup(kFloor);
  static const double firstMenu = TimeToPopup(kMenu);
  const auto medians = pelk_bench::InterleavedMedians(
      state, [] { return TimeToPopup(kMenu); }, [] { return TimeToPopup(kFloor); });
  if (!medians) return;
  const auto [menu, floor] = *medians;
  state.counters["pelkmenu_ms"] = menu / 1000;
  state.counters["floor_ms"] = floor / 1000;
  state.counters["ratio"] = menu / floor;
  state.counters["first_pelkmenu_ms"] = firstMenu / 1000;
  state.counters["first_floor_ms"] = firstFloor / 1000;
}

// Three batches of 15 rounds: the target holds for the median of each, and one batch alone
// can fall on a quiet or a busy moment of a shared machine.
BENCHMARK(BM_DisplayToPopup)
    ->UseManualTime()
    ->Iterations(15)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

PELK_BENCHMARK_MAIN()
