#!/usr/bin/env bash
# What comparing with an earlier save costs, in fresh processes: the later save's card alone, the
# earlier save's card alone, and the later save's card with --since the earlier one.
#
#   bench/since.sh [BUILD_DIR] [RUNS]
#
# Generates the 250,000-people pair once (kept in $VARROW_BENCH_DIR, default /tmp/varrow-since):
# `varrow-mkgame --people 250000` and the same with `--advance 365`. Prints the median wall time and
# peak RSS of each command over RUNS runs (default 5), then the two aims: the --since run against the
# two loads (at most 1.1), and its memory beyond the later save alone against the earlier file's size
# (at most 0.3). The machine's load average is printed with the figures.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/timing.sh
source "$here/bench/timing.sh"
build=${1:-$here/build}
runs=${2:-5}
dir=${VARROW_BENCH_DIR:-/tmp/varrow-since}
cli=$build/src/cli/varrow-cli
mkgame=$build/tools/mkgame/varrow-mkgame
earlier=$dir/earlier-250k.fm
later=$dir/later-250k.fm

require_tools "$cli" "$mkgame"
mkdir -p "$dir"
[[ -s $earlier ]] || "$mkgame" "$earlier" --people 250000 >/dev/null
[[ -s $later ]] || "$mkgame" "$later" --people 250000 --advance 365 >/dev/null
# The first player listed: the youth intake comes last, so he is in both saves. The shortlist
# "first" holds its name in 14 bytes, the count at offset 30 and the first id at 34.
[[ -s $dir/first.slf ]] || "$cli" "$later" --quiet --columns Name --save-shortlist "$dir/first.slf" >/dev/null
uid=$(od -An -t d4 -j 34 -N 4 "$dir/first.slf" | tr -d ' ')

names=(later earlier since)
commands=(
    "$cli $later --quiet --card $uid"
    "$cli $earlier --quiet --card $uid"
    "$cli $later --quiet --card $uid --since $earlier"
)

results=$(mktemp)
trap 'rm -f "$results"' EXIT
time_commands "$runs"

size=$(stat -c %s "$earlier")
echo "earlier: $earlier ($size bytes), later: $later ($(stat -c %s "$later") bytes)"
echo "$runs runs each, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s %9s %10s\n" command "wall s" "peak MB"
for n in "${names[@]}"; do
    printf "%-8s %9.3f %10.1f\n" "$n" "$(column "$n" wall | median)" "$(column "$n" rss | median)"
done
awk -v l="$(column later wall | median)" -v e="$(column earlier wall | median)" -v s="$(column since wall | median)" \
    'BEGIN { printf "time: --since / (later + earlier) = %.2f (aim: at most 1.1)\n", s / (l + e) }'
awk -v l="$(column later rss | median)" -v s="$(column since rss | median)" -v f="$size" \
    'BEGIN { printf "memory: (since - later) / earlier file = %.1f MB / %.1f MB = %.3f (aim: at most 0.3)\n",
             s - l, f / 1048576, (s - l) * 1048576 / f }'
