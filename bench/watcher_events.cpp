// Cost of one window's creation and destruction in the watcher: 100 rules against a system of
// 100 processes (the match is the last rule), compared with a single rule.
#include "bench/bench_main.h"

#include <string>

#include "platform/shell_classes.h"
#include "common/text.h"
#include "platform/fake/files.h"
#include "platform/fake/process.h"
#include "platform/fake/window.h"
#include "platform/fake/world.h"
#include "watcher/startup.h"
#include "watcher/watcher.h"

namespace {

// The two arguments are the number of rules and the number of processes. Everything up to the loop
// is untimed setup.
void CreateAndDestroy(benchmark::State& state) {
  const int ruleCount = int(state.range(0)), processCount = int(state.range(1));
  fake::Reset();
  fake::AddWindow(kTopBarClass, u"", pl::RECT{0, 0, 480, 52}, 1);
  // Process ids run from 100 up, so 100 processes get ids 100 to 199.
  for (int i = 0; i < processCount; ++i)
    fake::AddProcess(pl::DWORD(100 + i), u"program" + fake::Utf16(std::to_string(i)) + u".exe");
  std::string rules;
  // Writes ruleCount - 1 rules ahead of the target rule, and none at all when ruleCount is 1.
  for (int i = 1; i < ruleCount; ++i) rules += "#c[nomatch" + std::to_string(i) + "] #on[x.exe]\n";
  rules += "#c[target] #on[on.exe] #off[off.exe]\n";
  fake::PutFile(u"\\rules.txt", rules);

  watcher::Watcher w;
  CopyTruncated(w.rulesPath, 260, u"\\rules.txt");
  if (!watcher::StartWatching(&w)) {
    state.SkipWithError("watcher did not start");
    return;
  }
  // The owner is the process added last: id 199 with 100 processes, id 100 with one.
  pl::HWND window = fake::AddWindow(u"TargetClass", u"Target window", pl::RECT{0, 0, 10, 10},
                                    pl::DWORD(100 + processCount - 1));
  for (auto _ : state) {
    w.OnEvent(w.codes.created, window);
    w.OnEvent(w.codes.destroyed, window);
    // Emptied in each round so that the log does not grow with the number of iterations; this
    // clearing is part of the measured time.
    fake::world().log.clear();
  }
  watcher::StopWatching(&w);
}

}  // namespace

// The second case differs from the first only in the rules, the third from the second only in the
// processes.
BENCHMARK(CreateAndDestroy)->Args({100, 100})->Args({1, 100})->Args({1, 1});

PELK_BENCHMARK_MAIN()
