#!/usr/bin/env bash
# Packs varrow-windows-x64.zip from a Windows build: the two programs, every DLL they load (Qt's and
# MinGW's, found by following the import tables), the windows platform plugin and the native style,
# a README.txt and the licence texts that Qt's and MinGW's licences ask for. DLLs and programs are
# stripped. Usage: scripts/windows/pack.sh BUILD_DIR QT_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(cd "$1" && pwd)"
qt="$2"
mingw=x86_64-w64-mingw32
search=("$qt/bin" "/usr/lib/gcc/$mingw/12-posix" "/usr/$mingw/lib")
version="$(sed -n 's/^project(Varrow VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"

stage="$dir/zip/varrow-windows-x64"
rm -rf "$dir/zip" "$dir/varrow-windows-x64.zip"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licences"
cp "$dir/src/gui/app/varrow.exe" "$dir/src/cli/varrow-cli.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# The DLLs a module imports that are not the system's, and theirs in turn.
imports() { "$mingw-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
queue=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while ((${#queue[@]})); do
  module="${queue[0]}"
  queue=("${queue[@]:1}")
  while read -r dll; do
    [ -f "$stage/$dll" ] && continue
    for folder in "${search[@]}"; do
      if [ -f "$folder/$dll" ]; then
        cp "$folder/$dll" "$stage/"
        queue+=("$stage/$dll")
        break
      fi
    done
  done < <(imports "$module")
done
find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec "$mingw-strip" --strip-unneeded {} +

# README.txt and licences with Windows line ends, for Notepad.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
sed "s/@VERSION@/$version/g" "$root/scripts/windows/README.txt" >"$dir/zip/README.txt"
crlf "$dir/zip/README.txt" "$stage/README.txt"
crlf /usr/share/common-licenses/LGPL-3 "$stage/licences/Qt-LGPL-3.txt"
crlf /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
crlf /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt-copyright.txt"
crlf "/usr/share/doc/gcc-mingw-w64-base/copyright" "$stage/licences/MinGW-GCC-runtime-copyright.txt"
crlf "/usr/share/doc/mingw-w64-common/copyright" "$stage/licences/MinGW-w64-copyright.txt"

(cd "$dir/zip" && zip -q -r -9 "$dir/varrow-windows-x64.zip" varrow-windows-x64)
echo "$dir/varrow-windows-x64.zip: $(stat -c %s "$dir/varrow-windows-x64.zip") bytes"
