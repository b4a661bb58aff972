# --sort sorts as a click on the column header would: numbers highest first ascending, dates earliest
# first, and :desc the other way round.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 400

# Is column K of the CSV (header skipped) ordered by the numeric key command given?
ordered() {
  local k="$1" file="$2" how="$3"
  csv_column "$k" "$file" | tail -n +2 >"$tmp/col"
  sort -c $how "$tmp/col" 2>/dev/null
}

"$cli" "$tmp/game.fm" --quiet --columns Name,Ability --sort Ability --format csv >"$tmp/asc.csv"
ordered 2 "$tmp/asc.csv" "-n -r" || fail "Ability ascending is not highest first"
"$cli" "$tmp/game.fm" --quiet --columns Name,Ability --sort Ability:desc --format csv >"$tmp/desc.csv"
ordered 2 "$tmp/desc.csv" "-n" || fail "Ability descending is not lowest first"

# Dates: dd.mm.yyyy turned into yyyymmdd.
"$cli" "$tmp/game.fm" --quiet --columns "Name,Contract End" --sort "contract end" --format csv >"$tmp/end.csv"
csv_column 2 "$tmp/end.csv" | tail -n +2 | awk -F. '{ print $3 $2 $1 }' >"$tmp/days"
sort -c -n "$tmp/days" || fail "Contract End ascending is not earliest first"
players="$(info_value "$tmp/game.fm" Players)"
[ "$(wc -l <"$tmp/days")" -eq "$players" ] || fail "rows lost"
if grep -q '^19000101$' "$tmp/days"; then
  [ "$(head -n 1 "$tmp/days")" = 19000101 ] || fail "players without a club contract are not first"
fi

# Equal values keep the order they had (Name ascending): the rows of one ability are in the same
# order as in the unsorted list.
"$cli" "$tmp/game.fm" --quiet --columns Name,Ability --format csv >"$tmp/byname.csv"
ability="$(csv_column 2 "$tmp/asc.csv" | sed -n 2p)"
paste -d'|' <(csv_column 1 "$tmp/byname.csv") <(csv_column 2 "$tmp/byname.csv") | grep -a "|$ability\$" >"$tmp/a"
paste -d'|' <(csv_column 1 "$tmp/asc.csv") <(csv_column 2 "$tmp/asc.csv") | grep -a "|$ability\$" >"$tmp/b"
cmp -s "$tmp/a" "$tmp/b" || fail "rows of ability $ability changed their order"

# The Rating column sorts by the rating, highest first.
"$cli" "$tmp/game.fm" --quiet --columns "Scout Rating" --sort "Scout Rating" --format csv >"$tmp/rating.csv"
csv_column 1 "$tmp/rating.csv" | tail -n +2 | sed 's/ %.*//' >"$tmp/ratings"
sort -c -g -r "$tmp/ratings" || fail "Scout Rating is not highest first"
echo ok
