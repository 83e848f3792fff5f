#!/usr/bin/env bash
# The game in the build tree, and one put in place by `cmake --install`, start from any directory:
# each finds its resources beside itself, seeds a fresh data directory and opens the menu.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

check() {
  local game=$1 where=$2 data=$scratch/data-$3
  mkdir -p "$where"
  cd "$where"
  "$game" --version | grep -q '^gravewick ' || { echo "$game --version printed no version"; exit 1; }
  local status=0
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 4 "$game" --data-dir "$data" >"$scratch/out" 2>&1 || status=$?
  # Still running when the time ran out: it started and stayed up.
  if [[ $status -ne 124 ]]; then
    echo "$game, started in $where, ended with status $status:"; cat "$scratch/out"; exit 1
  fi
  grep -q 'calling function menu' "$scratch/out" || { echo "$game never opened the menu:"; cat "$scratch/out"; exit 1; }
  [[ -s $data/kp-data.db ]] || { echo "$game kept no saves in $data"; exit 1; }
  echo "$game starts from $where"
}

check "$(cd "$build" && pwd)/gravewick" / built
check "$scratch/prefix/bin/gravewick" "$scratch/elsewhere" installed

# A copy on its own, away from its resources, says so and stops rather than showing an empty game.
mkdir -p "$scratch/lone"
cp "$build/gravewick" "$scratch/lone/"
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 4 "$scratch/lone/gravewick" --data-dir "$scratch/data-lone" \
  >"$scratch/out" 2>&1 || status=$?
if [[ $status -ne 1 ]] || ! grep -q "cannot find the game's resources" "$scratch/out"; then
  echo "a lone copy ended with status $status:"; cat "$scratch/out"; exit 1
fi
echo "a lone copy says it cannot find its resources"
