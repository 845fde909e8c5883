#!/usr/bin/env bash
# Builds the game (only the game: not the tests or benchmarks) if needed and starts it in a window.
# Any arguments go to the game. EMBERLINE_JOBS sets the number of build jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${EMBERLINE_BUILD_DIR:-$root/build}"
mkdir -p "$build"
if [ ! -x "$build/emberline" ]; then
    echo "building Emberline, first time takes a few minutes"
fi
"$root/tools/build.sh" emberline >"$build/play-build.log" 2>&1 || {
    echo "the build failed; its output:" >&2
    tail -n 40 "$build/play-build.log" >&2
    exit 1
}
exec "$build/emberline" --data-root "$root/data" "$@"
