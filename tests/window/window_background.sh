#!/usr/bin/env bash
# The game in a real window on a virtual X display goes to the background when
# its window is hidden (as a minimised window is) or loses the focus, and comes
# back when it is shown and focused again: no game time passes meanwhile. The
# game logs "pause at T s of game time" and "resume at T s of game time".
#
#   tests/window/window_background.sh path/to/rubout
#
# Exit 0 on success, 1 with a message on failure, 77 when the X tools are missing.
set -uo pipefail

name=window_background
rubout=${1:-build/default/app/rubout}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb.sh"

logged() { grep -c "$1 at" "$data/game.log" 2>/dev/null; }
# The game time of the last "pause at" or "resume at" line.
clock_of() { grep "$1 at" "$data/game.log" | tail -n 1 | sed -E 's/.* at ([0-9.]+) s.*/\1/'; }

start_game '{"second": {"appOpen": {"failLoads": -1}}}'
wait_for 120 ad_event "banner show" || fail "the game scene did not come"
game_alive

# Opening the window is no trip to the background.
(($(logged pause) == 0)) || fail "the game went to the background while its window opened"
# Hidden for 3 seconds of wall time, then shown again.
xdotool windowunmap --sync "$window" || fail "xdotool could not hide the window"
pause_logged() { (($(logged pause) >= 1)); }
wait_for 30 pause_logged || fail "hiding the window did not send the game to the background"
sleep 3
xdotool windowmap --sync "$window" windowfocus --sync "$window" || fail "xdotool could not show the window"
resume_logged() { (($(logged resume) >= 1)); }
wait_for 30 resume_logged || fail "showing the window did not bring the game back"
game_alive

paused_at=$(clock_of pause)
resumed_at=$(clock_of resume)
awk -v a="$paused_at" -v b="$resumed_at" 'BEGIN { exit !(b - a < 0.05) }' ||
  fail "the game clock ran in the background: paused at $paused_at s, resumed at $resumed_at s"
echo "$name: passed (paused at $paused_at s, resumed at $resumed_at s of game time)"
