#!/usr/bin/env bash
# Builds the saved-game fuzzer with clang, seeds it with games from the writer, and runs it.
# Usage: scripts/fuzz.sh [SECONDS] (default 600)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DVARROW_FUZZ=ON -DVARROW_TESTS=OFF
corpus="$root/build-fuzz/corpus"
mkdir -p "$corpus" "$root/fuzz/regressions"
"$root/build-fuzz/fuzz/make_fuzz_corpus" "$corpus"
cd "$root/build-fuzz"
ASAN_OPTIONS=detect_leaks=0 ./fuzz/fuzz_savegame -dict="$root/fuzz/fuzz_savegame.dict" -max_len=262144 \
  -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$root/fuzz/regressions/" "$corpus" "$root/fuzz/regressions"
