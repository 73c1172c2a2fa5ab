#!/usr/bin/env bash
# Installs what the build, the tests and the emulated device need, when something is missing
# (valgrind: the parser benchmarks count instructions under callgrind).
#   scripts/deps.sh        the build, the programs and the emulated device
#   scripts/deps.sh web    also the browser view of the device's screen
# The 32-bit programs need Debian's i386 architecture (wine32, and GoogleTest for the unit tests
# built with -m32). Install it before any Wine prefix is made: a prefix made without wine32
# stops loading once it is in.
set -euo pipefail
packages=(cmake make g++ clang llvm googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386 fonts-wine
  g++-multilib libgtest-dev:i386 libbenchmark-dev:i386
  xvfb xdotool imagemagick x11-utils python3 valgrind)
[ "${1:-}" != web ] || packages+=(x11vnc novnc websockify)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update
  apt-get install -y "${missing[@]}"
else
  echo "Missing packages; run as root: dpkg --add-architecture i386 && apt-get update &&" \
    "apt-get install -y ${missing[*]}" >&2
  exit 1
fi
