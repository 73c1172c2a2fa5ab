#!/usr/bin/env bash
# Sizes of the two programs as built (Release, stripped), 64-bit and 32-bit side by side, against
# their limits; fails when one is over. The launcher's size includes the watcher it embeds.
#   scripts/size_check.sh [64-BIT FOLDER [32-BIT FOLDER]]   (default build/win, build/win32)
set -euo pipefail
cd "$(dirname "$0")/.."
bins=("${1:-build/win}" "${2:-build/win32}")
status=0
printf 'size: %-12s %20s %20s  limit\n' program 64-bit 32-bit
while read -r program limit; do
  line=$(printf 'size: %-12s' "$program")
  verdict=ok
  for bin in "${bins[@]}"; do
    size=$(stat -c %s "$bin/$program")
    [ "$size" -le $((limit * 1024)) ] || { verdict="OVER"; status=1; }
    line+=$(printf ' %8d B (%4d KB)' "$size" $(((size + 1023) / 1024)))
  done
  printf '%s  %d KB %s\n' "$line" "$limit" "$verdict"
done <<'LIMITS'
pelkmenu.exe 640
pelksw.exe 150
LIMITS
exit $status
