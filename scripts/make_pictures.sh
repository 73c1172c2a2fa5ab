#!/usr/bin/env bash
# The manual's pictures, taken from the emulated device by scripts/run --shot:
#   main-menu.png      the sample configuration at 96 dpi (also the README's screenshot)
#   main-menu-192.png  the same at 192 dpi, as on a VGA device
#   menu-lines.png     the example menu of docs/menus.md (docs/examples/menu-lines)
#   tasks-menu.png     the tasks menu as the main menu (docs/examples/tasks)
# scripts/make_pictures.sh [OUT_DIR]   (default docs/pictures). Each picture must come out as a
# 480 x 640 PNG; the test command makes them in build/ so that a change that breaks them shows.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs/pictures}")"
mkdir -p "$out"
export PELK_RUN_STATE="$PWD/build/pictures-run"
shots=(
  "main-menu.png samples 96"
  "main-menu-192.png samples 192"
  "menu-lines.png docs/examples/menu-lines 96"
  "tasks-menu.png docs/examples/tasks 96"
)
for shot in "${shots[@]}"; do
  read -r file config dpi <<<"$shot"
  rm -f "$out/$file"
  scripts/run --config "$config" --dpi "$dpi" --shot "$out/$file" >"$PELK_RUN_STATE.log" 2>&1 ||
    { echo "make_pictures: $file failed:" >&2; tail -n 20 "$PELK_RUN_STATE.log" >&2; exit 1; }
  size="$(identify -format '%m %wx%h' "$out/$file")"
  [ "$size" = "PNG 480x640" ] || { echo "make_pictures: $file is $size" >&2; exit 1; }
  echo "picture $out/$file"
done
