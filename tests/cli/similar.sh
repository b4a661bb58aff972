# --similar: the players most like one, with --count and --criteria.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 3000

shortlist_uids() {
  local count
  count="$(od -An -t d4 -j 30 -N 4 "$1" | tr -d ' ')"
  od -An -v -t d4 -w4 -j 34 -N "$((4 * count))" "$1" | tr -d ' '
}
uids_of() {
  printf '%s' "$1" >"$tmp/criteria.json"
  "$cli" "$tmp/game.fm" --quiet --criteria "$tmp/criteria.json" --save-shortlist "$tmp/found.slf" >/dev/null
  shortlist_uids "$tmp/found.slf"
}
columns="Name,Age,Scout Rating,Similarity"

# Runs --similar UID with more options into similar.csv and its shortlist; checks what every list
# must hold: not the player himself, most alike first, one position group.
similar() {
  local uid="$1"
  shift
  "$cli" "$tmp/game.fm" --quiet --similar "$uid" --columns "$columns" --format csv \
    --save-shortlist "$tmp/similar.slf" "$@" >"$tmp/similar.csv" || fail "--similar $uid $*"
  ! shortlist_uids "$tmp/similar.slf" | grep -qx -- "$uid" || fail "$uid is listed as like himself"
  csv_column 4 "$tmp/similar.csv" | tail -n +2 | sed 's/ %$//' | sort -rn -c || fail "$uid: not most alike first"
  [ "$(csv_column 3 "$tmp/similar.csv" | tail -n +2 | sed -E 's/.*\((.*)\)$/\1/' | sort -u | wc -l)" -le 1 ] ||
    fail "$uid: more than one position group"
}
rows() { echo $(($(wc -l <"$tmp/similar.csv") - 1)); }

keeper="$(uids_of '{"cbGoalkeeper": true}' | head -n 1)"
striker="$(uids_of '{"cbAttacker": true, "cbGoalkeeper": false}' | head -n 1)"

similar "$striker"
[ "$(rows)" = 50 ] || fail "the default count: $(rows) rows"
! csv_column 3 "$tmp/similar.csv" | grep -q '(GK)' || fail "a goalkeeper like an outfield player"
similar "$striker" --count 7
[ "$(rows)" = 7 ] || fail "--count 7: $(rows) rows"
similar "$keeper"
[ "$(csv_column 3 "$tmp/similar.csv" | tail -n +2 | grep -cv '(GK)$')" = 0 ] || fail "an outfield player like a keeper"

# Like him, but 21 or younger.
printf '{"speMaxAge": 21}' >"$tmp/young.json"
similar "$striker" --criteria "$tmp/young.json"
[ "$(rows)" -gt 0 ] || fail "no young player like him"
[ "$(csv_column 2 "$tmp/similar.csv" | tail -n +2 | awk '$1 > 21' | wc -l)" = 0 ] || fail "--criteria: an older player"

# The Similarity column joins the default columns, and sorts like any other.
"$cli" "$tmp/game.fm" --quiet --similar "$striker" --count 5 --format csv >"$tmp/default.csv"
[ "$(head -n 1 "$tmp/default.csv" | csv_fields | grep -c '^FSimilarity$')" = 1 ] || fail "no Similarity column"
"$cli" "$tmp/game.fm" --quiet --similar "$striker" --count 5 --columns Similarity --sort Similarity:desc \
  --format csv | tail -n +2 | tr -d '"%' | sort -n -c || fail "--sort Similarity:desc"

# Ids between the players' that none of them has: staff, officials, youths and placeholders, each
# a clear error.
uids_of '{}' | sort -n >"$tmp/players"
awk 'NR > 1 { for (id = prev + 1; id < $1; id++) print id } { prev = $1 }' "$tmp/players" | head -n 20 >"$tmp/others"
[ -s "$tmp/others" ] || fail "no person who is not a player"
while read -r id; do
  rc=0
  "$cli" "$tmp/game.fm" --quiet --similar "$id" >"$tmp/out" 2>>"$tmp/others.err" || rc=$?
  [ "$rc" = 1 ] && [ ! -s "$tmp/out" ] || fail "--similar $id exited with $rc"
done <"$tmp/others"
grep -q "^varrow-cli: The person with the unique id [0-9]* is not a player.$" "$tmp/others.err" ||
  fail "no clear error for a person who is not a player: $(head -n 3 "$tmp/others.err")"
expect_error 1 "No person has the unique id 2147483647" "$tmp/game.fm" --quiet --similar 2147483647
expect_error 2 "--count 0" "$tmp/game.fm" --similar "$striker" --count 0
expect_error 2 "--count limits" "$tmp/game.fm" --count 5
expect_error 2 "only --criteria narrows" "$tmp/game.fm" --similar "$striker" --team United
expect_error 2 "--similar" "$tmp/game.fm" --similar twelve
echo ok
