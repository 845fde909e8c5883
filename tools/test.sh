#!/usr/bin/env bash
# Builds everything and runs every test (unit and scenario). Needs no display and no audio device.
# Prints a short summary; the whole output is kept in the build folder. EMBERLINE_JOBS sets the
# number of build and test jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${EMBERLINE_BUILD_DIR:-$root/build}"
jobs="${EMBERLINE_JOBS:-$(nproc)}"
mkdir -p "$build"
echo "building..."
"$root/tools/build.sh" >"$build/test-build.log" 2>&1 || {
    echo "the build failed; its output:" >&2
    tail -n 40 "$build/test-build.log" >&2
    exit 1
}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
log="$build/test-output.txt"
echo "testing..."
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" >"$log" 2>&1 || status=$?
grep -E "tests passed|Total Test time" "$log" || true
if [ "$status" -ne 0 ]; then
    sed -n '/The following tests FAILED/,$p' "$log" | cut -c1-160
    echo "whole output: $log"
fi
exit "$status"
