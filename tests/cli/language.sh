# --lang-db renames clubs, nations and competitions after loading; --language picks the language.
source "$(dirname "$0")/helpers.bash"

make_langdb="$3"
make_game "$tmp/game.fm" 300
"$make_langdb" "$tmp/game.fm" "$tmp/lang_db.dat"

# The Club, Nation, Based and Division cells of every player, one per line, empty ones left out.
names() {
  "$cli" "$tmp/game.fm" --quiet --columns Club,Nation,Based,Division --format csv "$@" >"$tmp/list.csv"
  csv_fields "$tmp/list.csv" | sed -n 's/^F//p' | tail -n +5 | grep -av '^$' || true
}

names >"$tmp/plain"
[ -s "$tmp/plain" ] || fail "no names at all"
! grep -aq '^L[38?] ' "$tmp/plain" || fail "renamed without a language database"

# Language 8 by default, 3 when asked for, and the default block for a language not in the table.
for case in "8:" "8:--language 8" "3:--language 3" "?:--language 42"; do
  prefix="${case%%:*}"
  # shellcheck disable=SC2086
  names --lang-db "$tmp/lang_db.dat" ${case#*:} >"$tmp/renamed"
  [ "$(wc -l <"$tmp/renamed")" -eq "$(wc -l <"$tmp/plain")" ] || fail "language $prefix: names came or went"
  ! grep -avF "L$prefix " "$tmp/renamed" || fail "language $prefix: a name is not renamed"
  # A nations text of two nationalities renames both.
  sed "s/^/L$prefix /; s| / | / L$prefix |g" "$tmp/plain" | cmp -s - "$tmp/renamed" ||
    fail "language $prefix: names differ from the saved game's with the prefix"
done

expect_error 1 "Couldn't access lang_db.dat, make sure the path is correct or disable the loading of lang_db.dat." \
  "$tmp/game.fm" --lang-db "$tmp/none.dat"
head -c 8 "$tmp/lang_db.dat" >"$tmp/short.dat"
printf '\x03' >>"$tmp/short.dat"
expect_error 1 "The lang_db.dat doesn't seem to be a valid Language DB for FM." "$tmp/game.fm" --lang-db "$tmp/short.dat"
echo ok
