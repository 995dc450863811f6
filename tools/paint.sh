#!/usr/bin/env bash
# Paints every picture anew into assets/. Usage: tools/paint.sh [name-filter]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build-painter" -G Ninja -DMORVANE_PAINTER_ONLY=ON >/dev/null
cmake --build "$top/build-painter" --target morvane-painter >/dev/null
QT_QPA_PLATFORM=offscreen "$top/build-painter/tools/painter/morvane-painter" "$top/assets" "$@"
