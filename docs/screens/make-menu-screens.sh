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

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
command -v sqlite3 >/dev/null || {
  echo "$tool: sqlite3 is needed to seed the player's progress" >&2
  exit 1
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
