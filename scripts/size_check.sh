#!/usr/bin/env bash
# Sizes of the two programs as built (Release, stripped) against their limits; fails when one is
# over. The launcher's size includes the watcher it embeds.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${PELK_WIN_BIN:-build/win}
status=0
while read -r program limit; do
  size=$(stat -c %s "$bin/$program")
  verdict=ok
  [ "$size" -le $((limit * 1024)) ] || { verdict="OVER"; status=1; }
  printf 'size: %-12s %8d bytes (%d KB, limit %d KB) %s\n' "$program" "$size" $(((size + 1023) / 1024)) "$limit" "$verdict"
done <<'LIMITS'
pelkmenu.exe 600
pelksw.exe 150
LIMITS
exit $status
