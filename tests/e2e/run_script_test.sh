#!/usr/bin/env bash
# scripts/run as a user runs it, with a configuration of their own that has no task icons panel:
#   --shot succeeds, says that the rules will not run and why, and its picture shows the menu;
#   --rules with the samples (icons panel on) switches the launcher's suspended watcher on;
#   --watch --rules --web prints the checker's findings with the user's file names, runs the
#   rules, serves the browser address that connects at once and an export line that sets what
#   docs/running.md's does; a change of the menu, settings and rules files reaches the device:
#   the next menu runs the changed entry, the hot spot stands where the new settings put it and
#   the new rule runs. "#EXIT" on the command line leaves the resident launcher running.
# Each run has a state folder (prefix, logs) of its own; PELK_DISPLAY_FIRST as for scripts/run.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
run_pid=""
cleanup() {
  if [ -n "$run_pid" ]; then
    kill "$run_pid" 2>/dev/null
    wait "$run_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

until_true() {  # seconds command...: polls the command every 0.2 s until it succeeds
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

config="$work/config"
mkdir -p "$config"
printf '#MENU pelkmenu.pkm\r\n#BGCOLOR 255,255,0\r\n#WINDOW(1,1,8,8)\r\n' >"$config/pelkmenu.pkc"
printf '#SIPON #NAME(Keyboard on)\r\n' >"$config/pelkmenu.pkm"
printf 'Keyboard with notes.\r\n#c[notes] #on[:PELKMENU] #onp[#SIPON]\r\n' >"$config/rules.txt"
unset DISPLAY

# ---- --shot without the icons panel ----
echo "== scripts/run --config DIR --shot FILE (no icons panel)"
shot="$work/shot.png"
out="$(PELK_RUN_STATE="$work/shot-state" timeout 240 "$root/scripts/run" --config "$config" --shot "$shot" 2>&1)"
code=$?
[ "$code" -eq 0 ] || fail "scripts/run --shot ended with $code: $(tail -n 5 <<<"$out")"
grep -qxF "  $config/rules.txt:2: the rules never run: the launcher starts its watcher only with the icons panel on (#ICONSPANEL(1))" <<<"$out" ||
  fail "the checker's finding on the rules is not printed with the user's file: $out"
grep -q '^Rules: NOT running: .*only with the task icons panel on (#ICONSPANEL(1))' <<<"$out" ||
  fail "the rules' state is not said: $out"
# The menu's yellow background below the top bar: at least one entry's worth of pixels.
yellow=0
if [ -f "$shot" ]; then
  yellow="$(convert "$shot" -depth 8 rgb:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == b"\xff\xff\x00"))')"
fi
[ "$yellow" -ge 1000 ] || fail "the shot shows no open menu ($yellow menu-coloured pixels)"

# ---- --rules with the icons panel: the launcher's suspended watcher is switched on ----
echo "== scripts/run --rules --shot FILE (the samples, icons panel on)"
out="$(PELK_RUN_STATE="$work/rules-state" timeout 240 "$root/scripts/run" --rules --shot "$work/samples.png" 2>&1)"
code=$?
[ "$code" -eq 0 ] || fail "scripts/run --rules --shot ended with $code: $(tail -n 5 <<<"$out")"
grep -q '^Rules: on: ' <<<"$out" || fail "the samples' rules are not on: $(grep '^Rules' <<<"$out")"

# ---- --watch --rules --web, with a mistake for the checker ----
echo "== scripts/run --config DIR --watch --rules --web PORT"
printf '#MENU pelkmenu.pkm\r\n#BGCOLOR 255,255,0\r\n#WINDOW(1,1,8,8)\r\n#FONTSIZ 9\r\n' >"$config/pelkmenu.pkc"
printf 'Screen off with notes.\r\n#c[notes] #on[:PELKMENU] #onp[#SCREENOFF]\r\n' >"$config/rules.txt"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
log="$work/watch.log"
PELK_RUN_STATE="$work/watch-state" "$root/scripts/run" --config "$config" --watch --rules \
  --web "$port" >"$log" 2>&1 &
run_pid=$!
if ! until_true 240 grep -q '^Ctrl-C' "$log"; then
  fail "scripts/run --watch did not start: $(tail -n 5 "$log")"
  exit 1
fi
grep -qxF "  $config/pelkmenu.pkc:4: #FONTSIZ: did you mean #FONTSIZE?" "$log" ||
  fail "the checker's finding is not printed with the user's file: $(head -n 20 "$log")"
grep -q '^Rules: on: ' "$log" || fail "--rules does not say the rules run: $(grep '^Rules' "$log")"

# The browser address connects at once, as docs/running.md writes it, and serves noVNC.
address="http://localhost:$port/vnc.html?autoconnect=true"
grep -q "^Browser view: $address " "$log" || fail "no browser address $address: $(grep Browser "$log")"
grep -qF 'vnc.html?autoconnect=true' "$root/docs/running.md" ||
  fail "docs/running.md does not give the address that connects at once"
python3 -c 'import sys, urllib.request; sys.exit("noVNC" not in urllib.request.urlopen(sys.argv[1], timeout=10).read().decode())' \
  "$address" || fail "$address does not serve noVNC's page"

printed="$(sed -n 's/^From another shell: //p' "$log")"
# The export line of docs/running.md sets the variables scripts/run prints, Wine's quiet included.
names() { grep -o '[A-Z_]*=' <<<"$1" | sort | tr -d '\n'; }
page_line="$(grep '^export DISPLAY=' "$root/docs/running.md")"
[ "$(names "$printed")" = "$(names "$page_line")" ] ||
  fail "the page's export line ($page_line) differs from the printed one ($printed)"
grep -q 'WINEDEBUG=-all' <<<"$printed" || fail "the printed export line is not quiet: $printed"
eval "$printed"
device_log="$WINEPREFIX/drive_c/pelk/device.log"
cd "$WINEPREFIX/drive_c"
winctl() { wine 'C:\pelk\winctl.exe' "$@" 2>/dev/null </dev/null | tr -d '\r'; }
rect_of() { winctl info "$1" | head -n 1 | cut -d' ' -f2-5; }  # left top right bottom
tap_middle() { xdotool mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) click 1; }
# Opens the main menu from the hot spot and picks its only entry.
pick_entry() {
  local spot popup
  spot="$(winctl find PelkMenu '*')" || return 1
  tap_middle $(rect_of "$spot")
  popup="$(until_true 15 winctl menu >/dev/null && winctl menu | head -n 1 | cut -d' ' -f2-5)" ||
    return 1
  tap_middle $popup
}
has_line() { grep -qxF "$1" "$device_log" 2>/dev/null; }
notes() {  # title: a window the rules take, ended with the run's prefix
  wine 'C:\pelk\taskapp.exe' 'class(Notes)' "title($1)" >/dev/null 2>&1 </dev/null &
  winctl wait Notes "$1" 15000 >/dev/null
}

pick_entry || fail "the main menu did not open"
until_true 15 has_line "sip show" || fail "the menu's entry did not run: $(cat "$device_log")"
notes "Notes 1" || fail "no Notes window"
until_true 15 has_line "screenoff" || fail "the rule did not run: $(cat "$device_log")"

# One edit of every file: the menu shows the new entry, the settings move the hot spot, the
# watcher runs the new rule and the checker, run again, no longer finds the misspelt keyword.
printf '#SIPOFF #NAME(Keyboard off)\r\n' >"$config/pelkmenu.pkm"
printf '#MENU pelkmenu.pkm\r\n#BGCOLOR 255,255,0\r\n#WINDOW(100,1,8,8)\r\n' >"$config/pelkmenu.pkc"
printf 'Upside down with notes.\r\n#c[notes] #on[:PELKMENU] #onp[#RS180]\r\n' >"$config/rules.txt"
until_true 60 grep -q '^run: the launcher runs again' "$log" ||
  fail "no restart after the change: $(tail -n 5 "$log")"
[ "$(grep -c '^Checker (pelkcheck.exe)' "$log")" -ge 2 ] || fail "the checker did not run again"
[ "$(grep -c '#FONTSIZ: did you mean #FONTSIZE?' "$log")" -eq 1 ] ||
  fail "the checker still finds the mended line: $(grep FONTSIZ "$log")"
read -r left _ <<<"$(rect_of "$(winctl find PelkMenu '*')")"
[ "${left:-0}" -eq 100 ] || fail "the restarted launcher's hot spot is at x=${left:-none}, not 100"
pick_entry || fail "the main menu did not open after the change"
until_true 15 has_line "sip hide" || fail "the changed entry did not run: $(cat "$device_log")"
notes "Notes 2" || fail "no second Notes window"
until_true 15 has_line "rotate 180" || fail "the changed rule did not run: $(cat "$device_log")"

# commands.md: "#EXIT" on the command line ends that start only; the resident runs on.
resident="$(winctl find PelkMenu '*')"
wine 'C:\pelk\pelkmenu.exe' '#EXIT' >/dev/null 2>&1 </dev/null
code=$?
[ "$code" -eq 33 ] || fail "pelkmenu.exe #EXIT ended with $code, not 33"
[ "$(winctl find PelkMenu '*')" = "$resident" ] || fail "pelkmenu.exe #EXIT ended the resident"

[ "$failures" -eq 0 ] && echo "run script: all checks passed"
exit $((failures > 0))
