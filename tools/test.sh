#!/usr/bin/env bash
# Builds everything and runs every test (unit and scenario). Needs no display and no audio device.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "${EMBERLINE_BUILD_DIR:-$root/build}" --output-on-failure --parallel "$(nproc)"
