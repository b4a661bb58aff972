#!/usr/bin/env bash
# The Windows stage of scripts/test.sh: cross-builds Varrow for Windows with its zip, runs the core and
# command-line tests under Wine through CTest, lists the tests that cannot run there with their
# reasons, and opens a generated game with varrow.exe from the zip. Prints the stage's time.
# Usage: scripts/windows/test.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="${1:-$root/build-windows}"
start=$SECONDS

"$root/scripts/windows/build.sh" "$dir"

# The tests run in en_US.UTF-8, and Wine takes the file names' encoding from it. Where the system
# lacks that locale, it is made in the build folder for this stage alone.
if ! locale -a 2>/dev/null | grep -qix 'en_US.utf-\?8'; then
  mkdir -p "$dir/locale"
  [ -d "$dir/locale/en_US.UTF-8" ] || localedef -i en_US -f UTF-8 "$dir/locale/en_US.UTF-8"
  export LOCPATH="$dir/locale"
fi
{ export LC_ALL=en_US.UTF-8; } 2>/dev/null  # bash itself may not find it: only its children need it

# One Wine prefix and one Wine server for the whole stage: a program then starts in about a second.
export VARROW_WINEPREFIX="${VARROW_WINEPREFIX:-$dir/wine}"
export WINEPREFIX="$VARROW_WINEPREFIX" WINEDEBUG=-all
"$root/scripts/windows/wine.sh" cmd /c exit
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine's own services start with the first program and outlive it: started here, they hold no test's
# output open (CTest would wait for it to the end of the stage).
"$root/scripts/windows/wine.sh" cmd /c exit </dev/null >/dev/null 2>&1

rc=0
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" || rc=$?
if [ -s "$dir/tests/tests-not-run.txt" ]; then
  echo "Not run under Wine, and why:"
  sed 's/^/  /' "$dir/tests/tests-not-run.txt"
fi

game="$dir/demo.fm"
"$root/scripts/windows/wine.sh" "$dir/tools/mkgame/varrow-mkgame.exe" "$game" --force >/dev/null
"$root/scripts/windows/window-shot.sh" "$dir/varrow-windows-x64.zip" "$game" || rc=1

echo "Windows stage: $((SECONDS - start)) s"
exit "$rc"
