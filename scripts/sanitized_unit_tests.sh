#!/usr/bin/env bash
# The unit tests once more, in the clang build of the fuzz targets (build/fuzz): AddressSanitizer,
# UndefinedBehaviorSanitizer and leak detection. A test program stops at its first report, and
# the run at the first such program.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DPELK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz --target unit_tests -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/fuzz --output-on-failure --stop-on-failure -j"$jobs"
