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

skip() {
  echo "window_level1: skipped: $*"
  exit 77
}
fail() {
  echo "window_level1: FAILED: $*" >&2
  if [[ -n ${data:-} && -f $data/game.log ]]; then
    echo "--- game.log:" >&2
    tail -n 20 "$data/game.log" >&2
  fi
  exit 1
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || skip "xdotool is not installed (Debian package xdotool)"
if command -v xwd >/dev/null; then
  capture=xwd
elif command -v import >/dev/null; then
  capture=import
else
  skip "neither xwd (x11-apps) nor import (imagemagick) is installed to take the window's picture"
fi
command -v convert >/dev/null && command -v compare >/dev/null ||
  skip "ImageMagick's convert and compare are not installed (Debian package imagemagick)"
[[ -x $rubout ]] || fail "no game executable at $rubout"
rubout=$(realpath "$rubout")

work=$(mktemp -d "${TMPDIR:-/tmp}/window_level1.XXXXXX")
data=$work/data
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.2
  done
}
won_level1() { grep -q '"event":"level_complete","params":{"level":"001"' "$data/analytics.jsonl" 2>/dev/null; }
game_alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game exited early"; }

# A free display: the first number from 97 without a lock file.
display=97
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
  ((display++ < 140)) || skip "no free X display number between 97 and 140"
done
Xvfb ":$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display
wait_for 10 xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY: $(cat "$work/xvfb.log")"

mkdir -p "$data"
SDL_AUDIODRIVER=dummy "$rubout" --window 540x960 --data-dir "$data" --content-dir "$content" --for-testing \
  --today 2026-12-22 >"$work/game.out" 2>&1 &
game_pid=$!

find_window() { window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1) && [[ -n $window ]]; }
wait_for 15 find_window || fail "no window of the game appeared: $(cat "$work/game.out")"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
[[ $width == 540 && $height == 960 ]] || fail "the window is ${width}x${height}, not 540x960"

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

# The game needs a few seconds from start-up to level 1 (the start-up scene
# holds the game for its 6-second bar while an app-open ad may come); a stroke
# made before the level listens changes nothing, so it is tried again.
sleep 7
for attempt in 1 2 3; do
  game_alive
  xdotool "${stroke[@]}" || fail "xdotool could not move the pointer"
  wait_for 6 won_level1 && break
  ((attempt < 3)) || fail "no level_complete for level 001 in analytics.jsonl after three strokes over the cloud"
done

# The result's Next button: 480x200, 560 up from the bottom of the 1080x1920
# screen, centred: its centre is at screen (540, 1260), window (270, 630).
sleep 2
game_alive
xdotool mousemove --window "$window" 270 630 sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 ||
  fail "xdotool could not click Next"
sleep 3
game_alive

shot=$work/window.png
if [[ $capture == xwd ]]; then
  xwd -silent -id "$window" -out "$work/window.xwd" && convert "xwd:$work/window.xwd" "$shot"
else
  import -window "$window" "$shot"
fi
[[ -s $shot ]] || fail "could not take a picture of the window"
spread=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the window's picture is blank (grey spread $spread)"

# What level 1's result and level 2 look like, drawn headless from the same
# content; the window's picture must be near level 2 and clearly away from the result.
cat >"$work/reference.txt" <<'EOF'
wait 9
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
distance() {
  convert "$work/$1" -resize 540x960! "$work/$1.small.png"
  compare -metric RMSE "$shot" "$work/$1.small.png" null: 2>&1 | sed -E 's/.*\(([0-9.e+-]+)\).*/\1/'
}
to_level2=$(distance level2.png)
to_result=$(distance result.png)
echo "window_level1: picture distance to level 2: $to_level2, to level 1's result: $to_result"
awk -v a="$to_level2" -v b="$to_result" 'BEGIN { exit !(a < 0.08 && a * 2 < b) }' ||
  fail "the window does not show level 2 (distance to level 2 $to_level2, to level 1's result $to_result)"

if grep -E '^\[(error|warning)\]' "$data/game.log"; then
  fail "game.log has errors or warnings (above)"
fi
echo "window_level1: level 1 won with real mouse events, Next clicked, level 2 on screen"
