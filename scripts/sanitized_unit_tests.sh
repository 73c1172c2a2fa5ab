#!/usr/bin/env bash
# The unit tests once more, built by clang with AddressSanitizer, UndefinedBehaviorSanitizer and
# leak detection: a test program stops at its first report, and the run at the first such program.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build build/sanitize --target unit_tests -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure --stop-on-failure -j"$jobs"
