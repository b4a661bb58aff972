#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix (made on first use), quietly, with
# no desktop integration: the test runner and the scripts go through it. Usage: wine.sh PROGRAM.exe [ARGS...]
set -euo pipefail
export WINEPREFIX="${VARROW_WINEPREFIX:-${TMPDIR:-/tmp}/varrow-wine-$(id -u)}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"
wine=wine
# The DLLs of a program run from its build folder: the Windows Qt's and MinGW's runtime. A program
# from the zip must find its own (VARROW_WINE_BUILD_DLLS=0).
if [ "${VARROW_WINE_BUILD_DLLS:-1}" = 1 ]; then
  qt="${VARROW_WINDOWS_QT:-${VARROW_CACHE:-$HOME/.cache/varrow}/windows/qt6-win64}"
  dlls=""
  for folder in "$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib; do
    dlls="$dlls;Z:${folder//\//\\}"
  done
  export WINEPATH="${dlls#;}${WINEPATH:+;$WINEPATH}"
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Two runs that start together make the prefix once.
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || { "$wine" wineboot -i >/dev/null 2>&1; wineserver -w; }
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
