#!/usr/bin/env bash
# Makes the screenshots in docs/screens from headless runs of the game on fresh
# data folders. Builds nothing: pass the game executable (default
# build/default/app/rubout).
#
#   docs/screens/make-screens.sh [path/to/rubout]
#
# At 1080x1920: start-up, home, a level mid-stroke, the win and the fail
# result, settings open, a granted hint, the special-level offer, the shop on
# both tabs and the collection room; home, level, win, fail, shop and room also
# at 1080x2400 and 1536x2048.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Runs have quiet ads (no app-open ad covers the start), so the game scene
# comes once the start-up bar is full, at 6 s.
#
# First launch: the loading bar (on the second frame), then straight into level 1, rubbed halfway (the
# finger still down), then rubbed to a win. This run also leaves the data of a
# player who has won level 1, so the next launch opens on the home screen.
cat >"$work/first.txt" <<'EOF'
frames 2
screenshot startup.png
wait 7
scratch card:right:0 0.35
screenshot level.png
scratch card:right:0 0.8
release
wait 3
screenshot win.png
EOF

# The second launch: the home screen, then the settings.
cat >"$work/home.txt" <<'EOF'
wait 7
screenshot home.png
tap action:UISettings.Show
wait 1
screenshot settings.png
EOF

# Levels 1 and 2 won, then level 3 lost by uncovering the pot's bottom.
cat >"$work/fail.txt" <<'EOF'
wait 7
scratch card:right:0 0.8
release
wait 3
tap action:StageController.Next
wait 2
scratch card:right:0 0.8
release
wait 3
tap action:StageController.Next
wait 2
scratch card:lose:0 0.6
release
wait 3
screenshot fail.png
EOF

# From home: level 2 with its hint granted (the test build grants its video at
# once); on another copy of the data, levels 2 to 6 won and the special level
# offered after the sixth (the rate-us popup after the third gets five stars,
# the bonus round after the fifth is turned down).
printf 'wait 7\ntap action:StageController.StartGame\nwait 2\ntap action:GameUIController.WatchAdsHint\nframes 2\nscreenshot hint.png\n' >"$work/hint.txt"
{
  printf 'wait 7\ntap action:StageController.StartGame\nwait 2\n'
  for level in 2 3 4 5 6; do
    printf 'scratch card:right:0 0.8\nrelease\nwait 3\ntap action:StageController.Next\nwait 2\n'
    # The bonus round comes after the fifth level: "No thanks".
    [[ $level == 5 ]] && printf 'tap action:BonusRound.Skip\nwait 2\n'
    # Five stars, then the platform's review prompt is put off (its "Not now" button).
    [[ $level == 3 ]] && printf 'tap Canvas/RateUs/Panel/Star5\nwait 2\npress 728 1180\nrelease\nwait 2\n'
  done
  printf 'screenshot offer.png\n'
} >"$work/offer.txt"
# The shop on its skins and its weapons tab, and the collection room with the
# pet slot chosen, for the player who has won level 1.
cat >"$work/shop.txt" <<'EOF'
wait 7
tap action:Shop.Show
wait 1.5
screenshot shop.png
tap Canvas/Shop/TabWeapons
wait 1
screenshot weapons.png
tap action:Shop.Hide
wait 0.5
tap action:CollectionRoom.Show
wait 0.5
tap Canvas/CollectionRoom/Room/Spot1
wait 1
screenshot room.png
EOF

for size in 1080x1920 1080x2400 1536x2048; do
  data=$work/data-$size
  play "$size" "$data" "$work/first.txt"
  play "$size" "$data" "$work/home.txt"
  suffix=
  [[ $size == 1080x1920 ]] || suffix=-$size
  keep home.png "home$suffix.png"
  keep level.png "level$suffix.png"
  keep win.png "win$suffix.png"
  play "$size" "$work/data-fail-$size" "$work/fail.txt"
  keep fail.png "fail$suffix.png"
  play "$size" "$data" "$work/shop.txt"
  keep shop.png "shop$suffix.png"
  keep weapons.png "weapons$suffix.png"
  keep room.png "room$suffix.png"
  if [[ $size == 1080x1920 ]]; then
    keep startup.png startup.png
    keep settings.png settings.png
    cp -r "$data" "$work/data-hint"
    play "$size" "$work/data-hint" "$work/hint.txt" --for-testing
    keep hint.png hint.png
    play "$size" "$data" "$work/offer.txt" --for-testing
    keep offer.png offer.png
  fi
done
