#!/usr/bin/env bash
# Configures and builds both ways: build/native (tests) and build/win (programs and rig).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j"$jobs"
# The toolchain file is named on the first configure only: the cache keeps it.
toolchain=()
[ -f build/win/CMakeCache.txt ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
cmake -S . -B build/win -DCMAKE_BUILD_TYPE=Release "${toolchain[@]}" >/dev/null
cmake --build build/win -j"$jobs"
