#!/usr/bin/env bash
# The browser view answers: on a screen of its own, scripts/web_view.sh serves noVNC's page,
# and a WebSocket opened on it reaches the screen's VNC server (its "RFB 003.00x" greeting).
# Exits 77 (skipped) when x11vnc, websockify or noVNC is not installed (scripts/deps.sh web).
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
for tool in Xvfb x11vnc websockify python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -f "${PELK_NOVNC:-/usr/share/novnc}/vnc.html" ] || { echo "skipped: noVNC is not installed"; exit 77; }

. "$root/scripts/wine_env.sh"
. "$root/scripts/web_view.sh"
state="$(mktemp -d)"
stop() {
  pelk_web_down "$state"
  [ ! -f "$state/xvfb.pid" ] || kill "$(cat "$state/xvfb.pid")" 2>/dev/null
  rm -rf "$state"
}
trap stop EXIT
unset DISPLAY
pelk_start_xvfb "$state" || exit 1
port="$(pelk_free_port)"
pelk_web_up "$state" "$port" || exit 1

python3 - "$port" <<'PY'
import base64, os, socket, sys, urllib.request

port = int(sys.argv[1])
page = urllib.request.urlopen(f"http://127.0.0.1:{port}/vnc.html", timeout=10)
body = page.read().decode("utf-8", "replace")
assert page.status == 200 and "noVNC" in body, f"page: {page.status}, {body[:200]!r}"

key = base64.b64encode(os.urandom(16)).decode()
s = socket.create_connection(("127.0.0.1", port), timeout=10)
s.sendall((f"GET /websockify HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n"
           "Sec-WebSocket-Protocol: binary\r\n\r\n").encode())
data = b""
while b"\r\n\r\n" not in data:
    chunk = s.recv(4096)
    assert chunk, f"no handshake: {data!r}"
    data += chunk
head, rest = data.split(b"\r\n\r\n", 1)
assert b" 101 " in head.split(b"\r\n")[0], f"handshake: {head!r}"
while len(rest) < 2 + 12:  # one unmasked binary frame with the 12-byte greeting
    chunk = s.recv(4096)
    assert chunk, f"no greeting: {rest!r}"
    rest += chunk
assert rest[0] & 0x0F == 2 and rest[2:9] == b"RFB 003", f"greeting: {rest[:20]!r}"
print("web view: page and screen answer")
PY
