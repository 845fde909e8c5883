#!/usr/bin/env bash
# Builds everything and runs every test (unit and scenario), then guards the shipped data: the game's
# own data check, and every generated file against what its script writes (data/GENERATED.md).
# Needs no display and no audio device. Prints a short summary; the whole test output is kept in
# the build folder. EMBERLINE_JOBS sets the number of build and test jobs.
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
    exit "$status"
fi
echo "checking the data..."
"$build/emberline" --check-data --data-root "$root/data" | tail -n 20
python3 "$root/tools/check_generated.py"
