# --card: what the player window shows for one player, as text or JSON.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 600

# Unique ids of players found by a criteria file, in the order found: the shortlist saved from the list.
uids_of() {
  printf '%s' "$1" >"$tmp/criteria.json"
  "$cli" "$tmp/game.fm" --quiet --criteria "$tmp/criteria.json" --save-shortlist "$tmp/found.slf" >/dev/null
  # The name "found" takes 5 units and a terminator; the count follows at offset 30.
  local count
  count="$(od -An -t d4 -j 30 -N 4 "$tmp/found.slf" | tr -d ' ')"
  od -An -v -t d4 -w4 -j 34 -N "$((4 * count))" "$tmp/found.slf" | tr -d ' '
}

# The first line after the header (and the "Your best here" line when there is one).
first_group_of() {
  awk 'NF == 0 { getline; print; exit }' "$1"
}

check_card() {
  local uid="$1" layout="$2" json="$tmp/card-$1.json"
  "$cli" "$tmp/game.fm" --quiet --card "$uid" --format json >"$json" || fail "card $uid"
  jq -e . "$json" >/dev/null || fail "card $uid is not JSON"
  [ "$(jq -r .goalkeeperLayout "$json")" = "$layout" ] || fail "card $uid: goalkeeperLayout"
  # The layout follows the goalkeeper rating, which the Old Positions group repeats as stored.
  rating="$(jq -r '.groups.Positions[] | select(.[0] == "Goalkeeper") | .[1]' "$json")"
  [ "$rating" = "$(jq -r '.groups["Old Positions"][0][1]' "$json")" ] || fail "card $uid: goalkeeper rating"
  [ "$([ "$rating" -ge 15 ] && echo true || echo false)" = "$layout" ] || fail "card $uid: rating $rating"
  [[ "$(jq -r .positionAge "$json")" =~ ,\ Age\ [0-9]+$ ]] || fail "card $uid: $(jq -r .positionAge "$json")"
  [ -n "$(jq -r .caption "$json")" ] && [ -n "$(jq -r .nameClub "$json")" ] || fail "card $uid: header"
  # Every group with its rows, gaps left out, each row a caption and a value.
  local expected='{"Technical":14,"Mental":14,"Physical":9,"Goalkeeping":11,"Hidden Attributes":7,"Positions":12,"Old Positions":12,"New Positions":13,"Ability":2,"Reputation":3,"Scout Rating":7,"Person Data":8}'
  [ "$(jq -c '.groups | map_values(length)' "$json")" = "$expected" ] || fail "card $uid: groups"
  [ "$(jq '[.groups[][] | select(length != 2 or .[0] == "")] | length' "$json")" = 0 ] || fail "card $uid: rows"
  jq -e '.groups.Physical[-1][0] == "Preferred Foot" and (.groups["Scout Rating"][0][1] | test("^[0-9]+\\.[0-9]{2} %$"))' \
    "$json" >/dev/null || fail "card $uid: foot or scout rating"
  jq -e '.overview | map(.[0]) | index("Date Of Birth") != null and index("Value") != null' "$json" >/dev/null ||
    fail "card $uid: overview"
  jq -e '[.overview[], .contracts[].lines[]] | all(length == 3 and (.[2] | type) == "boolean")' "$json" >/dev/null ||
    fail "card $uid: lines"

  # The text card starts with the same three header lines and shows every group.
  "$cli" "$tmp/game.fm" --quiet --card "$uid" >"$tmp/card-$uid.txt" || fail "text card $uid"
  [ "$(head -n 3 "$tmp/card-$uid.txt")" = "$(jq -r '.caption, .nameClub, .positionAge' "$json")" ] ||
    fail "card $uid: text header"
  for title in Technical Mental Physical Goalkeeping "Hidden Attributes" Positions "Scout Rating" Overview \
    "Contract Details"; do
    grep -q "$title" "$tmp/card-$uid.txt" || fail "card $uid: no $title in the text card"
  done
}

uids_of '{"cbGoalkeeper": true}' >"$tmp/keepers"
keeper="$(head -n 1 "$tmp/keepers")"
[ -n "$keeper" ] || fail "no goalkeeper in the game"
check_card "$keeper" true
[[ "$(jq -r .positionAge "$tmp/card-$keeper.json")" == Goalkeeper* ]] || fail "a goalkeeper's position"
first_group="$(first_group_of "$tmp/card-$keeper.txt")"
[[ "$first_group" == Goalkeeping* ]] || fail "a goalkeeper's card starts with: $first_group"

