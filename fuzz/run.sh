#!/usr/bin/env bash
# Builds the fuzz targets (clang, address and undefined-behaviour sanitizers)
# and runs each for a bounded time: fuzz/run.sh [seconds per target, default 60].
# FUZZ_RUNS=n runs each for n executions instead (the long runs).
# New inputs go to a scratch corpus in the build folder; the committed seeds
# under fuzz/corpus/ are only read. A crash leaves its input in
# <build>/fuzz-artifacts/ and fails the script.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD:-$root/build-fuzz}"
targets=(gamedata bmp village save)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEXHOLM_SANITIZE=ON -DVEXHOLM_FUZZ=ON -DVEXHOLM_TESTS=OFF -DVEXHOLM_BENCH=OFF
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/fuzz-artifacts"
for t in "${targets[@]}"; do
  work="$build/fuzz-work/$t"
  mkdir -p "$work"
  dict=()
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
  echo "== fuzzing $t for ${FUZZ_RUNS:+$FUZZ_RUNS runs}${FUZZ_RUNS:-${seconds}s}"
  limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  "$build/fuzz/${t}_fuzz" "${limit[@]}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="$build/fuzz-artifacts/$t-" \
    "$work" "$root/fuzz/corpus/$t"
done
