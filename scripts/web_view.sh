#!/usr/bin/env bash
# The device's screen in a browser: x11vnc shares the X display DISPLAY, websockify serves
# noVNC's page and relays its WebSocket to it. Both listen on this machine only (127.0.0.1) and
# share the screen without a password, so that no one else can watch or tap the device; from
# another machine, forward the port (ssh -L PORT:localhost:PORT).
# Sourced:  pelk_web_up STATE_DIR PORT   page at http://localhost:PORT/vnc.html; records ids
#           pelk_web_down STATE_DIR      stops what pelk_web_up started
# PELK_NOVNC (default /usr/share/novnc) is the folder of noVNC's page.

# A TCP port of 127.0.0.1 that nothing listens on now.
pelk_free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Waits up to 10 s until something accepts connections on 127.0.0.1:PORT.
pelk_wait_port() {
  local tries
  for ((tries = 0; tries < 200; tries++)); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

pelk_web_up() {
  local state="$1" port="$2" vnc
  vnc="$(pelk_free_port)" || return 1
  x11vnc -display "$DISPLAY" -localhost -rfbport "$vnc" -shared -forever -nopw -quiet \
    >"$state/x11vnc.log" 2>&1 </dev/null &
  echo $! >"$state/x11vnc.pid"
  pelk_wait_port "$vnc" || { echo "web_view: x11vnc did not start (see $state/x11vnc.log)" >&2; return 1; }
  websockify --web "${PELK_NOVNC:-/usr/share/novnc}" "127.0.0.1:$port" "127.0.0.1:$vnc" \
    >"$state/websockify.log" 2>&1 </dev/null &
  echo $! >"$state/websockify.pid"
  pelk_wait_port "$port" ||
    { echo "web_view: websockify did not listen on $port (see $state/websockify.log)" >&2; return 1; }
}

pelk_web_down() {
  local state="$1" name
  for name in websockify x11vnc; do
    [ -f "$state/$name.pid" ] || continue
    kill "$(cat "$state/$name.pid")" 2>/dev/null
    rm -f "$state/$name.pid"
  done
  return 0
}
