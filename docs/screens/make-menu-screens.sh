#!/usr/bin/env bash
# Makes the menu screenshots in docs/screens from headless runs of the game:
# the home screen with its menu buttons, the level selector, the special
# selector and the settings popup, each at 1080x1920, 1080x2400 and 1536x2048,
# for a returning player at level 5 who has played the first special level.
# No ad covers the screens (the quiet services of the tests). Builds nothing:
# pass the game executable (default build/default/app/rubout).
#
#   docs/screens/make-menu-screens.sh [path/to/rubout]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
rubout=${1:-$root/build/default/app/rubout}
[[ -x $rubout ]] || {
  echo "make-menu-screens: no game executable at $rubout (build the rubout target first)" >&2
  exit 1
}
rubout=$(realpath "$rubout")
command -v sqlite3 >/dev/null || {
  echo "make-menu-screens: sqlite3 is needed to seed the player's progress" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/rubout-menu-screens.XXXXXX")
trap 'rm -rf "$work"' EXIT

play() {
  local size=$1 data=$2 script=$3
  if ! (cd "$work" && "$rubout" --headless --screen "$size" --data-dir "$data" --content-dir "$root/content" \
    --today 2026-12-22 --seed 7 --services "$root/tests/app/quiet_ads.json" --script "$script" >"$work/out.txt" 2>&1); then
    echo "make-menu-screens: the run of $(basename "$script") at $size failed:" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
}

keep() {
  if command -v convert >/dev/null; then
    convert "$work/$1" -resize 540x -strip "$here/$2"
  else
    cp "$work/$1" "$here/$2"
  fi
  echo "make-menu-screens: $2"
}

printf "wait 7\nquit\n" >"$work/first.txt"
cat >"$work/menus.txt" <<'SCRIPT'
wait 7
screenshot home.png
tap action:StageController.GetBackToLevelSelector
wait 1.5
screenshot levels.png
tap action:StageController.GetBackHome
wait 1
tap action:StageController.ShowLevelSpecialSelector
wait 1.5
screenshot special.png
tap Canvas/SpecialSelector/Panel/Home
wait 1
tap action:UISettings.Show
wait 0.5
screenshot settings.png
SCRIPT

for size in 1080x1920 1080x2400 1536x2048; do
  data=$work/data-$size
  play "$size" "$data" "$work/first.txt"
  sqlite3 "$data/settings.db" "insert or replace into settings values('com.rubout.game.gamedata', 'string', \
'{\"LevelIndex\":5,\"Levels\":[1,2,3,4],\"ListLevelSpecialPlayed\":[0]}')"
  play "$size" "$data" "$work/menus.txt"
  suffix=
  [[ $size == 1080x1920 ]] || suffix=-$size
  for shot in home levels special settings; do keep "$shot.png" "menu-$shot$suffix.png"; done
done
