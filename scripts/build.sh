#!/usr/bin/env bash
# Configures and builds both ways: build/native (tests) and build/win (programs and rig), and the
# programs and rig once more as 32-bit Windows code, as a device runs them (build/win32).
#   scripts/build.sh        all three
#   scripts/build.sh win    only the 64-bit Windows programs and the rig (what scripts/run needs)
#   scripts/build.sh e2e    what the e2e suite needs first: the 64-bit Windows programs and rig,
#                           the e2e driver and the native checker its results are compared with
# PELK_JOBS (default: the number of processors) bounds the parallel compile jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${PELK_JOBS:-$(nproc)}
what=${1:-all}
native_targets=()
[ "$what" != e2e ] || native_targets=(--target e2e_tests pelkcheck)
if [ "$what" != win ]; then
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/native -j"$jobs" "${native_targets[@]}"
fi
# The toolchain file is named on the first configure only: the cache keeps it.
windows_build() {
  local toolchain=()
  [ -f "$1/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$2")
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release "${toolchain[@]}" >/dev/null
  cmake --build "$1" -j"$jobs"
}
windows_build build/win cmake/mingw-w64-x86_64.cmake
[ "$what" != all ] || windows_build build/win32 cmake/mingw-w64-i686.cmake
