#!/usr/bin/env bash
# Start-up to the first drawn frame: runs the game headless on the main menu for one frame with a
# screenshot, RUNS times (default 20), and prints the median, lowest and highest wall time.
#   bench/startup.sh [BINARY] [RUNS]      (BINARY defaults to build/emberline)
# Goal: a median under 300 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/emberline}
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$binary" --headless --scene Start --frames 1 --screenshot "$work/x.png" --data-dir "$work/store" >/dev/null 2>&1
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$binary" --headless --scene Start --frames 1 --screenshot "$work/x.png" --data-dir "$work/store" >/dev/null 2>&1
  times+=($(( ($(date +%s%N) - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }
echo "startup to first drawn frame, $runs runs: median $(ms "${sorted[$((runs / 2))]}") ms," \
     "lowest $(ms "${sorted[0]}") ms, highest $(ms "${sorted[$((runs - 1))]}") ms"
