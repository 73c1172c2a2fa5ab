// The emulated device for the benchmarks that run the Windows build under Wine: an Xvfb screen
// and a Wine prefix of their own through scripts/wine_env.sh, with the programs of PELK_WIN_BIN
// (default build/win) in C:\pelk; state in PELK_BENCH_STATE (default build/<name>).
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_main.h"

namespace pelk_bench {

inline const std::string kRoot =
    std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/..";

inline std::string Env(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// A value as the shell reads VALUE in KEY='VALUE': the quotes dropped, '\'' an apostrophe.
inline std::string Unquoted(const std::string& value) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\'') quoted = !quoted;
    else if (value[i] == '\\' && !quoted && i + 1 < value.size()) out += value[++i];
    else out += value[i];
  }
  return out;
}

class WineDevice {
 public:
  explicit WineDevice(const std::string& name)
      : state_(Env("PELK_BENCH_STATE", kRoot + "/build/" + name)) {
    unsetenv("DISPLAY");
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' up '" + state_ + "' '" +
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
  ~WineDevice() {
    std::string command = "bash '" + kRoot + "/scripts/wine_env.sh' down '" + state_ + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "wine_env down failed\n");
  }
  WineDevice(const WineDevice&) = delete;
  WineDevice& operator=(const WineDevice&) = delete;

  // Host path of C:\<relative> in the prefix (forward slashes).
  std::string HostPath(const std::string& relative) const {
    return std::string(std::getenv("WINEPREFIX")) + "/drive_c/" + relative;
  }

  bool up = false;

 private:
  std::string state_;
};

// Times of two runs to a popup, in microseconds, in rounds of one each: the two take turns at
// going first, so that neither always starts while the other's ended process is still being
// cleared away. The round's time is the first side's. The medians of both sides (on a shared
// machine one start in a few is held up by something else); none, with the benchmark marked as
// failed, once a run shows no popup (a time of 0 or less).
template <class RunA, class RunB>
std::optional<std::pair<double, double>> InterleavedMedians(benchmark::State& state, RunA runA,
                                                            RunB runB) {
  std::vector<double> as, bs;
  bool aFirst = true;
  for (auto _ : state) {
    double a, b;
    if (aFirst) {
      a = runA();
      b = runB();
    } else {
      b = runB();
      a = runA();
    }
    aFirst = !aFirst;
    if (a <= 0 || b <= 0) {
      state.SkipWithError("no popup appeared");
      return std::nullopt;
    }
    state.SetIterationTime(a / 1e6);
    as.push_back(a);
    bs.push_back(b);
  }
  return std::make_pair(Median(as), Median(bs));
}

}  // namespace pelk_bench
