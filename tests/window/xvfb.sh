# Helpers of the window tests, sourced after setting `name` (the test's name):
# skip/fail with a message, wait_for, a virtual X display started on a free
# number, and a work folder removed on exit with whatever was started.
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

# A free display: the first number from 97 without a lock file.
display=97
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
  ((display++ < 140)) || skip "no free X display number between 97 and 140"
done
Xvfb ":$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display
wait_for 10 xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY: $(cat "$work/xvfb.log")"
