#!/usr/bin/env bash
# Cross-builds varrow.exe, varrow-cli.exe and the tests for 64-bit Windows (the "windows" preset),
# then packs varrow-windows-x64.zip in the build folder.
# The Windows Qt comes from the cache (VARROW_CACHE, default ~/.cache/varrow), else from the packed Qt
# beside the clone (../shared/windows/qt6-win64-6.4.2-mingw.tar.xz), else it is built from Debian's
# source by build-qt.sh (about 31 minutes on 2 cores).
# Usage: scripts/windows/build.sh [BUILD_DIR] [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="${1:-$root/build-windows}"
shift || true
# The cross compiler, Wine for the tests, the icons as PNG, the zip, and the window's picture.
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix googletest wine wine64 librsvg2-bin zip unzip \
  imagemagick xdotool locales
cache="${VARROW_CACHE:-$HOME/.cache/varrow}/windows"
packed="$root/../shared/windows/qt6-win64-6.4.2-mingw.tar.xz"

qt="$cache/qt6-win64"
if [ ! -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  mkdir -p "$cache"
  if [ -f "$packed" ]; then
    echo "Unpacking the Windows Qt from $packed"
    tar -xJf "$packed" -C "$cache"
  else
    echo "Building the Windows Qt into $cache (no cache and no packed Qt)"
    "$root/scripts/windows/build-qt.sh" "$cache"
  fi
fi
export VARROW_WINDOWS_QT="$qt"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset windows -S "$root" -B "$dir" "${launcher[@]}" "$@" >/dev/null
nice cmake --build "$dir" -j "$(nproc)"
"$root/scripts/windows/pack.sh" "$dir" "$qt"
