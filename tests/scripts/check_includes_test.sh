#!/usr/bin/env bash
# The include check on small trees, one per case: each writes one include into one file and
# expects the check to pass, or to fail naming the file.
# Usage: check_includes_test.sh CHECK-INCLUDES
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect pass|fail FILE INCLUDE
expect() {
  local want=$1 file=$2 include=$3 tree="$work/case$RANDOM$RANDOM"
  mkdir -p "$tree/src/engine/base" "$tree/src/$(dirname "$file")"
  echo '#pragma once' > "$tree/src/engine/base/log.h"
  printf '#pragma once\n#include %s\n' "$include" > "$tree/src/$file"
  # The included header exists too, as it would in a tree that builds.
  local target=${include//[\"<>]/}
  if [[ $include == \"* && $target != *../* ]]; then
    mkdir -p "$tree/src/$(dirname "$target")" && echo '#pragma once' > "$tree/src/$target"
  fi
  local out status
  out=$("$check" "$tree" 2>&1); status=$?
  if [[ $want == pass && $status -ne 0 ]]; then
    echo "FAIL: $file including $include should pass, but: $out"; failures=$((failures + 1))
  elif [[ $want == fail && ( $status -eq 0 || $out != *"src/$file"* ) ]]; then
    echo "FAIL: $file including $include should fail naming the file; status $status: $out"
    failures=$((failures + 1))
  fi
}

expect pass engine/display/node.h '"engine/base/log.h"'
expect pass engine/display/node.h '<vector>'
expect pass core/game.h '"engine/runtime/host.h"'
expect pass play/level.h '"zombies/zombie.h"'
expect pass app/main.cpp '"menus/menu.h"'
expect pass engine/desktop/window.cpp '<SDL2/SDL.h>'
expect pass engine/physics/world.cpp '<box2d/box2d.h>'

expect fail engine/base/log2.h '"engine/display/node.h"'
expect fail engine/time/clock.h '"core/game.h"'
expect fail core/game.h '"play/level.h"'
expect fail world/attempt.h '"launcher/saw.h"'
expect fail menus/menu.h '"play/level.h"'
expect fail play/level.h '"editor/editor.h"'
expect fail core/sound.cpp '"../engine/audio/mixer.h"'
expect fail engine/audio/mixer.cpp '<SDL2/SDL_mixer.h>'
expect fail objects/wall.cpp '<box2d/box2d.h>'
expect fail engine/services/http.cpp '<curl/curl.h>'

[[ $failures -eq 0 ]] && echo "include check: every case as expected"
exit $((failures > 0))
