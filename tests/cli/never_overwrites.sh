# Nothing varrow-cli writes goes onto a file it read in the run, nor do two outputs of one run share a
# file; a refusal writes nothing and exits 1. Failed writes name the file and the system's reason.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 300
g="$tmp/game.fm"
cp "$g" "$tmp/original.fm"
"$cli" "$g" --quiet --format csv --save-shortlist "$tmp/list.slf" >/dev/null
cp "$tmp/list.slf" "$tmp/original.slf"
ln -s game.fm "$tmp/link.fm"
cp "$g" "$tmp/game.txt"
printf '{}' >"$tmp/criteria.json"
printf 'lang' >"$tmp/lang.dat"

# expect_refusal TARGET-TEXT ARGS...: exit 1, the message names the file, no file changed.
expect_refusal() {
  local text="$1"
  shift
  expect_error 1 "Refusing to write \"$text\"" "$@"
  cmp -s "$g" "$tmp/original.fm" || fail "$* changed the game"
  cmp -s "$tmp/list.slf" "$tmp/original.slf" || fail "$* changed the shortlist"
}
expect_refusal "$g" "$g" --quiet --save-shortlist "$g"
expect_refusal "$tmp/link.fm" "$g" --quiet --save-shortlist "$tmp/link.fm"
expect_refusal "$tmp/./game.fm" "$tmp/link.fm" --quiet --output "$tmp/./game.fm"
expect_refusal "$tmp/game.txt" "$tmp/game.txt" --quiet --output "$tmp/game.txt"
expect_refusal "$tmp/lang.dat" "$g" --quiet --lang-db "$tmp/lang.dat" --save-shortlist "$tmp/lang.dat"
expect_refusal "$tmp/criteria.json" "$g" --quiet --criteria "$tmp/criteria.json" --output "$tmp/criteria.json"
expect_refusal "$tmp/list.slf" "$g" --quiet --shortlist "$tmp/list.slf" --output "$tmp/list.slf"
expect_refusal "$tmp/x.csv" "$g" --quiet --output "$tmp/x.csv" --save-shortlist "$tmp/x.csv"
[ ! -e "$tmp/x.csv" ] || fail "a refused run wrote its first output"
# Standard output appended to the game would spoil it as well.
rc=0
"$cli" "$g" --quiet >>"$g" 2>"$tmp/err" || rc=$?
[ "$rc" -eq 1 ] && grep -qF "Refusing to write to standard output" "$tmp/err" || fail "appended to the game: $rc"
cmp -s "$g" "$tmp/original.fm" || fail "standard output went into the game"

# Updating the loaded shortlist is how a user keeps it.
"$cli" "$g" --quiet --shortlist "$tmp/list.slf" --save-shortlist "$tmp/list.slf" >/dev/null
cmp -s "$tmp/list.slf" "$tmp/original.slf" || fail "saving the loaded shortlist again changed it"

# A named pipe stays a pipe and gets the export; /dev/full is an error with the system's reason.
# FIFOs and /dev/full are Unix files: a Windows program under Wine has no such files.
if [ -z "${VARROW_TEST_WINDOWS:-}" ]; then
  mkfifo "$tmp/pipe.txt"
  timeout 120 cat "$tmp/pipe.txt" >"$tmp/from-pipe" &
  reader=$!
  "$cli" "$g" --quiet --output "$tmp/pipe.txt"
  wait "$reader"
  [ -p "$tmp/pipe.txt" ] || fail "the pipe was replaced"
  "$cli" "$g" --quiet --format txt >"$tmp/direct.txt"
  cmp -s "$tmp/from-pipe" "$tmp/direct.txt" || fail "the pipe got other text"
  rc=0
  "$cli" "$g" --quiet >/dev/full 2>"$tmp/err" || rc=$?
  [ "$rc" -eq 1 ] && grep -qF "No space left on device" "$tmp/err" || fail "/dev/full: $rc $(cat "$tmp/err")"
  ln -s /dev/full "$tmp/full.csv"
  rc=0
  "$cli" "$g" --quiet --output "$tmp/full.csv" 2>"$tmp/err" || rc=$?
  [ "$rc" -eq 1 ] && grep -qF "Cannot write to \"$tmp/full.csv\". No space left on device" "$tmp/err" ||
    fail "--output to a link to /dev/full: $rc $(cat "$tmp/err")"
  [ -L "$tmp/full.csv" ] || fail "the link to the device was replaced"
fi

# -- ends the options; --info with an option it would ignore is a mistake.
cp "$g" "$tmp/--odd.fm"
"$cli" --quiet --info -- "$tmp/--odd.fm" | grep -q "^Players: " || fail "-- before the game file"
for option in "--output $tmp/i.csv" "--save-shortlist $tmp/i.slf" "--criteria $tmp/criteria.json" \
  "--team Castor" "--shortlist $tmp/list.slf"; do
  # shellcheck disable=SC2086
  expect_error 2 "--info prints what was loaded; ${option%% *} has no effect with it" "$g" --info $option
done
# A name that is not UTF-8 is opened as given; an output could only get a mangled name and is refused.
# (Windows names are UTF-16 and reach the program whole: Wine makes its own of a name like this.)
if [ -z "${VARROW_TEST_WINDOWS:-}" ]; then
  latin1="$tmp/$(printf 'n\xe9')"
  cp "$g" "$latin1.fm"
  "$cli" "$latin1.fm" --quiet --info | grep -q "^Players: " || fail "a game named in Latin-1"
  expect_error 2 "an output's name must be valid in the system's file-name encoding" "$g" --output "$latin1.csv"
  [ ! -e "$latin1.csv" ] || fail "wrote under a Latin-1 name"
fi

# varrow-mkgame replaces an existing file only when told to.
rc=0
"$mkgame" "$g" --people 300 --seed 99 >/dev/null 2>"$tmp/err" || rc=$?
[ "$rc" -eq 1 ] && grep -qF "exists; pass --force to replace it" "$tmp/err" || fail "mkgame over a game: $rc"
cmp -s "$g" "$tmp/original.fm" || fail "mkgame changed an existing game"
"$mkgame" "$g" --people 300 --seed 99 --force >/dev/null
cmp -s "$g" "$tmp/original.fm" && fail "--force did not replace the game"
echo ok
