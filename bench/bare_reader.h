// The floor the parser benchmarks compare with: the same file read line by line with the
// project's one line reader (pieces of 254 characters, as the parsers read them) and nothing
// done with the lines; and the rounds that measure both.
#pragma once
#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "bench/bench_main.h"
#include "common/text_file.h"

namespace pelk_bench {

template <typename Work>
inline double TimedSeconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Freed memory stays with the process and large blocks come from the heap, so that every round
// finds the heap as the one before: glibc otherwise gives memory back and maps large blocks by
// thresholds that move with what was freed, and which rounds pay the page faults of taking it
// again changes with the code around them.
inline void SteadyHeap() {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// The seconds of one bare read of the file.
inline double BareReadSeconds(const char16_t* path) {
  return TimedSeconds([path] {
    TextFile file;
    std::size_t characters = 0;
    if (file.Open(path, TextOpen::kReadUpdate)) {
      char16_t piece[255];
      while (file.ReadLine(piece, 255)) characters += piece[0];
    }
    benchmark::DoNotOptimize(characters);
  });
}

// The rounds of a parser benchmark: `reset` (not timed), one bare read of the file, then `load`,
// which parses it: the floor's read and the parser's own read find the heap and the caches
// alike, as the reset left them. A first round warms both. Reports the floor and the ratio of
// the medians.
template <typename Reset, typename Load>
void MeasureParser(benchmark::State& state, const char16_t* path, Reset reset, Load load) {
  SteadyHeap();
  reset();
  load();
  std::vector<double> reads, loads;
  for (auto _ : state) {
    reset();
    reads.push_back(BareReadSeconds(path));
    loads.push_back(TimedSeconds(load));
    state.SetIterationTime(loads.back());
  }
  const double reading = Median(std::move(reads));
  state.counters["reader_ms"] = reading * 1000;
  state.counters["ratio"] = Median(std::move(loads)) / reading;
}

}  // namespace pelk_bench
