#!/usr/bin/env bash
# Installs the Debian packages Vexholm needs to build, test and play.
set -euo pipefail
PKGS=(g++ cmake ninja-build pkg-config python3
      libsdl2-dev libsdl2-ttf-dev libpugixml-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 fonts-dejavu-core
      xvfb x11-utils imagemagick)  # the tests that run the game on an X server of their own
if [ "${1:-}" = "--with-fuzz" ]; then PKGS+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
