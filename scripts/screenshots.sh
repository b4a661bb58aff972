#!/usr/bin/env bash
# Makes the README's screenshots again: builds Varrow, writes the demo game and runs every screenshot
# program on the offscreen platform; with VARROW_WINDOWS=1 also the Windows shot, varrow.exe from the
# zip under Wine. Usage: scripts/screenshots.sh [OUTPUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
game="$root/build/demo.fm"
"$root/build/tools/mkgame/varrow-mkgame" "$game" --force >/dev/null
mkdir -p "$out"
for program in "$root"/build/tools/screenshots/varrow-shots-*; do
  QT_QPA_PLATFORM=offscreen "$program" "$out" "$game"
done
if [ "${VARROW_WINDOWS:-0}" = "1" ]; then
  "$root/scripts/windows/build.sh" "$root/build-windows"
  "$root/scripts/windows/window-shot.sh" "$root/build-windows/varrow-windows-x64.zip" "$game" "$out/windows.png"
fi
ls "$out"
