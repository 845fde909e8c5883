#!/usr/bin/env bash
# Configures and builds the game in build/ (Release with debug info), after the package check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="${EMBERLINE_BUILD_DIR:-$root/build}"
extra=()
if [ -n "${CI:-}" ]; then extra+=(-DEMBERLINE_WERROR=ON); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
