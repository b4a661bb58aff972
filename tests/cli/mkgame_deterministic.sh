#!/usr/bin/env bash
# The same arguments give the same bytes, another seed another world, and varrow-cli reads back the
# version, date and game id that varrow-mkgame reports.
set -euo pipefail
cli="$1"
mkgame="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

"$mkgame" "$dir/a.fm" --people 500 --db-version 226 --seed 42 >"$dir/a.txt"
"$mkgame" "$dir/b.fm" --people 500 --db-version 226 --seed 42 >"$dir/b.txt"
"$mkgame" "$dir/c.fm" --people 500 --db-version 226 --seed 43 >"$dir/c.txt"
cmp "$dir/a.fm" "$dir/b.fm"
cmp "$dir/a.txt" "$dir/b.txt"
if cmp -s "$dir/a.fm" "$dir/c.fm"; then
    echo "another seed gave the same world" >&2
    exit 1
fi
grep -qx "People: 500" "$dir/a.txt"
grep -qx "DatabaseVersion: 226" "$dir/a.txt"

"$cli" "$dir/a.fm" --info --quiet >"$dir/read.txt"
head -n 3 "$dir/a.txt" | while read -r line; do
    grep -qxF "$line" "$dir/read.txt"
done

# Arguments out of range are refused with the usage text.
if "$mkgame" "$dir/d.fm" --db-version 245 2>"$dir/err.txt"; then
    echo "version 245 was accepted" >&2
    exit 1
fi
grep -q "usage: varrow-mkgame" "$dir/err.txt"
test ! -e "$dir/d.fm"
