#!/usr/bin/env bash
# Speed work must not change a byte: runs the commands of bench/cold.sh and a few more on the
# 250,000-people world with two builds of varrow-cli and compares what they write.
#
#   bench/same-output.sh BUILD_BEFORE BUILD_AFTER
#
# The world and the widest criteria come from bench/cold.sh (run it once first).
set -euo pipefail

before=$1/src/cli/varrow-cli
after=$2/src/cli/varrow-cli
dir=${VARROW_BENCH_DIR:-/tmp/varrow-cold}
world=$dir/world-250k.fm
criteria=$dir/widest.json
[[ -s $world && -s $criteria ]] || { echo "run bench/cold.sh first" >&2; exit 1; }

status=0
compare() {
    local a b
    a=$("$before" "$world" --quiet "$@" | md5sum)
    b=$("$after" "$world" --quiet "$@" | md5sum)
    if [[ $a == "$b" ]]; then echo "same      $*"; else echo "DIFFERENT $*"; status=1; fi
}
compare --info
compare --format csv
compare --format csv --columns all
compare --format txt --columns all
compare --format html --columns all
compare --format csv --criteria "$criteria"
compare --format txt --sort "Scout Rating:desc"
compare --format csv --sort "Club"
# Every text column sorted, shown with the players' names.
for column in Name Nation Club Position "EU Member" Based Division Squad "Contract Type" "Leaving On Bosman" \
    "Squad Status" "Perceived Squad Status" "Transfer Status"; do
    compare --format csv --columns "Name,$column" --sort "$column"
done
exit $status
