#!/usr/bin/env bash
# Peak memory of a level run: each shipped level ("<n>Game" in the scene list) played headless for
# FRAMES frames (default 600, ten seconds, the player standing still), then its last frame drawn
# offscreen at 1280 x 720 as --screenshot does; /usr/bin/time -v reports the process's maximum
# resident set size, printed here in MiB.
#   bench/level_memory.sh [BINARY] [FRAMES]      (BINARY defaults to build/emberline)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/emberline}
frames=${2:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
levels=$(grep -o '"[0-9]*Game"' "$root/data/scenes/scene_list.json" | tr -d '"')
for scene in $levels; do
  rm -rf "$work/store"
  /usr/bin/time -v "$binary" --headless --scene "$scene" --seed 1 --frames "$frames" \
    --screenshot "$work/$scene.png" --data-dir "$work/store" >/dev/null 2>"$work/time.txt" || {
    echo "$scene: the run failed:" >&2
    cat "$work/time.txt" >&2
    exit 1
  }
  kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  printf '%s: peak memory %d.%d MiB\n' "$scene" $((kib / 1024)) $((kib % 1024 * 10 / 1024))
done
