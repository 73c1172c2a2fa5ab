// The floor the parser benchmarks compare with: the same file read line by line with the
// project's one line reader (pieces of 254 characters, as the parsers read them) and nothing
// done with the lines.
#pragma once
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "common/text_file.h"

namespace pelk_bench {

template <typename Work>
inline double TimedSeconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double MedianOf(std::vector<double> seconds) {
  if (seconds.empty()) return 0;
  std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
  return seconds[seconds.size() / 2];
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

// The median of 21 bare reads in a row, after `warmUp` (a parse of the file, undone), taken
// apart from the parser's rounds, so that neither finds the caches and the heap as the other
// left them, and neither meets them cold.
template <typename WarmUp>
inline double BareReadFloor(const char16_t* path, WarmUp warmUp) {
  warmUp();
  std::vector<double> seconds;
  for (int round = 0; round < 21; ++round) seconds.push_back(BareReadSeconds(path));
  return MedianOf(std::move(seconds));
}

}  // namespace pelk_bench
