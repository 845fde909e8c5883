#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in build-fuzz/, then fuzzes one of them.
#
#   tools/fuzz.sh TARGET [SECONDS [JOBS]] [-- LIBFUZZER_OPTIONS...]   fuzz (default 600 s, 1 job)
#   tools/fuzz.sh --merge TARGET     fold what fuzzing found, minimised, into fuzz/corpus/TARGET/
#                                    (files named regression-* there are always kept)
#   tools/fuzz.sh --build            only build
#   tools/fuzz.sh --list             the targets
#
# The committed corpus is read, never written while fuzzing: new inputs go to
# build-fuzz/fuzz-work/TARGET/corpus/, crashes, leaks and time-outs to build-fuzz/fuzz-work/TARGET/,
# and the log to build-fuzz/fuzz-work/TARGET/fuzz-*.log. Needs clang 14 and libFuzzer
# (Debian: clang libclang-rt-14-dev). To fuzz several targets at once, run --build first, then
# each with EMBERLINE_FUZZ_SKIP_BUILD=1 (parallel builds of one tree trip over each other).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${EMBERLINE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
work="$build/fuzz-work"


build_all() {
  for tool in clang clang++; do
    command -v "$tool" >/dev/null || { echo "fuzz: $tool is missing: apt-get install -y clang libclang-rt-14-dev" >&2; exit 1; }
  done
  if [ ! -f "$build/CMakeCache.txt" ]; then
    # No NDEBUG: an input that reaches an assertion is a fault the fuzzer must see.
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DEMBERLINE_FUZZ=ON -DEMBERLINE_TESTS=OFF \
      -DEMBERLINE_BENCH=OFF >/dev/null
  else
    cmake "$build" >/dev/null  # picks up targets added since (the Tiled one)
  fi
  local names
  names=$(sed -n 's/^set(fuzz_targets \(.*\))$/\1/p' "$root/fuzz/CMakeLists.txt")
  local list=()
  for name in $names; do list+=("${name}_fuzz"); done
  cmake --build "$build" --target "${list[@]}" -j "${EMBERLINE_FUZZ_BUILD_JOBS:-4}"
}

options_for() {
  local target=$1
  local options=(-timeout=10 -rss_limit_mb=2048 -max_len="${EMBERLINE_FUZZ_MAX_LEN:-8192}")
  [ -f "$root/fuzz/dict/$target.dict" ] && options+=(-dict="$root/fuzz/dict/$target.dict")
  echo "${options[@]}"
}

case "${1:-}" in
  ""|-h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 2 ;;
  --list) sed -n 's/^set(fuzz_targets \(.*\))$/\1/p' "$root/fuzz/CMakeLists.txt" | tr ' ' '\n'; exit 0 ;;
  --build) build_all; exit 0 ;;
  --merge)
    target=${2:?"usage: tools/fuzz.sh --merge TARGET"}
    [ -n "${EMBERLINE_FUZZ_SKIP_BUILD:-}" ] || build_all
    corpus="$root/fuzz/corpus/$target"
    mkdir -p "$corpus" "$work/$target/corpus"
    # -merge=1 keeps only inputs that add coverage, the smallest first; the old corpus is merged in
    # too. Counting edges without their hit counts keeps the committed corpus to a few hundred files.
    fresh=$(mktemp -d)
    "$build/fuzz/${target}_fuzz" -merge=1 -use_counters=0 -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      "$fresh" "$corpus" "$work/$target/corpus"
    # Inputs of faults found and fixed stay under their own names, whatever coverage they add.
    find "$corpus" -maxdepth 1 -name 'regression-*' -exec cp {} "$fresh" \;
    rm -rf "$corpus"; mv "$fresh" "$corpus"; chmod 755 "$corpus"
    echo "fuzz: $corpus holds $(ls "$corpus" | wc -l) inputs"
    exit 0 ;;
esac

target=$1; shift
seconds=600; jobs=1
if [ $# -gt 0 ] && [ "$1" != "--" ]; then seconds=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" != "--" ]; then jobs=$1; shift; fi
[ "${1:-}" = "--" ] && shift
[ -n "${EMBERLINE_FUZZ_SKIP_BUILD:-}" ] || build_all
[ -x "$build/fuzz/${target}_fuzz" ] || { echo "fuzz: no target \"$target\" (tools/fuzz.sh --list)" >&2; exit 2; }
mkdir -p "$work/$target/corpus"
# Targets write their inputs and the game's store to a temporary folder; on tmpfs the store's
# syncs cost nothing, which doubles the speed of the targets that make a runtime per input.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
cd "$work/$target"
# shellcheck disable=SC2046
exec "$build/fuzz/${target}_fuzz" $(options_for "$target") -max_total_time="$seconds" -jobs="$jobs" \
  -workers="$jobs" -print_final_stats=1 -artifact_prefix="$work/$target/" "$@" \
  "$work/$target/corpus" "$root/fuzz/corpus/$target"
