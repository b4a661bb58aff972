#!/usr/bin/env bash
# Builds Varrow and opens a saved game in the window: the one given, or a generated demo game. On a
# machine without a display it says so and prints the command line's summary of the game instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
game="${1:-}"
if [ -z "$game" ]; then
  game="$root/build/demo.fm"
  "$root/build/tools/mkgame/varrow-mkgame" "$game" --force >/dev/null
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/src/gui/app/varrow" "$game"
fi
echo "No display to open the window on: here is the game's summary from varrow-cli instead."
"$root/build/src/cli/varrow-cli" "$game" --info --quiet
echo
# A click on Scout Rating lists the best-rated players first; the whole list is in build/players.txt.
"$root/build/src/cli/varrow-cli" "$game" --quiet --sort "Scout Rating" --output "$root/build/players.txt"
head -n 25 "$root/build/players.txt"
