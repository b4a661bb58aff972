# --team and --squad: the team search with the text typed into the club search box.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 400
"$cli" "$tmp/game.fm" --quiet --columns Club,Squad --format csv >"$tmp/all.csv"
paste -d'|' <(csv_column 1 "$tmp/all.csv") <(csv_column 2 "$tmp/all.csv") | tail -n +2 >"$tmp/pairs"

# A player of a club's second squad names the club and the squad.
# (awk reads to the end: a reader that stops early would fail the pipeline.)
pair="$(awk -F'|' '!found && $1 != "" && $2 != $1 { print; found = 1 }' "$tmp/pairs")"
club="${pair%%|*}"
squad="${pair#*|}"
[ -n "$club" ] && [ -n "$squad" ] || fail "no player in a second squad"

# "All Squads": the players of every squad of the club (a player in two squads twice).
"$cli" "$tmp/game.fm" --quiet --columns Club,Squad --format csv --team "$club" >"$tmp/club.csv"
csv_column 1 "$tmp/club.csv" | tail -n +2 | sort -u >"$tmp/clubs"
[ "$(cat "$tmp/clubs")" = "$club" ] || fail "--team $club listed players of $(tr '\n' ',' <"$tmp/clubs")"
[ "$(wc -l <"$tmp/club.csv")" -gt "$(grep -acF "|$squad" "$tmp/pairs")" ] || fail "only one squad listed"

# The text is matched ignoring case, anywhere in the name.
lower="$(printf '%s' "$club" | tr '[:upper:]' '[:lower:]')"
"$cli" "$tmp/game.fm" --quiet --columns Club,Squad --format csv --team "$lower" >"$tmp/lower.csv"
cmp -s "$tmp/club.csv" "$tmp/lower.csv" || fail "--team is case sensitive"

# One squad.
"$cli" "$tmp/game.fm" --quiet --columns Club,Squad --format csv --team "$club" --squad "$squad" >"$tmp/squad.csv"
csv_column 2 "$tmp/squad.csv" | tail -n +2 | sort -u >"$tmp/squads"
[ "$(cat "$tmp/squads")" = "$squad" ] || fail "--squad $squad listed $(tr '\n' ',' <"$tmp/squads")"

expect_error 1 'No club matches "Zzyzx Wanderers".' "$tmp/game.fm" --team "Zzyzx Wanderers"
expect_error 1 'has no squad "Veterans XI".' "$tmp/game.fm" --team "$club" --squad "Veterans XI"
echo ok
