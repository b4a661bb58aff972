# A shortlist saved from a list and loaded again lists the same players.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 300
players="$(info_value "$tmp/game.fm" Players)"

"$cli" "$tmp/game.fm" --quiet --columns all --format csv --sort Value --save-shortlist "$tmp/s.slf" >"$tmp/saved.csv"
# 23 bytes, the name "s" with its terminator, 4 bytes per player.
[ "$(stat -c %s "$tmp/s.slf")" -eq "$((23 + 2 + 2 + 4 * players))" ] || fail "shortlist size"
"$cli" "$tmp/game.fm" --quiet --columns all --format csv --sort Value --shortlist "$tmp/s.slf" >"$tmp/loaded.csv"
cmp -s "$tmp/saved.csv" "$tmp/loaded.csv" || fail "the shortlist lists other rows"

# The file keeps the order the players were found in, not the sorted one: loaded without a sort
# it shows the initial order, as the whole game does.
"$cli" "$tmp/game.fm" --quiet --format csv >"$tmp/all.csv"
"$cli" "$tmp/game.fm" --quiet --format csv --shortlist "$tmp/s.slf" >"$tmp/again.csv"
cmp -s "$tmp/all.csv" "$tmp/again.csv" || fail "initial order differs"

# Saving the loaded list under the same name writes the same file again.
mkdir "$tmp/copy"
"$cli" "$tmp/game.fm" --quiet --shortlist "$tmp/s.slf" --save-shortlist "$tmp/copy/s.slf" >/dev/null
cmp -s "$tmp/s.slf" "$tmp/copy/s.slf" || fail "the shortlist saved again differs"
echo ok
