#!/usr/bin/env bash
# The walls between the layers of src/: each folder includes only what lies
# below it. Prints every include that crosses a wall and fails if there is one.
set -uo pipefail
cd "$(dirname "$0")/../src"
bad=0
allowed() {  # folder of the including file, folder of the included one
  local from=$1 to=$2
  case $from in
    platform) [ "$to" = platform ] ;;
    core) [ "$to" = core ] || [ "$to" = platform ] ;;
    commands) [ "$to" != startup ] ;;
    startup) true ;;
    *) [ "$to" != commands ] && [ "$to" != startup ] ;;
  esac
}
include_re='#include *"([^"]+)"'
while IFS= read -r line; do
  file=${line%%:*}
  [[ $line =~ $include_re ]] || continue
  inc=${BASH_REMATCH[1]}
  [[ $inc == */* ]] || continue
  from=${file%%/*}
  [ "$file" = main.cpp ] && continue
  to=${inc%%/*}
  if ! allowed "$from" "$to"; then
    echo "layer wall: src/$file includes $inc"
    bad=1
  fi
done < <(grep -rn --include='*.cpp' --include='*.h' -E '^\s*#include *"' . | sed 's|^\./||')
# SDL only behind the platform seam.
if grep -rlE '#include *[<"]SDL' . | sed 's|^\./||' | grep -v '^platform/sdl_'; then
  echo "SDL is included outside src/platform/sdl_*.cpp (above)"
  bad=1
fi
exit $bad
