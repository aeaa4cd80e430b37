# Helpers of the window tests, sourced after setting `name` (the test's name)
# and `rubout` (the game's executable): skip/fail with a message, wait_for, a
# virtual X display on a number Xvfb picks, a work folder removed on exit with
# whatever was started, and the game started in a window.
skip() {
  echo "$name: skipped: $*"
  exit 77
}
fail() {
  echo "$name: FAILED: $*" >&2
  if [[ -n ${data:-} && -f $data/game.log ]]; then
    echo "--- game.log:" >&2
    tail -n 20 "$data/game.log" >&2
  fi
  exit 1
}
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

command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || skip "xdotool is not installed (Debian package xdotool)"
[[ -x $rubout ]] || fail "no game executable at $rubout"
rubout=$(realpath "$rubout")

work=$(mktemp -d "${TMPDIR:-/tmp}/$name.XXXXXX")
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

# Xvfb picks a free display itself and writes its number once it listens, so
# window tests run side by side never race for one.
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
has_display() { [[ -s $work/display ]] || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb exited: $(cat "$work/xvfb.log")"; false; }; }
wait_for 60 has_display || fail "Xvfb did not report a display: $(cat "$work/xvfb.log")"
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
wait_for 60 xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY: $(cat "$work/xvfb.log")"

game_alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game exited early"; }
find_window() { window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1) && [[ -n $window ]]; }
# Starts $rubout in a 540 x 960 window on the tree's content, with the services
# text $1 over the shipped ones and the game's arguments after it, and waits
# for its window (then in `window`).
start_game() {
  echo "$1" >"$work/services.json"
  shift
  mkdir -p "$data"
  SDL_AUDIODRIVER=dummy "$rubout" --window 540x960 --data-dir "$data" --content-dir "$here/../../content" \
    --services "$work/services.json" --today 2026-12-22 "$@" >"$work/game.out" 2>&1 &
  game_pid=$!
  wait_for 60 find_window || fail "no window of the game appeared: $(cat "$work/game.out")"
}
# The game has written the ad event $1 (the game scene's banner: "banner show").
ad_event() { grep -q "\"event\":\"$1\"" "$data/ads.jsonl" 2>/dev/null; }
