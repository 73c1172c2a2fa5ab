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

namespace {

const std::string kRoot = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/..";

std::string Env(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// A value as the shell reads VALUE in KEY='VALUE': the quotes dropped, '\'' an apostrophe.
std::string Unquoted(const std::string& value) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\'') quoted = !quoted;
    else if (value[i] == '\\' && !quoted && i + 1 < value.size()) out += value[++i];
    else out += value[i];
  }
  return out;
}

struct Device {
  std::string state = Env("PELK_BENCH_STATE", kRoot + "/build/bench-popup");
  bool up = false;

  Device() {
    unsetenv("DISPLAY");
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' up '" + state + "' '" +
                          Env("PELK_WIN_BIN", kRoot + "/build/win") + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return;
    char line[1024];
    while (std::fgets(line, sizeof line, out)) {
      std::string text(line);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      std::size_t eq = text.find('=');
      if (eq != std::string::npos)
        setenv(text.substr(0, eq).c_str(), Unquoted(text.substr(eq + 1)).c_str(), 1);
    }
    up = pclose(out) == 0 && std::getenv("WINEPREFIX");
  }
  ~Device() {
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' down '" + state + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "wine_env down failed\n");
  }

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
