# The human manager in --info, his club's players with --my-club, and the card's "Your best here".
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 600

# The unique ids of a saved shortlist, one a line.
shortlist_uids() {
  # The name "found" takes 5 units and a terminator; the count follows at offset 30.
  local count
  count="$(od -An -t d4 -j 30 -N 4 "$1" | tr -d ' ')"
  od -An -v -t d4 -w4 -j 34 -N "$((4 * count))" "$1" | tr -d ' '
}

line="$("$cli" "$tmp/game.fm" --info --quiet | grep '^HumanManager: ')" || fail "no HumanManager line"
[[ "$line" =~ ^HumanManager:\ .+\ \((.+)\)$ ]] || fail "info: $line"
club="${BASH_REMATCH[1]}"

# His club's players, every squad: exactly the players whose club it is.
"$cli" "$tmp/game.fm" --quiet --my-club --columns Name,Club --format csv --save-shortlist "$tmp/found.slf" \
  >"$tmp/mine.csv"
"$cli" "$tmp/game.fm" --quiet --columns Name,Club --format csv >"$tmp/all.csv"
mine="$(csv_column 2 "$tmp/mine.csv" | tail -n +2 | sort | uniq -c)"
[ -n "$mine" ] || fail "--my-club listed nobody"
[ "$(echo "$mine" | wc -l)" = 1 ] && [[ "$mine" == *" $club" ]] || fail "--my-club: clubs $mine"
[ "$(csv_column 2 "$tmp/all.csv" | grep -cxF "$club")" = "$(csv_column 2 "$tmp/mine.csv" | grep -cxF "$club")" ] ||
  fail "--my-club left players of $club out"

# No line for his own players; for others, a line that names one of his players.
own="$(shortlist_uids "$tmp/found.slf" | head -n 1)"
"$cli" "$tmp/game.fm" --quiet --card "$own" --format json >"$tmp/own.json"
jq -e 'has("yourBestHere") | not' "$tmp/own.json" >/dev/null || fail "a line for his own player"
grep -q "Your best here" <("$cli" "$tmp/game.fm" --quiet --card "$own") && fail "text line for his own player"

# His players as the line names them: "Second, First" in the list is "First Second" there.
csv_column 1 "$tmp/mine.csv" | tail -n +2 | sed -E 's/^(.*), (.*)$/\2 \1/' >"$tmp/mynames"
"$cli" "$tmp/game.fm" --quiet --save-shortlist "$tmp/found.slf" >/dev/null
seen=0
for uid in $(shortlist_uids "$tmp/found.slf" | head -n 40); do
  "$cli" "$tmp/game.fm" --quiet --card "$uid" --format json >"$tmp/card.json"
  best="$(jq -r '.yourBestHere // empty' "$tmp/card.json")"
  [ -n "$best" ] || continue
  [[ "$best" =~ ^Your\ best\ here:\ (.+)\ \(Ability\ [0-9]+,\ Scout\ Rating\ [0-9]+\.[0-9]{2}\ %\)$ ]] ||
    fail "card $uid: $best"
  name="${BASH_REMATCH[1]}"
  grep -qxF "$name" "$tmp/mynames" || fail "card $uid: $name is not his"
  # The text card has it right under the header.
  [ "$("$cli" "$tmp/game.fm" --quiet --card "$uid" | sed -n 4p)" = "$best" ] || fail "card $uid: text line"
  seen=$((seen + 1))
done
[ "$seen" -gt 0 ] || fail "no card with a Your best here line"

expect_error 2 "the list is filled by only one of" "$tmp/game.fm" --my-club --team United
expect_error 2 "--my-club has no effect" "$tmp/game.fm" --info --my-club
echo ok
