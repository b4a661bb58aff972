# --criteria: the player search with the criteria of a file, keyed by the search window's controls.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 400
"$cli" "$tmp/game.fm" --quiet --columns Name,Nation,Ability --format csv >"$tmp/all.csv"

search() {
  printf '%s' "$1" >"$tmp/criteria.json"
  "$cli" "$tmp/game.fm" --quiet --columns Name,Nation,Ability --format csv --criteria "$tmp/criteria.json"
}

# No criterion set: every player, as without --criteria.
search '{}' >"$tmp/none.csv"
cmp -s "$tmp/all.csv" "$tmp/none.csv" || fail "an empty criteria file does not list every player"

search '{"speAbilityMin": 150}' >"$tmp/able.csv"
csv_column 3 "$tmp/able.csv" | tail -n +2 >"$tmp/abilities"
[ -s "$tmp/abilities" ] || fail "nobody of ability 150 or more"
[ "$(awk '$1 < 150' "$tmp/abilities" | wc -l)" -eq 0 ] || fail "ability below the minimum listed"
[ "$(csv_column 3 "$tmp/all.csv" | tail -n +2 | awk '$1 >= 150' | wc -l)" -eq "$(wc -l <"$tmp/abilities")" ] ||
  fail "players of ability 150 or more left out"

# A nation by its name: every player listed holds that nationality.
nation="$(csv_column 2 "$tmp/all.csv" | sed -n 2p | sed 's| / .*||')"
search "{\"cmbNation\": \"$nation\", \"cmbContract\": null}" >"$tmp/nation.csv"
csv_column 2 "$tmp/nation.csv" | tail -n +2 >"$tmp/nations"
[ -s "$tmp/nations" ] || fail "nobody of $nation"
! grep -avF "$nation" "$tmp/nations" || fail "a player without the nationality $nation"

# A criteria file that cannot be read or is bad fails (1), naming the file, the key or the list in words.
printf '{"speShoeSize": 3}' >"$tmp/unknown.json"
expect_error 1 'Unknown key "speShoeSize"' "$tmp/game.fm" --criteria "$tmp/unknown.json"
printf '{"speAbilityMin": "high"}' >"$tmp/type.json"
expect_error 1 '"speAbilityMin"' "$tmp/game.fm" --criteria "$tmp/type.json"
printf '[1, 2' >"$tmp/broken.json"
expect_error 1 "broken.json" "$tmp/game.fm" --criteria "$tmp/broken.json"
expect_error 1 "none.json" "$tmp/game.fm" --criteria "$tmp/none.json"
printf '{"cmbNation": "Atlantis"}' >"$tmp/atlantis.json"
expect_error 1 "Nation \"Atlantis\" is not in this game (criteria file $tmp/atlantis.json)" \
  "$tmp/game.fm" --criteria "$tmp/atlantis.json"
printf '{"speMinAge": 20, "speMinAge": 30}' >"$tmp/twice.json"
expect_error 1 'The key "speMinAge" is given twice' "$tmp/game.fm" --criteria "$tmp/twice.json"
# A key's control characters are shown escaped: no escape sequence reaches the terminal, no NUL cuts the text.
printf '{"\\u001b[31mred\\u0000tail": 1}' >"$tmp/control.json"
expect_error 1 'Unknown key "\u001b[31mred\u0000tail"' "$tmp/game.fm" --criteria "$tmp/control.json"
! grep -q $'\e' "$tmp/err" || fail "an escape character reached standard error"

# At most 1 MiB is read: a device that never ends is refused at once, a pipe is read as a file is.
expect_error 1 'The criteria file "/dev/zero" is larger than 1048576 bytes (1 MiB)' "$tmp/game.fm" --criteria /dev/zero
{ printf '{"edName": "'; head -c 1048576 /dev/zero | tr '\0' ' '; printf '"}'; } >"$tmp/large.json"
expect_error 1 "large.json\" is larger than" "$tmp/game.fm" --criteria "$tmp/large.json"
"$cli" "$tmp/game.fm" --quiet --columns Name,Nation,Ability --format csv \
  --criteria <(printf '{"speAbilityMin": 150}') >"$tmp/piped.csv"
cmp -s "$tmp/able.csv" "$tmp/piped.csv" || fail "criteria from a pipe"

# A name longer than every full name finds nobody.
search "{\"edName\": \"$(head -c 20000 /dev/zero | tr '\0' ' ')\"}" >"$tmp/long.csv"
[ "$(wc -l <"$tmp/long.csv")" -eq 1 ] || fail "a name of 20,000 spaces found players"
echo ok
