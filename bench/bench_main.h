// The benchmarks' main: Google Benchmark's run with a console report whose context leaves out
// the installed library's note that the library itself was built without NDEBUG. The
// benchmarks and the code they measure are built optimised; that note only confuses.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace pelk_bench {

// Medians: on a shared machine one run in a few is held up by something else.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class ConsoleReport : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context& context) override {
    name_field_width_ = context.name_field_width;
    printed_header_ = false;
    prev_counters_.clear();
    std::ostream& out = GetErrorStream();
    out << "Running " << Context::executable_name << "\n"
        << "Run on (" << context.cpu_info.num_cpus << " X "
        << context.cpu_info.cycles_per_second / 1e6 << " MHz CPU s)\n";
    if (!context.cpu_info.load_avg.empty()) {
      out << "Load Average:";
      for (double load : context.cpu_info.load_avg) out << " " << load;
      out << "\n";
    }
    return true;
  }
};

}  // namespace pelk_bench

#define PELK_BENCHMARK_MAIN()                                          \
  int main(int argc, char** argv) {                                    \
    benchmark::Initialize(&argc, argv);                                \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;  \
    pelk_bench::ConsoleReport report;                                  \
    benchmark::RunSpecifiedBenchmarks(&report);                        \
    benchmark::Shutdown();                                             \
    return 0;                                                          \
  }
