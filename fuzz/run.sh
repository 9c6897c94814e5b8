#!/usr/bin/env bash
# Builds the fuzz targets (clang, address and undefined-behaviour sanitizers)
# and runs each for a bounded time: fuzz/run.sh [seconds per target, default 60].
# New inputs go to a scratch corpus in the build folder; the committed seeds
# under fuzz/corpus/ are only read. A crash leaves its input in
# <build>/fuzz-artifacts/ and fails the script.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD:-$root/build-fuzz}"
targets=(gamedata)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEXHOLM_SANITIZE=ON -DVEXHOLM_FUZZ=ON -DVEXHOLM_TESTS=OFF -DVEXHOLM_BENCH=OFF
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/fuzz-artifacts"
for t in "${targets[@]}"; do
  work="$build/fuzz-work/$t"
  mkdir -p "$work"
  dict=()
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
  echo "== fuzzing $t for ${seconds}s"
  "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="$build/fuzz-artifacts/$t-" \
    "$work" "$root/fuzz/corpus/$t"
done
