#!/usr/bin/env bash
# The emulated device's Wine environment, shared by scripts/run and the end-to-end tests:
# an Xvfb screen of 480 x 640 (unless DISPLAY is set), a private Wine prefix made afresh,
# the programs and samples/ in its program folder C:\pelk, and a way to stop exactly that.
#
# Sourced:   pelk_env_up STATE_DIR [BIN_DIR]   exports DISPLAY, WINEPREFIX, WINEDEBUG,
#                                              WINEDLLOVERRIDES; installs BIN_DIR's programs
#            pelk_env_down STATE_DIR           stops what pelk_env_up started
# Command:   scripts/wine_env.sh up STATE_DIR [BIN_DIR]   same, then prints the variables
#            scripts/wine_env.sh down STATE_DIR           (KEY='VALUE' lines, ready to
#                                                         source) for a caller
# PELK_DISPLAY_FIRST (default 100) is the first display number tried for Xvfb.
# PELK_CONFIG (default samples/) is the folder of settings, menus, lists and rules installed.

pelk_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Starts an X server (Xvfb unless given, e.g. Xephyr for a window on the user's desktop) with
# ARGS on the first free display from PELK_DISPLAY_FIRST on; records its id, exports DISPLAY.
pelk_start_xvfb() {
  local state="$1" server="${2:-Xvfb}" n pid tries
  local args=("${@:3}")
  [ ${#args[@]} -gt 0 ] || args=(-screen 0 480x640x24)
  for ((n = ${PELK_DISPLAY_FIRST:-100}; n < ${PELK_DISPLAY_FIRST:-100} + 100; n++)); do
    # A display is taken by its lock, its socket, or the lock an X server makes while it starts
    # (left behind when one could not finish, e.g. on a full disk; such a server waits on it).
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.tX$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    "$server" ":$n" "${args[@]}" -nolisten tcp >"$state/xvfb.log" 2>&1 </dev/null &
    pid=$!
    for ((tries = 0; tries < 100; tries++)); do
      kill -0 "$pid" 2>/dev/null || break
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        echo "$pid" >"$state/xvfb.pid"
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.05
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  echo "wine_env: no free display for $server" >&2
  return 1
}

# Copies the programs (and stand-in libraries) of BIN_DIR and the configuration (PELK_CONFIG,
# default samples/) into C:\pelk, and makes the device folders the programs expect. The rules
# go to the Windows folder, beside the watcher that the launcher writes there.
pelk_install() {
  local bin="$1" dest="$WINEPREFIX/drive_c/pelk" windows="$WINEPREFIX/drive_c/windows"
  local config="${PELK_CONFIG:-$pelk_root/samples}"
  mkdir -p "$dest" "$windows/AppButtons"
  cp "$bin"/*.exe "$dest"/ || return 1
  cp "$bin"/*.dll "$dest"/ 2>/dev/null || true
  cp -r "$config"/. "$dest"/
  [ ! -f "$config/rules.txt" ] || cp "$config/rules.txt" "$windows"/
  # The device's control panel program and a stand-in applet in the Windows folder, and the
  # stand-in New-menu handler registered with the shell.
  cp "$bin"/ctlpnl.exe "$bin"/*.cpl "$windows"/ 2>/dev/null || true
  if [ -f "$dest/newdoc.dll" ]; then
    wine regsvr32 /s 'C:\pelk\newdoc.dll' >/dev/null 2>&1 </dev/null || return 1
  fi
  # The shell's help and find programs live in the Windows folder ("#HELP", "#FIND").
  local program
  for program in peghelp shfind; do
    if [ -f "$bin/$program.exe" ]; then cp "$bin/$program.exe" "$windows"/; fi
  done
}

pelk_env_up() {
  local state="$1" bin="${2:-}"
  mkdir -p "$state"
  state="$(cd "$state" && pwd)"
  rm -f "$state/xvfb.pid"
  if [ -z "${DISPLAY:-}" ]; then
    pelk_start_xvfb "$state" || return 1
  fi
  export WINEPREFIX="$state/prefix" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;aygshell,coredll,phone=n,b"
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  # A persistent server for the whole run, started before any Wine process. The first Wine
  # process starts Wine's background services, which inherit its output: keep that away from
  # any caller's pipe.
  wineserver -p >/dev/null 2>&1 </dev/null || { echo "wine_env: wineserver failed" >&2; return 1; }
  wineboot -i >/dev/null 2>&1 </dev/null || { echo "wine_env: wineboot failed" >&2; return 1; }
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  # Without a window manager, managed windows stall on hiding; 96 dpi until a test says else.
  printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
    '[HKEY_CURRENT_USER\Control Panel\Desktop]' '"LogPixels"=dword:00000060' '' \
    >"$WINEPREFIX/drive_c/setup.reg"
  wine reg import 'C:\setup.reg' >/dev/null 2>&1 </dev/null
  if [ -n "$bin" ]; then
    pelk_install "$bin" || { echo "wine_env: no programs in $bin" >&2; return 1; }
  fi
  return 0
}

pelk_env_down() {
  local state="$1" pid
  [ -n "${WINEPREFIX:-}" ] || export WINEPREFIX="$state/prefix"
  # Ends the server of our own prefix and with it every Wine process of that prefix.
  [ -d "$WINEPREFIX" ] && wineserver -k >/dev/null 2>&1
  if [ -f "$state/xvfb.pid" ]; then
    pid="$(cat "$state/xvfb.pid")"
    grep -qE 'Xvfb|Xephyr' "/proc/$pid/cmdline" 2>/dev/null && kill "$pid" 2>/dev/null
    rm -f "$state/xvfb.pid"
  fi
  return 0
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  case "${1:-}" in
    up)
      pelk_env_up "$2" "${3:-}" || exit 1
      # KEY='VALUE' lines, quoted as the shell reads them, so that a caller can source them.
      for v in DISPLAY WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES; do
        q="'\\''"
        echo "$v='${!v//\'/$q}'"
      done
      ;;
    down) pelk_env_down "$2" ;;
    *) echo "usage: $0 up STATE_DIR [BIN_DIR] | down STATE_DIR" >&2; exit 2 ;;
  esac
fi
