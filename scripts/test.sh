#!/usr/bin/env bash
# Installs what is missing, checks the media against their tools, fuzzes the
# readers of outside files (25 s each), then builds and runs every test: the
# release build and the sanitizer build (address, undefined behaviour).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh test --with-fuzz
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs="$(nproc)"

echo "== the layers' walls (and SDL only behind the platform seam)"
./scripts/check_layers.sh

echo "== content is up to date with its tools"
python3 tools/check_content_fresh.py

if [ -x fuzz/run.sh ]; then
  echo "== fuzzing the readers of outside files (game data, pictures, village map, saved games)"
  fuzz/run.sh "${FUZZ_SECONDS:-25}"
fi

echo "== release build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" -LE xexit)
echo "== thirty starts of the game under Xvfb, each ended with Exit (alone: it times a real X server)"
(cd build && ctest --output-on-failure -L xexit)

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXHOLM_SANITIZE=ON -DVEXHOLM_BENCH=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$jobs" -LE xexit)

