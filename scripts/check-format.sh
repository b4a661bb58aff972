#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the project differs from what the project's .clang-format makes of it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
differing=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || differing+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h')
if ((${#differing[@]})); then
  echo "These files differ from .clang-format (run: clang-format -i FILE):" >&2
  printf '  %s\n' "${differing[@]}" >&2
  exit 1
fi
