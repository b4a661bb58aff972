#!/usr/bin/env bash
# The core's layers include only from themselves and the layers below them, and the core includes no
# widget header. The link lines enforce the same for symbols; this catches header-only includes too.
set -euo pipefail
core="$(cd "$(dirname "$0")/../src/core" && pwd)"
layers=(base io records model game search export)
status=0
for i in "${!layers[@]}"; do
  layer="${layers[$i]}"
  allowed="${layers[*]:0:$((i + 1))}"
  while IFS= read -r line; do
    file="${line%%:*}"
    included="$(sed -E 's|.*#include "core/([a-z]+)/.*|\1|' <<<"$line")"
    if [[ " $allowed " != *" $included "* ]]; then
      echo "${file#"$core"/} includes from core/$included, a layer above $layer"
      status=1
    fi
  done < <(grep -H '#include "core/' "$core/$layer"/*.h "$core/$layer"/*.cpp || true)
done
if grep -rlE '#include <Qt(Widgets|Gui)|#include <Q(Widget|Dialog|MainWindow|Application)>' "$core"; then
  echo "the core includes a widget header"
  status=1
fi
[ "$status" -eq 0 ] && echo ok
exit "$status"
