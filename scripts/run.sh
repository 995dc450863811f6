#!/usr/bin/env bash
# Installs what is missing, builds Morvane and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" --target tesvirk
exec "$top/build/app/tesvirk"