uids_of '{"cbAttacker": true}' >"$tmp/attackers"
outfield="$(head -n 1 "$tmp/attackers")"
[ -n "$outfield" ] || fail "no attacker in the game"
check_card "$outfield" false
[[ "$(first_group_of "$tmp/card-$outfield.txt")" == Technical* ]] || fail "an outfield card starts with Technical"

# A player on loan: the parent club's full contract and the loan, the loan without clauses.
loan=""
while read -r uid; do
  "$cli" "$tmp/game.fm" --quiet --card "$uid" --format json >"$tmp/loan.json"
  if jq -e '.physicalLines.loan | startswith("On loan from ")' "$tmp/loan.json" >/dev/null; then
    loan="$uid"
    break
  fi
done < <(uids_of '{}')
[ -n "$loan" ] || fail "no player on loan in the game"
[ "$(jq '.contracts | length' "$tmp/loan.json")" = 2 ] || fail "loan: $(jq -c .contracts "$tmp/loan.json")"
# The boxes follow the contracts' order in the game; the loan names the full contract's club.
full='.contracts[] | select(.lines[0][1] != "Loan Contract")'
loanbox='.contracts[] | select(.lines[0][1] == "Loan Contract")'
[ "$(jq -r '.physicalLines.loan' "$tmp/loan.json")" = "On loan from $(jq -r "$full | .employer" "$tmp/loan.json")" ] ||
  fail "loan: parent club"
jq -e "[$loanbox] | length == 1" "$tmp/loan.json" >/dev/null || fail "loan: no loan box"
jq -e "$loanbox | [.lines[][0]] == [\"Type\", \"Wages\", \"Expires\", \"Squad Status\"]" "$tmp/loan.json" >/dev/null ||
  fail "loan: the loan box has more than its four lines"
jq -e "$full | .lines[0][1] | test(\"(Full|Part) Time .*Contract$\")" "$tmp/loan.json" >/dev/null ||
  fail "loan: the full box"
grep -q "On loan from" <("$cli" "$tmp/game.fm" --quiet --card "$loan") || fail "loan: text card"

# Unknown ids and wrong formats.
expect_error 1 "2147483647" "$tmp/game.fm" --quiet --card 2147483647
expect_error 1 "-3" "$tmp/game.fm" --quiet --card -3 --format json
expect_error 2 "--card" "$tmp/game.fm" --card twelve
expect_error 2 "txt or json" "$tmp/game.fm" --card "$keeper" --format csv
expect_error 2 "only --card" "$tmp/game.fm" --format json
expect_error 2 "a unique id lies between -2147483648 and 2147483647" "$tmp/game.fm" --card 99999999999
expect_error 2 "a unique id lies between" "$tmp/game.fm" --card -99999999999999999999999
# Options a card would ignore, and a second card, are refused before the game loads.
printf '{}' >"$tmp/empty.json"
for options in "--team Harbour" "--criteria $tmp/empty.json" "--shortlist $tmp/x.slf" "--sort Ability" \
  "--columns all" "--output $tmp/x.txt" "--save-shortlist $tmp/x.slf"; do
  # shellcheck disable=SC2086
  expect_error 2 "--card prints one player; it takes no list options (${options%% *})" \
    "$tmp/none.fm" --card "$keeper" $options
done
expect_error 2 "--info prints what was loaded; --card has no effect with it" "$tmp/none.fm" --info --card "$keeper"
expect_error 2 "--card: one card is printed per run" "$tmp/none.fm" --card "$keeper" --card "$outfield"

# A club name with an unpaired surrogate (from a language database) is written as U+FFFD, which strict
# JSON readers take.
"$3" "$tmp/game.fm" "$tmp/lone.dat" --lone-surrogate
"$cli" "$tmp/game.fm" --quiet --lang-db "$tmp/lone.dat" --card "$keeper" --format json >"$tmp/lone.json"
jq -e '.nameClub | contains("\ufffdL8 ")' "$tmp/lone.json" >/dev/null || fail "a lone surrogate: $(head -c 300 "$tmp/lone.json")"

# A card that does not reach standard output is an error, as a list is.
for format in txt json; do
  rc=0
  "$cli" "$tmp/game.fm" --quiet --card "$keeper" --format "$format" >/dev/full 2>"$tmp/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "a $format card to a full disk exited with $rc"
  grep -qF "No space left on device" "$tmp/err" || fail "a $format card to a full disk said: $(cat "$tmp/err")"
  rc=0
  "$cli" "$tmp/game.fm" --quiet --card "$keeper" --format "$format" >&- 2>"$tmp/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "a $format card to a closed standard output exited with $rc"
  grep -qF "Bad file descriptor" "$tmp/err" || fail "a closed standard output said: $(cat "$tmp/err")"
done
echo ok
