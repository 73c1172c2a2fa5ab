// The floor the parser benchmarks compare with: a minimal reader (the file's bytes through the
// same file calls, UTF-8 decoded to UTF-16, split at line feeds, each line touched once), built
// here with the same options as the parsers; beside it the project's own line reader on the
// same file. Each side is timed in interleaved rounds and, when valgrind is installed, counted
// in instructions under callgrind (repeatable where times are not).
#pragma once
#include <malloc.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "common/text_file.h"
#include "platform/files.h"
#include "platform/sync.h"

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

// The minimal reader: no encoding detection, no validation beyond staying inside the bytes,
// lines as pointer and length into the decoded text.
inline std::size_t MinimalRead(const char16_t* path) {
  pl::HANDLE file = pl::CreateFileW(path, pl::GENERIC_READ, pl::FILE_SHARE_READ, nullptr,
                                    pl::OPEN_EXISTING, pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return 0;
  std::string bytes;
  char chunk[16384];
  pl::DWORD got = 0;
  while (pl::ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
  pl::CloseHandle(file);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::u16string text(n, u'\0');
  char16_t* out = text.data();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      *out++ = b;
    } else if (b < 0xE0 && i + 1 < n) {
      *out++ = char16_t(((b & 0x1F) << 6) | (p[++i] & 0x3F));
    } else if (b < 0xF0 && i + 2 < n) {
      *out++ = char16_t(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F));
      i += 2;
    } else if (i + 3 < n) {
      const char32_t c = (char32_t(b & 0x07) << 18) | ((p[i + 1] & 0x3F) << 12) |
                         ((p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
      *out++ = char16_t(0xD7C0 + (c >> 10));
      *out++ = char16_t(0xDC00 + (c & 0x3FF));
      i += 3;
    }
  }
  const char16_t* const end = out;
  std::size_t touched = 0;
  for (const char16_t* line = text.data(); line < end;) {
    const char16_t* feed = line;
    while (feed < end && *feed != u'\n') ++feed;
    touched += *line + std::size_t(feed - line);
    line = feed + 1;
  }
  return touched;
}

// The project's line reader as the parsers use it: pieces of 254 characters, nothing done.
inline std::size_t ProjectRead(const char16_t* path) {
  TextFile file;
  std::size_t characters = 0;
  if (file.Open(path, TextOpen::kReadUpdate)) {
    char16_t* piece;
    while (file.NextPiece(piece, kReadPiece)) characters += piece[0];
  }
  return characters;
}

// The three sides of a parser benchmark, in the order they are measured.
enum Side { kFloor, kReader, kParser, kSides };
inline const char* const kSideNames[kSides] = {"floor", "reader", "parser"};

// The instructions of one run of `side`, counted by callgrind in a run of this benchmark alone
// (PELK_BENCH_COUNT names the side; see MeasureParser); 0 when valgrind is not there.
inline double CountedInstructions(const std::string& benchmark, Side side) {
  const std::string out = "/tmp/pelk-bench-" + std::to_string(::getpid()) + ".callgrind";
  const std::string command = "PELK_BENCH_COUNT=" + std::string(kSideNames[side]) +
                              " valgrind --tool=callgrind --collect-atstart=no"
                              " --callgrind-out-file=" + out +
                              " /proc/" + std::to_string(::getpid()) +
                              "/exe --benchmark_filter='^" + benchmark + "' >/dev/null 2>&1";
  double total = 0;
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("totals:", 0) == 0) total = std::atof(line.c_str() + 7);
  }
  std::remove(out.c_str());
  return total;
}

// The rounds of a parser benchmark named `benchmark`: `reset` (not timed), then the minimal
// reader, the project's reader and `load` (the parse) on the file at `path`, so that all three
// find the heap and the caches alike, as the reset left them. A first round warms them. Reports
// each side's median time and instructions, and the parser's ratios to the floor.
//
// Under callgrind (PELK_BENCH_COUNT set) it only warms, resets and runs the one side named
// with collection on, then ends the process.
template <typename Reset, typename Load>
void MeasureParser(benchmark::State& state, const std::string& benchmark, const char16_t* path,
                   Reset reset, Load load) {
  SteadyHeap();
  const auto run = [&](Side side) {
    if (side == kFloor) benchmark::DoNotOptimize(MinimalRead(path));
    else if (side == kReader) benchmark::DoNotOptimize(ProjectRead(path));
    else load();
  };
  reset();
  for (int side = 0; side < kSides; ++side) run(Side(side));
  if (const char* counted = std::getenv("PELK_BENCH_COUNT")) {
    for (int side = 0; side < kSides; ++side) {
      if (std::string(counted) != kSideNames[side]) continue;
      reset();
      CALLGRIND_TOGGLE_COLLECT;
      run(Side(side));
      CALLGRIND_TOGGLE_COLLECT;
    }
    std::exit(0);
  }
  // Counted once per benchmark, whatever number of times the library runs it.
  static std::map<std::string, std::vector<double>> instructions;
  std::vector<double>& counts = instructions[benchmark];
  if (counts.empty())
    for (int side = 0; side < kSides; ++side)
      counts.push_back(CountedInstructions(benchmark, Side(side)));
  std::vector<double> times[kSides];
  for (auto _ : state) {
    reset();
    for (int side = 0; side < kSides; ++side)
      times[side].push_back(TimedSeconds([&] { run(Side(side)); }));
    state.SetIterationTime(times[kParser].back());
  }
  double median[kSides];
  for (int side = 0; side < kSides; ++side) median[side] = Median(std::move(times[side]));
  state.counters["floor_ms"] = median[kFloor] * 1000;
  state.counters["reader_ms"] = median[kReader] * 1000;
  state.counters["ratio"] = median[kParser] / median[kFloor];
  if (counts[kFloor] > 0) {
    state.counters["floor_Ir"] = counts[kFloor];
    state.counters["reader_Ir"] = counts[kReader];
    state.counters["parser_Ir"] = counts[kParser];
    state.counters["Ir_ratio"] = counts[kParser] / counts[kFloor];
  }
}

}  // namespace pelk_bench
