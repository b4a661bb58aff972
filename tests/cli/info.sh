# --info: what was loaded, as name: value lines and nothing else.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 300 --db-version 230
"$cli" "$tmp/game.fm" --info >"$tmp/info" 2>"$tmp/status"

names=(DatabaseVersion GameDate GameID Clubs Competitions Nations FirstNames SecondNames CommonNames Teams
       People PersonData PlayingData NonPlayingData Players)
for i in "${!names[@]}"; do
  line="$(sed -n "$((i + 1))p" "$tmp/info")"
  [[ "$line" =~ ^${names[$i]}:\ -?[0-9.]+$ ]] || fail "line $((i + 1)) is '$line', not ${names[$i]}"
done
# Then one line for each human manager, with his club: the generated game has one.
tail -n +$((${#names[@]} + 1)) "$tmp/info" >"$tmp/managers"
[ "$(wc -l <"$tmp/managers")" -eq 1 ] || fail "--info printed $(wc -l <"$tmp/info") lines"
grep -qE '^HumanManager: [^ ].* \([^)]+\)$' "$tmp/managers" || fail "manager line: $(cat "$tmp/managers")"

[ "$(info_value "$tmp/game.fm" DatabaseVersion)" = 230 ] || fail "database version"
[[ "$(info_value "$tmp/game.fm" GameDate)" =~ ^[0-3][0-9]\.[01][0-9]\.[0-9]{4}$ ]] || fail "game date"
players="$(info_value "$tmp/game.fm" Players)"
people="$(info_value "$tmp/game.fm" People)"
[ "$players" -gt 0 ] && [ "$players" -le "$people" ] || fail "$players players of $people people"

# Status texts go to standard error, and --quiet keeps them back.
grep -qx "Loading People" "$tmp/status" || fail "no status text"
"$cli" "$tmp/game.fm" --info --quiet 2>"$tmp/status" >/dev/null
[ ! -s "$tmp/status" ] || fail "--quiet still wrote: $(cat "$tmp/status")"
echo ok
