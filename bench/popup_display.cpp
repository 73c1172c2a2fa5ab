// Time from a "#DISPLAY" start of pelkmenu to its popup on the screen of the emulated device,
// beside the same measure for a minimal Win32 program that shows a one-item popup (the floor),
// and their ratio. Needs the Windows build (PELK_WIN_BIN, default build/win); sets up its own
// Xvfb screen and Wine prefix through scripts/wine_env.sh (state in PELK_BENCH_STATE, default
// build/bench-popup).
#include "bench/bench_main.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/wine_device.h"

namespace {

struct Device : bench::WineDevice {
  Device() : WineDevice(bench::Env("PELK_BENCH_STATE", bench::kRoot + "/build/bench-popup")) {}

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
};

void BM_DisplayToPopup(benchmark::State& state) {
  static Device device;
  if (!device.up) {
    state.SkipWithError("the emulated device could not be set up (PELK_WIN_BIN?)");
    return;
  }
  // Wine's first start of a program is slower: warm both up once.
  device.TimeToPopup("'C:\\pelk\\popup_floor.exe'");
  device.TimeToPopup("'C:\\pelk\\pelkmenu.exe' '#DISPLAY'");
  double menuTotal = 0, floorTotal = 0;
  for (auto _ : state) {
    double menu = device.TimeToPopup("'C:\\pelk\\pelkmenu.exe' '#DISPLAY'");
    double floor = device.TimeToPopup("'C:\\pelk\\popup_floor.exe'");
    if (menu < 0 || floor <= 0) {
      state.SkipWithError("no popup appeared");
      return;
    }
    state.SetIterationTime(menu / 1e6);
    menuTotal += menu;
    floorTotal += floor;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pelkmenu_ms"] = menuTotal / n / 1000;
  state.counters["floor_ms"] = floorTotal / n / 1000;
  state.counters["ratio"] = menuTotal / floorTotal;
}

BENCHMARK(BM_DisplayToPopup)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

PELK_BENCHMARK_MAIN()
