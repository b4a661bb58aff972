# Every player with every column, in each format, to standard output and to files.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 400
players="$(info_value "$tmp/game.fm" Players)"

"$cli" "$tmp/game.fm" --quiet --columns all --format csv >"$tmp/all.csv"
[ "$(wc -l <"$tmp/all.csv")" -eq "$((players + 1))" ] || fail "$(wc -l <"$tmp/all.csv") lines for $players players"
bad="$(csv_field_counts "$tmp/all.csv" | grep -vcx 107 || true)"
[ "$bad" -eq 0 ] || fail "$bad lines without 107 fields"
head -n 1 "$tmp/all.csv" | grep -q '^"Name","Nation","Club","Position","Ability",' || fail "header starts wrong"
head -n 1 "$tmp/all.csv" | grep -q ',"Composure","Concentration"'$'\r''$' || fail "header ends wrong"

# Amounts carry the thousands separators of en_US; dates are dd.mm.yyyy; ratings "73.45 % (AM)".
csv_column 8 "$tmp/all.csv" | tail -n +2 >"$tmp/values"
grep -qE '^-?[0-9]{1,3}(,[0-9]{3})+$' "$tmp/values" || fail "no amount with separators"
! grep -qvE '^-?[0-9]{1,3}(,[0-9]{3})*$' "$tmp/values" || fail "malformed amount: $(grep -vE '^-?[0-9]{1,3}(,[0-9]{3})*$' "$tmp/values" | head -1)"
! csv_column 11 "$tmp/all.csv" | tail -n +2 | grep -qvE '^[0-3][0-9]\.[01][0-9]\.[0-9]{4}$' || fail "malformed date"
! csv_column 10 "$tmp/all.csv" | tail -n +2 | grep -qvE '^[0-9]+\.[0-9]{2} % \((GK|D|DM|M|AM|W|A|\?)\)$' ||
  fail "malformed rating"

# The default is the ten default columns as aligned text: every line as wide as the dash line.
"$cli" "$tmp/game.fm" --quiet >"$tmp/default.txt"
[ "$(wc -l <"$tmp/default.txt")" -eq "$((players + 2))" ] || fail "text lines"
head -n 1 "$tmp/default.txt" | grep -q '^Name  *| Nation  *| Club  *| Position | Ability | Pot Ability | Age *| Value  *| Sale Value *| Scout Rating *'$'\r''$' ||
  fail "text header: $(head -n 1 "$tmp/default.txt")"
sed -n 2p "$tmp/default.txt" | grep -qE '^-+'$'\r''$' || fail "no dash line"
widths="$(tr -d '\r' <"$tmp/default.txt" | awk '{ print length($0) }' | sort -u | wc -l)"
# Names with letters beyond ASCII count as several bytes in awk, so allow for none of those only.
if ! LC_ALL=C grep -q $'[\x80-\xff]' "$tmp/default.txt"; then
  [ "$widths" -eq 1 ] || fail "text lines of different widths"
fi

# HTML: one row per player, declared as UTF-8.
"$cli" "$tmp/game.fm" --quiet --format html >"$tmp/list.html"
grep -qi 'charset=utf-8' "$tmp/list.html" || fail "HTML not declared UTF-8"
[ "$(grep -c '<tr class="normal">' "$tmp/list.html")" -eq "$players" ] || fail "HTML rows"

# A file gets the format of its extension, the same bytes as standard output.
"$cli" "$tmp/game.fm" --quiet --columns all --output "$tmp/file.CSV"
cmp -s "$tmp/all.csv" "$tmp/file.CSV" || fail "--output differs from standard output"
"$cli" "$tmp/game.fm" --quiet --output "$tmp/file.htm"
cmp -s "$tmp/list.html" "$tmp/file.htm" || fail "--output .htm differs"

# Chosen columns in the order given.
"$cli" "$tmp/game.fm" --quiet --columns "Age, name,Contract End" --format csv | head -n 1 >"$tmp/header"
[ "$(tr -d '\r' <"$tmp/header")" = '"Age","Name","Contract End"' ] || fail "chosen columns: $(cat "$tmp/header")"
echo ok
