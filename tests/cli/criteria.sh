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

# Bad files are bad arguments (2) naming the file or key; an item the game does not offer fails (1).
printf '{"speShoeSize": 3}' >"$tmp/unknown.json"
expect_error 2 'Unknown key "speShoeSize"' "$tmp/game.fm" --criteria "$tmp/unknown.json"
printf '{"speAbilityMin": "high"}' >"$tmp/type.json"
expect_error 2 '"speAbilityMin"' "$tmp/game.fm" --criteria "$tmp/type.json"
printf '[1, 2' >"$tmp/broken.json"
expect_error 2 "broken.json" "$tmp/game.fm" --criteria "$tmp/broken.json"
expect_error 2 "none.json" "$tmp/game.fm" --criteria "$tmp/none.json"
printf '{"cmbNation": "Atlantis"}' >"$tmp/atlantis.json"
expect_error 1 '"Atlantis"' "$tmp/game.fm" --criteria "$tmp/atlantis.json"
echo ok
