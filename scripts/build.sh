#!/usr/bin/env bash
# Configures and builds both ways: build/native (tests) and build/win (programs and rig).
#   scripts/build.sh        both
#   scripts/build.sh win    only the Windows programs and the rig (what scripts/run needs)
# PELK_JOBS (default: the number of processors) bounds the parallel compile jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${PELK_JOBS:-$(nproc)}
if [ "${1:-}" != win ]; then
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/native -j"$jobs"
fi
# The toolchain file is named on the first configure only: the cache keeps it.
toolchain=()
[ -f build/win/CMakeCache.txt ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
cmake -S . -B build/win -DCMAKE_BUILD_TYPE=Release "${toolchain[@]}" >/dev/null
cmake --build build/win -j"$jobs"
