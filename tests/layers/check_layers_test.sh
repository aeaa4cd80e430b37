#!/usr/bin/env bash
# The layer check on small made-up trees: a clean tree passes; an include that
# goes up, one into a folder without a place in the order, and one into tests/
# each fail with the file, the line and the include named.
set -uo pipefail
check=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/rubout-layers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

expect() {  # expect NAME WANTED-RC PATTERN... (patterns the output must hold)
  local name=$1 wanted=$2
  shift 2
  local out rc
  out=$("$check" "$scratch/$name" 2>&1)
  rc=$?
  if ((rc != wanted)); then
    echo "FAIL $name: exit code $rc, wanted $wanted; output:"
    echo "$out"
    ((failures++))
  fi
  for pattern in "$@"; do
    if ! grep -qF -- "$pattern" <<<"$out"; then
      echo "FAIL $name: output lacks '$pattern'; output:"
      echo "$out"
      ((failures++))
    fi
  done
}

tree() {  # tree NAME: an order file and a few files that include downwards
  local t=$scratch/$1
  mkdir -p "$t/cmake" "$t/engine/core" "$t/game/core" "$t/game/ui" "$t/app"
  printf '# bottom first\nengine\ngame/core\ngame/ui\ngame\napp\n' >"$t/cmake/Layers.txt"
  printf '#pragma once\n' >"$t/engine/core/World.h"
  printf '#pragma once\n#include <string>\n#include "engine/core/World.h"\n' >"$t/game/core/State.h"
  printf '#include "game/ui/Screen.h"\n#include "game/core/State.h"\n' >"$t/game/ui/Screen.cpp"
  printf '#pragma once\n' >"$t/game/ui/Screen.h"
  printf '#include "game/ui/Screen.h"\n#include "stb_image.h"\n' >"$t/app/main.cpp"
}

tree clean
expect clean 0

tree up
printf '#pragma once\n#include "engine/core/World.h"\n  #include "game/ui/Screen.h"\n' >"$scratch/up/game/core/State.h"
expect up 1 'game/core/State.h:3:' '"game/ui/Screen.h": goes up from game/core to game/ui'

tree engineUp
printf '#include "app/Options.h"\n' >"$scratch/engineUp/engine/core/World.cpp"
expect engineUp 1 'engine/core/World.cpp:1:' 'goes up from engine to app'

# The engine's folders in their own order: a widget that reaches the event
# system above it is refused, the event system reaching the widgets is not.
tree engineFolders
t=$scratch/engineFolders
printf '# bottom first\nengine/core\nengine/ui\nengine/input\ngame/core\ngame/ui\ngame\napp\n' >"$t/cmake/Layers.txt"
mkdir -p "$t/engine/ui" "$t/engine/input"
printf '#pragma once\n#include "engine/core/World.h"\n' >"$t/engine/ui/Graphic.h"
printf '#include "engine/ui/Graphic.h"\n' >"$t/engine/input/EventSystem.cpp"
expect engineFolders 0
printf '#pragma once\n#include "engine/input/EventSystem.h"\n' >"$t/engine/ui/Graphic.h"
expect engineFolders 1 'engine/ui/Graphic.h:2:' 'goes up from engine/ui to engine/input'

tree unplaced
mkdir -p "$scratch/unplaced/game/shop"
printf '#include "game/core/State.h"\n' >"$scratch/unplaced/game/shop/Shop.cpp"
printf '#include "game/shop/Shop.h"\n' >"$scratch/unplaced/game/ui/Menu.cpp"
expect unplaced 1 'folder game/shop has no place in cmake/Layers.txt' 'game/ui/Menu.cpp:1:'

tree testsInclude
printf '#include "tests/game/GameTestWorld.h"\n' >"$scratch/testsInclude/game/ui/Debug.cpp"
expect testsInclude 1 'game/ui/Debug.cpp:1:' 'may not include from tests/'

tree noOrder
rm "$scratch/noOrder/cmake/Layers.txt"
expect noOrder 2 'not found'

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the layer check passed every case"
