# Every error exit: 2 with a message naming the argument for a bad command line, 1 with the error's
# own message when loading or a file fails. Nothing goes to standard output then.
source "$(dirname "$0")/helpers.bash"

make_game "$tmp/game.fm" 100
g="$tmp/game.fm"

expect_error 2 "unknown option --frobnicate" "$g" --frobnicate
expect_error 2 "--info takes no value" "$g" --info=yes
expect_error 2 "--columns needs a value" "$g" --columns
expect_error 2 'unknown column title "Shoe Size" in --columns' "$g" --columns "Name,Shoe Size"
expect_error 2 'unknown column title "Height" in --sort' "$g" --sort Height
expect_error 2 "--sort Ability:up" "$g" --sort Ability:up
expect_error 2 "--format xml" "$g" --format xml
expect_error 2 "--language eight" "$g" --language eight
expect_error 2 "--format: the format of --output" "$g" --format csv --output "$tmp/x.csv"
expect_error 2 "--shortlist: the list is filled by only one of" "$g" --team United --shortlist "$tmp/s.slf"
expect_error 2 "--squad" "$g" --squad Reserves
expect_error 2 "no game file given" --columns all
expect_error 2 "unexpected argument other.fm" "$g" other.fm

expect_error 1 "Couldn't access the file, make sure no other program is writing to the file." "$tmp/none.fm"
expect_error 1 "$(absolute_path "$tmp/none.fm"): The file does not exist." "$tmp/none.fm"
head -c 5000 "$g" >"$tmp/cut.fm"
expect_error 1 "corrupt" "$tmp/cut.fm"
# A game that ends early: the message, then the file, where it ends and what was read there.
: >"$tmp/empty.fm"
expect_error 1 "$(absolute_path "$tmp/empty.fm"): The file ends at byte 0, expected 1 byte from byte 0." "$tmp/empty.fm"
grep -qxF "varrow-cli: Data file seems to be corrupt. Wanted to read 1 bytes, could only read 0 bytes." "$tmp/err" ||
  fail "the message of an empty game's error on a line of its own: $(cat "$tmp/err")"
half=$(($(wc -c <"$g") / 2))
head -c "$half" "$g" >"$tmp/half.fm"
expect_error 1 "$(absolute_path "$tmp/half.fm"): The file ends at byte $half, expected " "$tmp/half.fm"
grep -q "^varrow-cli: Error Loading Entity Number: " "$tmp/err" || fail "a game cut in a table: $(cat "$tmp/err")"
printf 'not a saved game at all' >"$tmp/text.fm"
expect_error 1 "The file doesn't seem to be a valid FM saved game." "$tmp/text.fm"

expect_error 1 "Couldn't read from Shortlist File, make sure the file exists." "$g" --shortlist "$tmp/none.slf"
printf '\x03\x01\x66\x6c\x73\x2e\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$tmp/bad.slf"
expect_error 1 "The file doesn't seem to be a valid Shortlist file." "$g" --shortlist "$tmp/bad.slf"
"$cli" "$g" --quiet --save-shortlist "$tmp/none/x.slf" >/dev/null 2>"$tmp/err" && fail "saved into a missing folder"
grep -qF "Couldn't write to Shortlist File, make sure no other program is reading or writing to it." "$tmp/err" ||
  fail "shortlist write error: $(cat "$tmp/err")"
# Every argument is checked before the game is loaded: the missing game is never reached.
expect_error 2 "Couldn't create an exporter for a file with the extension: .xls" "$tmp/none.fm" --output "$tmp/list.xls"
[ ! -e "$tmp/list.xls" ] || fail "wrote a file without an exporter"
expect_error 2 "--output needs a file name" "$tmp/none.fm" --output ""
expect_error 2 "--save-shortlist needs a file name" "$tmp/none.fm" --save-shortlist=
# /dev/stdout and a FIFO are Unix files: a Windows program under Wine has no such files.
if [ -z "${VARROW_TEST_WINDOWS:-}" ]; then
  expect_error 2 "has no extension: --format csv, txt or html chooses the format" "$tmp/none.fm" --output /dev/stdout
  # A target without an extension, such as a named pipe or a device, takes --format.
  "$cli" "$g" --quiet --columns Name,Age --output /dev/stdout --format csv | cat >"$tmp/device.csv"
  "$cli" "$g" --quiet --columns Name,Age --format csv >"$tmp/plain.csv"
  cmp -s "$tmp/device.csv" "$tmp/plain.csv" || fail "--output /dev/stdout --format csv"
  mkfifo "$tmp/fifo"
  cat "$tmp/fifo" >"$tmp/fifo.html" &
  "$cli" "$g" --quiet --columns Name,Age --output "$tmp/fifo" --format html
  wait
  grep -q "<table" "$tmp/fifo.html" || fail "--output FIFO --format html"
fi
expect_error 1 "Cannot create file" "$g" --output "$tmp/none/list.csv"

# Names outside ASCII reach the program whole, and its messages give them back in UTF-8.
mkdir "$tmp/Sjöberg"
cp "$g" "$tmp/Sjöberg/Åland ü.fm"
[ "$(info_value "$tmp/Sjöberg/Åland ü.fm" Players)" = "$(info_value "$g" Players)" ] || fail "a game under a non-ASCII name"
expect_error 1 "Cannot create file \"$tmp/Sjöberg/none/Żółw.csv\"" "$g" --output "$tmp/Sjöberg/none/Żółw.csv"

# --help and --version succeed without a game.
"$cli" --help >"$tmp/help"
grep -q "^Usage: varrow-cli GAME.fm" "$tmp/help" || fail "--help"
[ "$("$cli" --version)" = "varrow-cli 3.22" ] || fail "--version"
echo ok
