# --since: the changes since an earlier save of the same game, in the list and on the card.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/earlier.fm" 800
make_game "$tmp/later.fm" 800 --advance 365
"$mkgame" "$tmp/other.fm" --people 800 --seed 12 >/dev/null

# The advance is the same game, 365 days on; the same arguments give the same bytes.
[ "$(info_value "$tmp/later.fm" GameID)" = "$(info_value "$tmp/earlier.fm" GameID)" ] || fail "game id"
make_game "$tmp/again.fm" 800 --advance 365
cmp -s "$tmp/later.fm" "$tmp/again.fm" || fail "--advance gave other bytes"

# The README's command: ability and its change, the largest growth on top and the new players last.
"$cli" "$tmp/later.fm" --quiet --since "$tmp/earlier.fm" --columns "Name,Age,Ability,Ability Change" \
  --sort "Ability Change" --format csv | tr -d '\r' >"$tmp/list.csv" || fail "list with --since"
[ "$(head -n 1 "$tmp/list.csv")" = '"Name","Age","Ability","Ability Change"' ] || fail "header: $(head -n 1 "$tmp/list.csv")"
tail -n +2 "$tmp/list.csv" | sed 's/.*,"\([^"]*\)"$/\1/' >"$tmp/changes"
grep -qx 'new' "$tmp/changes" || fail "no new player"
grep -qx '+[0-9]*' "$tmp/changes" || fail "no player grew"
# Numbers from the highest down, then only new players.
awk '$0 == "new" { seen = 1; next } seen { exit 1 } NR > 1 && $0 + 0 > last { exit 1 } { last = $0 + 0 }' \
  "$tmp/changes" || fail "not sorted by the change, new players last"

# The change of a player equals the difference of his ability in the two saves.
"$cli" "$tmp/earlier.fm" --quiet --columns "Name,Ability,Date Of Birth,Club" --format csv | tr -d '\r' | sort >"$tmp/a.csv"
"$cli" "$tmp/later.fm" --quiet --since "$tmp/earlier.fm" --columns "Name,Ability,Date Of Birth,Club,Ability Change" \
  --format csv | tr -d '\r' | sort >"$tmp/b.csv"
# Fields split at "," ; a player is known by name, birthday and club, and new players show "new".
awk -F'","' 'NR == FNR { club = $4; sub(/"$/, "", club); before[$1 FS $3 FS club] = $2; next }
  FNR > 1 && $5 != "new\"" {
    key = $1 FS $3 FS $4; change = $5; sub(/"$/, "", change)
    if (!(key in before) || $2 - before[key] != change + 0) { print "wrong change: " $0; bad = 1 }
    checked++
  }
  END { exit bad || checked < 100 }' "$tmp/a.csv" "$tmp/b.csv" || fail "a change is not the difference of the abilities"

# Without --since the change columns are empty.
"$cli" "$tmp/later.fm" --quiet --columns "Name,Ability Change" --format csv | tr -d '\r' | tail -n +2 | grep -qv ',""$' &&
  fail "a change without an earlier save"

# The card carries the changes, in text and JSON.
# The first player listed: the youth intake comes last, so he was in the earlier save too. The
# shortlist "top" holds its name in 12 bytes, the count at offset 26 and the first id at 30.
"$cli" "$tmp/later.fm" --quiet --save-shortlist "$tmp/top.slf" >/dev/null || fail "shortlist"
uid="$(od -An -t d4 -j 30 -N 4 "$tmp/top.slf" | tr -d ' ')"
"$cli" "$tmp/later.fm" --quiet --since "$tmp/earlier.fm" --card "$uid" --format json >"$tmp/card.json" ||
  fail "card with --since"
jq -e '.changes.since | test("^since [0-9]{2}\\.[0-9]{2}\\.[0-9]{4}$")' "$tmp/card.json" >/dev/null || fail "since"
jq -e '.changes.new == false and (.changes.groups.Ability | length) == 2' "$tmp/card.json" >/dev/null ||
  fail "ability changes: $(jq -c .changes "$tmp/card.json")"
"$cli" "$tmp/later.fm" --quiet --since "$tmp/earlier.fm" --card "$uid" >"$tmp/card.txt" || fail "text card"
grep -q '^Changes since ' "$tmp/card.txt" || fail "text card names no earlier save"
grep -Eq '^Current Ability +[0-9]+ +[+-]?[0-9]+' "$tmp/card.txt" || fail "text card shows no ability change"

# A save of another game is refused, naming both files and both ids, and nothing is written.
expect_error 1 "$(shown_path "$tmp/other.fm") is a save of another game: its game id is $(info_value "$tmp/other.fm" GameID), the game id of $(shown_path "$tmp/later.fm") is $(info_value "$tmp/later.fm" GameID)." \
  "$tmp/later.fm" --quiet --since "$tmp/other.fm"
expect_error 2 "--since has no effect" "$tmp/later.fm" --info --since "$tmp/earlier.fm"
