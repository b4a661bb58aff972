#!/usr/bin/env bash
# Builds the Windows Qt that varrow.exe links against, from Debian's own qt6-base source (the same
# version as the installed host tools), with Debian's MinGW-w64, into DIR/qt6-win64. About 31 minutes
# on 2 cores; scripts/windows/build.sh runs it only when neither its cache nor the packed Qt beside
# the clone is there. Usage: scripts/windows/build-qt.sh DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mkdir -p "${1:?usage: build-qt.sh DIR}" && cd "$1" && pwd)"
version=6.4.2+dfsg-10
work="$dir/work"
mkdir -p "$work"

# 1. The source, fetched with a private apt configuration that adds the deb-src stanza, so the
#    machine's own sources stay as they are.
source="$work/qt6-base-${version%-*}"
if [ ! -d "$source" ]; then
  apt_dir="$work/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt_dir/sources/$(basename "$f")"
  done
  apt_options=(-o "Dir::Etc::SourceParts=$apt_dir/sources" -o "Dir::Etc::SourceList=/dev/null"
               -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  apt-get "${apt_options[@]}" update -qq
  (cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version")
  (cd "$work" && dpkg-source -x --skip-patches "qt6-base_$version.dsc" "$source" >/dev/null)
  # Debian's own patches, then the one fix the Windows platform plugin needs without direct2d.
  (cd "$source" && while read -r patch; do
     case "$patch" in '' | '#'*) continue ;; esac
     patch -p1 -s <"debian/patches/${patch%% *}"
   done <debian/patches/series)
  patch -d "$source" -p1 -s <"$root/scripts/windows/qt-directwrite.diff"
fi

# 2. Configure: QtBase as DLLs with Core, Gui, Widgets, Concurrent and the windows platform plugin;
#    the host's moc, rcc and uic; bundled third-party libraries; no ICU, OpenGL, DBus, SQL, network,
#    XML, testlib or printsupport; no tablet events (the packaged source leaves out wintab).
prefix="$dir/qt6-win64"
cmake -G Ninja -S "$source" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/bin/false \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_concurrent=ON \
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF \
  -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF

# 3. Build and install (nice: the machine is shared), then strip the DLLs.
nice cmake --build "$work/build" -j "$(nproc)"
cmake --install "$work/build" >/dev/null
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
echo "$version" >"$prefix/varrow-qt-version"
echo "Windows Qt in $prefix"
