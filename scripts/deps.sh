#!/usr/bin/env bash
# Installs what the build, the tests and the emulated device need, when something is missing
# (valgrind: the parser benchmarks count instructions under callgrind).
#   scripts/deps.sh        the build, the programs and the emulated device
#   scripts/deps.sh web    also the browser view of the device's screen
set -euo pipefail
packages=(cmake make g++ clang googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine xvfb xdotool imagemagick x11-utils python3
  valgrind)
[ "${1:-}" != web ] || packages+=(x11vnc novnc websockify)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${missing[@]}"
else
  echo "Missing packages; run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
