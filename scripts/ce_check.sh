#!/usr/bin/env bash
# Check of the device build: every file a Windows Mobile (CE 5.x) build compiles, as 32-bit ARM
# objects against the mingw-w64 headers and our own declarations of the device-only calls
# (platform/win32/ce_api.h), and the backend's once more, as a syntax pass, beside the
# declarations a CE SDK's headers make (tests/ce_sdk). The files are the device build's own list
# (cmake/device_files.cmake), found by folder, so new files are checked without an edit here. No
# device libraries exist here (cmake/wince-arm.cmake is for a real SDK): instead the objects'
# imports and the names looked up at run time are checked against the lists of what the device's
# libraries export (scripts/ce_link_check.py).
set -euo pipefail
cd "$(dirname "$0")/.."

# The mingw-w64 headers and its C++ library headers, taken from the cross compiler's own search
# list; clang supplies its builtin headers for the ARM target.
search=$(echo | x86_64-w64-mingw32-g++-posix -xc++ -E -v - 2>&1 |
  sed -n '/#include <...> search starts here:/,/End of search list./p' | sed -n 's/^ //p')
includes=()
while read -r dir; do
  dir=$(realpath -m "$dir")
  if [[ "$dir" == */include/c++* || -f "$dir/windows.h" ]]; then includes+=(-isystem "$dir"); fi
done <<<"$search"
if [ ${#includes[@]} -eq 0 ]; then
  echo "ce_check: no mingw-w64 headers found" >&2
  exit 1
fi

list=$(cmake -P cmake/device_files.cmake)
mapfile -t files <<<"$list"

# clang's default warnings (a pointer cut to 32 bits and the like) fail the pass; the style
# warnings of -Wall -Wextra are the native build's to report.
flags=(--target=armv7-w64-windows-gnu -std=c++17 -nostdlibinc "${includes[@]}" -I.
  -D_WIN32_WCE=0x502 -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -Werror)
# Objects as the programs are built: for size and without exceptions. Each file's object lies at
# its own path below build/ce.
objects=build/ce
rm -rf "$objects"
for file in "${files[@]}"; do mkdir -p "$objects/$(dirname "$file")"; done
printf '%s\n' "${files[@]}" |
  xargs -P 4 -I{} clang++ "${flags[@]}" -c -Os -fno-exceptions -o "$objects/{}.o" {}

# The backend files once more beside an SDK's declarations of the device calls (its macros and
# records included), which ce_api.h must neither repeat nor collide with.
printf '%s\n' "${files[@]}" | grep '^platform/win32/' |
  xargs -P 4 -n 8 clang++ -isystem tests/ce_sdk/include -fsyntax-only "${flags[@]}"
echo "ce_check: ${#files[@]} device files are clean as 32-bit ARM, the backend also beside an SDK"
python3 scripts/ce_link_check.py "$objects" "${files[@]}"
