#!/usr/bin/env bash
# Plays level 1 in a real window on a virtual X display, with real X11 mouse
# events: rubs the rain cloud away, clicks Next, and checks that the level was
# recorded as won and that the window then shows level 2.
#
#   tests/window/window_level1.sh path/to/rubout
#
# Exit 0 on success, 1 with a message on failure, 77 when the X tools are missing.
set -uo pipefail

rubout=${1:-build/default/app/rubout}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
content=$here/../../content

name=window_level1
source "$here/xvfb.sh"
if command -v xwd >/dev/null; then
  capture=xwd
elif command -v import >/dev/null; then
  capture=import
else
  skip "neither xwd (x11-apps) nor import (imagemagick) is installed to take the window's picture"
fi
command -v convert >/dev/null && command -v compare >/dev/null ||
  skip "ImageMagick's convert and compare are not installed (Debian package imagemagick)"

won_level1() { grep -q '"event":"level_complete","params":{"level":"001"' "$data/analytics.jsonl" 2>/dev/null; }

# What level 1, its result and level 2 look like, drawn headless from the same
# content. The window is then followed by its picture: each step waits until the
# window looks like the screen it needs, however slowly a busy machine runs the game.
cat >"$work/reference.txt" <<'EOF'
wait 9
screenshot level1.png
press 200 230
move 670 230
move 670 270
move 200 270
move 200 310
move 670 310
move 670 350
move 200 350
move 200 390
move 670 390
move 670 430
move 200 430
move 200 470
move 670 470
move 670 510
move 200 510
move 200 550
move 670 550
move 670 590
release
wait 3
screenshot result.png
tap action:StageController.Next
wait 3
dump level2.json
screenshot level2.png
EOF
(cd "$work" && "$rubout" --headless --data-dir "$work/reference-data" --content-dir "$content" --for-testing \
  --today 2026-12-22 --script reference.txt >"$work/reference.out" 2>&1) ||
  fail "the headless reference run failed: $(cat "$work/reference.out")"
grep -q '"level": *"StageLevel/Level_2"' "$work/level2.json" || fail "the headless reference did not reach level 2"
references=(level1 result level2)
for reference in "${references[@]}"; do
  convert "$work/$reference.png" -resize 540x960! "$work/$reference.small.png"
done

start_game '{}' --for-testing
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
[[ $width == 540 && $height == 960 ]] || fail "the window is ${width}x${height}, not 540x960"

# Takes the window's picture and measures its distance to each reference.
shot=$work/window.png
declare -A distance
look() {
  game_alive
  if [[ $capture == xwd ]]; then
    xwd -silent -id "$window" -out "$work/window.xwd" && convert "xwd:$work/window.xwd" "$shot"
  else
    import -window "$window" "$shot"
  fi || return 1
  [[ -s $shot ]] || return 1
  local reference
  for reference in "${references[@]}"; do
    distance[$reference]=$(compare -metric RMSE "$shot" "$work/$reference.small.png" null: 2>&1 |
      sed -E 's/.*\(([0-9.e+-]+)\).*/\1/' || true)
  done
}
# The window's picture is near reference $1 and clearly nearer it than the others.
shows() {
  look || return 1
  local reference
  for reference in "${references[@]}"; do
    [[ $reference == "$1" ]] && continue
    awk -v a="${distance[$1]}" -v b="${distance[$reference]}" 'BEGIN { exit !(a < 0.1 && a * 1.5 < b) }' || return 1
  done
}
distances() { echo "distance to level 1 ${distance[level1]:-?}, to its result ${distance[result]:-?}, to level 2 ${distance[level2]:-?}"; }

# The window shows the 1080x1920 screen at half size. The rain cloud of level 1
# sits at (-1.1, 5.735) in the world, 100 screen pixels a unit from the screen's
# centre, and is 498x335: screen x 181-679, y 219-554, so window x 90-340, y 110-277.
# One zigzag stroke across it, in 8-pixel steps.
stroke=(mousemove --window "$window" 100 115 mousedown 1)
for ((y = 115; y <= 285; y += 20)); do
  if (((y - 115) / 20 % 2 == 0)); then from=100 to=335 step=8; else from=335 to=100 step=-8; fi
  for ((x = from; step > 0 ? x <= to : x >= to; x += step)); do
    stroke+=(mousemove --window "$window" "$x" "$y" sleep 0.008)
  done
  stroke+=(mousemove --window "$window" "$to" $((y + 20)) sleep 0.008)
done
stroke+=(mouseup 1)

wait_for 120 shows level1 || fail "the window never showed level 1 ($(distances))"
# A stroke made while the level still fades in may change nothing, so it is tried again.
for attempt in 1 2 3; do
  xdotool "${stroke[@]}" || fail "xdotool could not move the pointer"
  wait_for 30 won_level1 && break
  ((attempt < 3)) || fail "no level_complete for level 001 in analytics.jsonl after three strokes over the cloud"
done

# The result's Next button: 480x200, 570 down from the top of the 1080x1920
# screen, centred: its centre is at screen (540, 670), window (270, 335).
wait_for 120 shows result || fail "the window never showed level 1's result ($(distances))"
# A click while the buttons still fly in may be missed: clicked again while the result stays.
for attempt in 1 2 3; do
  xdotool mousemove --window "$window" 270 335 sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 ||
    fail "xdotool could not click Next"
  wait_for 40 shows level2 && break
  ((attempt < 3)) && shows result || fail "the window does not show level 2 after Next ($(distances))"
done
spread=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the window's picture is blank (grey spread $spread)"
echo "window_level1: $(distances)"

if grep -E '^\[(error|warning)\]' "$data/game.log"; then
  fail "game.log has errors or warnings (above)"
fi
echo "window_level1: level 1 won with real mouse events, Next clicked, level 2 on screen"
