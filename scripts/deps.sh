#!/usr/bin/env bash
# Installs the Debian packages Vexholm needs that are missing.
#   deps.sh play               building and playing the game (the default)
#   deps.sh test [--with-fuzz]  also the tests, the benchmarks and the media
#                               checks; --with-fuzz adds the fuzzers' compiler
set -euo pipefail
PLAY=(g++ cmake ninja-build pkg-config
      libsdl2-dev libsdl2-ttf-dev libpugixml-dev
      fonts-liberation2 fonts-dejavu-core)
TEST=(python3
      libgtest-dev libgmock-dev libbenchmark-dev
      xvfb x11-utils xdotool imagemagick)  # the tests that run the game on an X server of their own
PKGS=("${PLAY[@]}")
case "${1:-play}" in
  play) ;;
  test)
    PKGS+=("${TEST[@]}")
    if [ "${2:-}" = "--with-fuzz" ]; then PKGS+=(clang libclang-rt-14-dev); fi
    ;;
  *) sed -n '2,5p' "$0" >&2; exit 2 ;;
esac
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
