#!/usr/bin/env bash
# Configures and builds in build/ (Release with debug info), after the package check.
#   tools/build.sh              everything: the game, tests, fuzz replays and benchmarks
#   tools/build.sh emberline    only the named targets
# EMBERLINE_JOBS sets the number of build jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="${EMBERLINE_BUILD_DIR:-$root/build}"
jobs="${EMBERLINE_JOBS:-$(nproc)}"
extra=()
if [ -n "${CI:-}" ]; then extra+=(-DEMBERLINE_WERROR=ON); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$jobs" "${targets[@]}"
