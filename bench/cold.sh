#!/usr/bin/env bash
# Speed as a user meets it: every command runs in a fresh process, as a user opens a saved game once,
# so each run pays for the pages of a new heap and for whatever the end of the process costs.
#
#   bench/cold.sh [BUILD_DIR] [RUNS]
#
# Generates the 250,000-people world once (kept in $VARROW_BENCH_DIR, default /tmp/varrow-cold), then
# runs `cat` of the file and five varrow-cli commands RUNS times (default 5) interleaved, and prints for
# each the median wall time, the median processor time, the median peak RSS and the ratio of the
# median wall time to that of `cat`. The machine's load average is printed with the figures.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/timing.sh
source "$here/bench/timing.sh"
build=${1:-$here/build}
runs=${2:-5}
dir=${VARROW_BENCH_DIR:-/tmp/varrow-cold}
cli=$build/src/cli/varrow-cli
mkgame=$build/tools/mkgame/varrow-mkgame
world=$dir/world-250k.fm
criteria=$dir/widest.json

require_tools "$cli" "$mkgame"
mkdir -p "$dir"
[[ -s $world ]] || "$mkgame" "$world" --people 250000 >/dev/null

# The widest search: every range of the search window set, each minimum to the lowest and each maximum
# to the highest value its control takes, so nearly everyone is kept and every walk runs in full.
{
    echo '{'
    grep -oE '"spe[A-Za-z]+"' "$here/src/core/search/searchcriteria.h" | sort -u |
        awk '{ printf "%s  %s: %s", (NR > 1 ? ",\n" : ""), $1, ($1 ~ /Max/ ? "2147483647" : "-2147483648") }'
    echo
    echo '}'
} >"$criteria"

names=(cat info csv10 csvall widest)
commands=(
    "cat $world"
    "$cli $world --info --quiet"
    "$cli $world --quiet --format csv"
    "$cli $world --quiet --format csv --columns all"
    "$cli $world --quiet --format csv --criteria $criteria"
)

results=$(mktemp)
trap 'rm -f "$results"' EXIT
time_commands "$runs"

echo "world: $world ($(stat -c %s "$world") bytes), $runs runs each, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
base=$(column cat wall | median)
printf "%-8s %9s %9s %10s %8s\n" command "wall s" "cpu s" "peak MB" "x cat"
for n in "${names[@]}"; do
    wall=$(column "$n" wall | median)
    printf "%-8s %9.3f %9.3f %10.1f %8.1f\n" "$n" "$wall" "$(column "$n" cpu | median)" "$(column "$n" rss | median)" \
        "$(awk -v w="$wall" -v b="$base" 'BEGIN { print (b > 0 ? w / b : 0) }')"
done
