#!/usr/bin/env bash
# Builds the fuzzers with clang, seeds them with files from the writer, and runs each in turn.
# Usage: scripts/fuzz.sh [SECONDS PER HARNESS] (default 600)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DVARROW_FUZZ=ON -DVARROW_TESTS=OFF -DVARROW_GUI=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
corpus="$root/build-fuzz/corpus"
mkdir -p "$corpus/savegame" "$corpus/langdb" "$corpus/shortlist" "$corpus/criteria" "$root/fuzz/regressions"
"$root/build-fuzz/fuzz/make_fuzz_corpus" "$corpus/savegame" "$corpus/langdb" "$corpus/shortlist" "$corpus/criteria"
cd "$root/build-fuzz"
for harness in savegame langdb shortlist criteria; do
  dict=()
  [ -f "$root/fuzz/fuzz_$harness.dict" ] && dict=(-dict="$root/fuzz/fuzz_$harness.dict")
  ASAN_OPTIONS=detect_leaks=0 "./fuzz/fuzz_$harness" "${dict[@]}" -max_len=262144 \
    -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$root/fuzz/regressions/" "$corpus/$harness" "$root/fuzz/regressions"
done
