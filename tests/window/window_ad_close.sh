#!/usr/bin/env bash
# A full-screen ad in a real window on a virtual X display, played with X11
# mouse events: the start-up scene's app-open ad comes up, a click on the ad is
# the ad's (the game under it hears nothing), and a click on its close button
# closes it, after which the game scene comes.
#
#   tests/window/window_ad_close.sh path/to/rubout
#
# Exit 0 on success, 1 with a message on failure, 77 when the X tools are missing.
set -uo pipefail

name=window_ad_close
rubout=${1:-build/default/app/rubout}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb.sh"

# The app-open ad stays until closed, so the clicks need no timing.
# Every wait follows what the game writes, with room for a busy machine.
start_game '{"second": {"appOpen": {"showSeconds": 600}}}'
wait_for 60 ad_event second.appopen.displayed || fail "no app-open ad came up"
game_alive

# The window shows the 1080x1920 screen at half size: the ad's middle, then its
# close button, 132 pixels from the right edge and 400 from the top, 96 wide.
xdotool mousemove --window "$window" 270 480 sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 || fail "xdotool could not click"
wait_for 60 ad_event second.appopen.clicked || fail "a click on the ad was not the ad's"
ad_event second.appopen.hidden && fail "a click on the ad closed it"
# Its close button shows after 2 seconds of the game's clock on screen: clicked
# again until the ad closes, however slowly the game's clock runs here.
for attempt in $(seq 1 30); do
  game_alive
  xdotool mousemove --window "$window" 498 224 sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 || fail "xdotool could not click"
  wait_for 2 ad_event second.appopen.hidden && break
  ((attempt < 30)) || fail "the close button did not close the ad"
done
wait_for 120 ad_event "banner show" || fail "the game scene did not come after the ad: $(tail -3 "$data/ads.jsonl")"
game_alive
echo "$name: passed"
