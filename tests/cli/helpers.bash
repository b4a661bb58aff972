# Shared by the command-line tests: each script is run as  bash SCRIPT VARROW_CLI VARROW_MKGAME.
set -euo pipefail

cli="$1"
mkgame="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A generated game of about N people: make_game FILE N [more mkgame options].
make_game() {
  local file="$1" people="$2"
  shift 2
  "$mkgame" "$file" --people "$people" --seed 11 "$@" >/dev/null
}

# The value of a "name: value" line of --info.
info_value() {
  local game="$1" name="$2"
  "$cli" "$game" --info --quiet | sed -n "s/^$name: //p"
}

# A path as varrow-cli prints it: as given (shown_path) or made absolute (absolute_path). Under Wine
# (VARROW_TEST_WINDOWS set) a Unix path is spelt with backslashes, and made absolute on drive Z:.
shown_path() {
  if [ -n "${VARROW_TEST_WINDOWS:-}" ]; then printf '%s' "${1//\//\\}"; else printf '%s' "$1"; fi
}
absolute_path() {
  if [ -n "${VARROW_TEST_WINDOWS:-}" ]; then printf 'Z:%s' "$(shown_path "$1")"; else printf '%s' "$1"; fi
}

# Runs the program expecting exit status STATUS and standard error containing TEXT:
#   expect_error STATUS TEXT ARGS...
expect_error() {
  local status="$1" text="$2"
  shift 2
  local rc=0
  "$cli" "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
  [ "$rc" -eq "$status" ] || fail "varrow-cli $* exited with $rc, not $status: $(cat "$tmp/err")"
  grep -qF -- "$text" "$tmp/err" || fail "varrow-cli $* did not say: $text (said: $(cat "$tmp/err"))"
  [ ! -s "$tmp/out" ] || fail "varrow-cli $* wrote to standard output"
}

# Splits CSV lines of quoted fields into one line per field, "F" and the field, and an "E" line after
# each record. Every field is quoted and a quote inside is doubled, so the walk needs no more.
csv_fields() {
  awk '{
    n = length($0); field = ""; inq = 0
    for (i = 1; i <= n; i++) {
      c = substr($0, i, 1)
      if (inq) {
        if (c == "\"") {
          if (substr($0, i + 1, 1) == "\"") { field = field c; i++ } else inq = 0
        } else field = field c
      } else if (c == "\"") inq = 1
      else if (c == ",") { print "F" field; field = "" }
      else if (c != "\r") field = field c
    }
    print "F" field; print "E"
  }' "$@"
}

# The number of fields of each CSV record, one line per record.
csv_field_counts() {
  csv_fields "$@" | awk 'BEGIN { n = 0 } /^E$/ { print n; n = 0; next } { n++ }'
}

# Column K (from 1) of a CSV file, one value per record, header included.
csv_column() {
  local k="$1"
  shift
  csv_fields "$@" | awk -v k="$k" 'BEGIN { n = 0 } /^E$/ { n = 0; next } { n++; if (n == k) print substr($0, 2) }'
}
