#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXHOLM_TESTS=OFF -DVEXHOLM_BENCH=OFF
cmake --build build --target vexholm -j"$(nproc)"
exec ./build/vexholm
