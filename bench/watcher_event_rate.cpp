// Window events the watcher handles per second on the emulated device, beside devshell: one
// process opens a burst of windows and closes them at once, and the watcher (no rules, every
// event logged) reports each one created and destroyed. The time runs from the first creation
// line in the watcher's log to the last destruction line, as seen from here (polled every
// millisecond), so it holds the whole road of an event: the window's own creation, the hook in
// its process, the sink, the watcher reading the window's title (a message to a process that
// is busy opening windows) and the log line. Needs the Windows build (PELK_WIN_BIN, default build/win); its own Xvfb screen
// and Wine prefix (state in PELK_BENCH_STATE_EVENTS, default build/bench-events).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "bench/wine_device.h"

namespace {

constexpr int kWindows = 250;

struct Rig : bench::WineDevice {
  bool ready = false;

  Rig() : WineDevice(bench::Env("PELK_BENCH_STATE_EVENTS", bench::kRoot + "/build/bench-events")) {
    if (!up) return;
    std::ofstream(HostPath("pelk/rate_rules.txt")).flush();
    Start("devshell.exe", "");
    ready = Wine("winctl.exe", "wait HHTaskBar '*' 15000") == 0;
    Start("pelksw.exe", "'#install' 'file(C:\\pelk\\rate_rules.txt)' 'log(C:\\pelk\\rate.log)'");
    ready = ready && Wine("winctl.exe", "wait PELKSWATCH_CLASS '*' 15000") == 0;
  }

  int Wine(const std::string& program, const std::string& args) const {
    std::string command = "cd '" + HostPath("") + "' && wine 'C:\\pelk\\" + program + "' " + args +
                          " >/dev/null 2>&1";
    return std::system(command.c_str());
  }
  void Start(const std::string& program, const std::string& args) const {
    Wine(program, args + " &");
  }
};

// Counts the creation and destruction lines the log gains from `offset` on.
struct LogReader {
  std::string path;
  std::streamoff offset = 0;
  std::string partial;
  int created = 0, destroyed = 0;

  void Read() {
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    offset += std::streamoff(chunk.size());
    partial += chunk;
    for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1)) {
      if (partial.compare(0, 8, "Created ") == 0) ++created;
      if (partial.compare(0, 10, "Destroyed ") == 0) ++destroyed;
    }
  }
};

void BM_WatcherEventsPerSecond(benchmark::State& state) {
  static Rig rig;
  if (!rig.ready) {
    state.SkipWithError("the emulated device or the watcher could not be set up (PELK_WIN_BIN?)");
    return;
  }
  LogReader log;
  log.path = rig.HostPath("pelk/rate.log");
  log.Read();
  double events = 0, seconds = 0;
  for (auto _ : state) {
    const int created = log.created, destroyed = log.destroyed;
    rig.Start("taskapp.exe", "'class(RateApp)' 'title(R)' 'count(" + std::to_string(kWindows) +
                                 ")' '#closeatonce'");
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
    Clock::time_point first{};
    while (log.destroyed < destroyed + kWindows && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      log.Read();
      if (first == Clock::time_point{} && log.created > created) first = Clock::now();
    }
    if (log.destroyed < destroyed + kWindows || log.created < created + kWindows) {
      state.SkipWithError("the watcher did not report every window");
      return;
    }
    const double took = std::chrono::duration<double>(Clock::now() - first).count();
    state.SetIterationTime(took);
    events += 2 * kWindows;
    seconds += took;
  }
  state.counters["events_per_s"] = events / seconds;
}

BENCHMARK(BM_WatcherEventsPerSecond)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
