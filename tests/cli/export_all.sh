# Every player with every column, in each format, to standard output and to files.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 400
players="$(info_value "$tmp/game.fm" Players)"

"$cli" "$tmp/game.fm" --quiet --columns all --format csv >"$tmp/all.csv"
[ "$(wc -l <"$tmp/all.csv")" -eq "$((players + 1))" ] || fail "$(wc -l <"$tmp/all.csv") lines for $players players"
bad="$(csv_field_counts "$tmp/all.csv" | grep -avcx 114 || true)"
[ "$bad" -eq 0 ] || fail "$bad lines without 114 fields"
head -n 1 "$tmp/all.csv" | grep -aq '^"Name","Nation","Club","Position","Ability",' || fail "header starts wrong"
head -n 1 "$tmp/all.csv" | grep -aq ',"Concentration","Similarity","Ability Change","Pot Ability Change","Value Change","Current Rep Change","Scout Rating Change","Attributes Change"'$'\r''$' || fail "header ends wrong"

# Amounts carry the thousands separators of en_US; dates are dd.mm.yyyy; ratings "73.45 % (AM)".
csv_column 8 "$tmp/all.csv" | tail -n +2 >"$tmp/values"
grep -aqE '^-?[0-9]{1,3}(,[0-9]{3})+$' "$tmp/values" || fail "no amount with separators"
! grep -aqvE '^-?[0-9]{1,3}(,[0-9]{3})*$' "$tmp/values" || fail "malformed amount: $(grep -avE '^-?[0-9]{1,3}(,[0-9]{3})*$' "$tmp/values" | head -1)"
csv_column 11 "$tmp/all.csv" | tail -n +2 >"$tmp/births"
! grep -aqvE '^[0-3][0-9]\.[01][0-9]\.[0-9]{4}$' "$tmp/births" || fail "malformed date"
csv_column 10 "$tmp/all.csv" | tail -n +2 >"$tmp/ratings"
! grep -aqvE '^[0-9]+\.[0-9]{2} % \((GK|D|DM|M|AM|W|A|\?)\)$' "$tmp/ratings" || fail "malformed rating"

# The default is the ten default columns as aligned text: every line as wide as the dash line.
"$cli" "$tmp/game.fm" --quiet >"$tmp/default.txt"
[ "$(wc -l <"$tmp/default.txt")" -eq "$((players + 2))" ] || fail "text lines"
titles='^Name *\| Nation *\| Club *\| Position *\| Ability *\| Pot Ability *\| Age *\| Value *\| Sale Value *\| Scout Rating *'
head -n 1 "$tmp/default.txt" | tr -d '\r' | grep -aqE "$titles\$" ||
  fail "text header: $(head -n 1 "$tmp/default.txt")"
sed -n 2p "$tmp/default.txt" | grep -aqE '^-+'$'\r''$' || fail "no dash line"
# Widths in characters: dropping the continuation bytes of UTF-8 leaves one byte per character.
widths="$(LC_ALL=C tr -d '\r\200-\277' <"$tmp/default.txt" | LC_ALL=C awk '{ print length($0) }' | sort -u | wc -l)"
[ "$widths" -eq 1 ] || fail "text lines of different widths"

# HTML: one row per player, declared as UTF-8.
"$cli" "$tmp/game.fm" --quiet --format html >"$tmp/list.html"
grep -aqi 'charset=utf-8' "$tmp/list.html" || fail "HTML not declared UTF-8"
[ "$(grep -ac '<tr class="normal">' "$tmp/list.html")" -eq "$players" ] || fail "HTML rows"

# A file gets the format of its extension, the same bytes as standard output.
"$cli" "$tmp/game.fm" --quiet --columns all --output "$tmp/file.CSV"
cmp -s "$tmp/all.csv" "$tmp/file.CSV" || fail "--output differs from standard output"
"$cli" "$tmp/game.fm" --quiet --output "$tmp/file.htm"
cmp -s "$tmp/list.html" "$tmp/file.htm" || fail "--output .htm differs"

# Chosen columns in the order given.
"$cli" "$tmp/game.fm" --quiet --columns "Age, name,Contract End" --format csv >"$tmp/chosen.csv"
head -n 1 "$tmp/chosen.csv" >"$tmp/header"
[ "$(tr -d '\r' <"$tmp/header")" = '"Age","Name","Contract End"' ] || fail "chosen columns: $(cat "$tmp/header")"
echo ok
