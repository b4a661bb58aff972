# Shared by the benchmark scripts that time whole processes; sourced, not run.
#
# require_tools PROGRAM...: stops the script unless every program is built.
require_tools() {
    local tool
    for tool in "$@"; do
        [[ -x $tool ]] || { echo "missing $tool: build varrow-cli and varrow-mkgame first" >&2; exit 1; }
    done
}

# time_commands RUNS: runs each of the commands in the array `commands` RUNS times, interleaved, and
# records one line a run in the file $results: the name from the array `names`, the wall seconds, the
# user and system processor seconds and the peak resident kilobytes.
time_commands() {
    local run i
    for ((run = 0; run < $1; ++run)); do
        for i in "${!commands[@]}"; do
            /usr/bin/time -f "${names[$i]} %e %U %S %M" -a -o "$results" ${commands[$i]} >/dev/null
        done
    done
}

# Medians by sorting each column in the shell, so any awk will do.
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# column NAME wall|cpu|rss: that figure of every run of the command NAME (rss in MB).
column() { awk -v n="$1" -v c="$2" '$1 == n { print (c == "cpu" ? $3 + $4 : (c == "rss" ? $5 / 1024 : $2)) }' "$results"; }
