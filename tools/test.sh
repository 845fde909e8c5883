#!/usr/bin/env bash
# Builds everything and runs every test (unit and scenario), then guards the shipped data: the game's
# own data check, and every generated file against what its script writes (data/GENERATED.md).
# Needs no display and no audio device.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${EMBERLINE_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
"$build/emberline" --check-data --data-root "$root/data"
python3 "$root/tools/check_generated.py"
