#!/usr/bin/env bash
# Builds the game if needed and starts it in a window. Any arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
exec "${EMBERLINE_BUILD_DIR:-$root/build}/emberline" --data-root "$root/data" "$@"
