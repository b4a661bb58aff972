#!/usr/bin/env bash
# Unpacks varrow-windows-x64.zip into a temporary folder, opens GAME.fm with its varrow.exe under Wine
# on a virtual X server, waits until the main window names the loaded game, and saves a picture of the
# window as OUT.png (or only checks, without OUT). Fails when the window never shows or the program ends.
# Usage: scripts/windows/window-shot.sh ZIP GAME.fm [OUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
zip="$(realpath "$1")"
game="$(realpath "$2")"
out="${3:+$(realpath -m "$3")}"
if [ -z "${VARROW_IN_XVFB:-}" ]; then
  VARROW_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
VARROW_WINE_BUILD_DLLS=0 "$root/scripts/windows/wine.sh" "$work/varrow-windows-x64/varrow.exe" "$game" &
pid=$!
# The caption names the game once it is loaded: "demo — Varrow 3.22".
loaded="^$(basename "$game" .fm) — Varrow [0-9.]+\$"
window=""
for _ in $(seq 180); do
  kill -0 "$pid" 2>/dev/null || { echo "varrow.exe ended before it showed $(basename "$game")" >&2; exit 1; }
  window="$(xdotool search --onlyvisible --name "$loaded" 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 1
done
[ -n "$window" ] || { echo "no Varrow window with $(basename "$game") loaded after 180 s" >&2; exit 1; }
xdotool windowsize "$window" 1100 640 windowmove "$window" 0 0
sleep 2
if [ -n "$out" ]; then
  import -window "$window" "$out"
  echo "$out"
fi
echo "varrow.exe showed its main window with $(basename "$game")"
