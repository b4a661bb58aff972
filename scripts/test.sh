#!/usr/bin/env bash
# Builds Varrow with its tests and runs them; then again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/check-format.sh"

"$root/scripts/build.sh" "$root/build" -DVARROW_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"

if [ "${VARROW_SKIP_SANITIZERS:-0}" != "1" ]; then
  # The core, the command line and their tests; the widget tests run in the plain build above. Warnings
  # are errors in the plain build only: the sanitizers' instrumentation makes GCC's flow warnings
  # (-Warray-bounds) report accesses the plain build proves safe.
  "$root/scripts/build.sh" "$root/build-asan" -DVARROW_SANITIZE=ON -DVARROW_GUI=OFF -DVARROW_WERROR=OFF
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$(nproc)"
fi
