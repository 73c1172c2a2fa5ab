// The floor the parser benchmarks compare with: the same file read line by line with the
// project's one line reader (pieces of 254 characters, as the parsers read them) and nothing
// done with the lines. Returns the seconds it took.
#pragma once
#include <chrono>
#include <cstddef>

#include "common/text_file.h"

namespace pelk_bench {

inline double BareReadSeconds(const char16_t* path) {
  const auto start = std::chrono::steady_clock::now();
  TextFile file;
  std::size_t characters = 0;
  if (file.Open(path, TextOpen::kReadUpdate)) {
    char16_t piece[255];
    while (file.ReadLine(piece, 255)) characters += piece[0];
  }
  benchmark::DoNotOptimize(characters);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename Load>
inline double TimedSeconds(Load load) {
  const auto start = std::chrono::steady_clock::now();
  load();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace pelk_bench
