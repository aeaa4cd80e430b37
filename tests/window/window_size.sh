#!/usr/bin/env bash
# The game in a window draws at the window's own size: a 540x960 window of the
# 1080x1920 screen gives a 540x960 picture, and a window of another shape
# shows the whole screen fitted into it (bars beside it, none cut off).
#
#   tests/window/window_size.sh path/to/rubout
#
# Exit 0 on success, 1 with a message on failure, 77 when Xvfb is missing.
set -uo pipefail
rubout=$(realpath "${1:-build/default/app/rubout}")
command -v xvfb-run >/dev/null || { echo "window_size: skipped: xvfb-run is not installed (Debian package xvfb)"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/window_size.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'wait 2\nscreenshot %s/shot.png\nquit\n' "$work" >"$work/script.txt"

# size WINDOW: the picture's size when the window is WINDOW. A start that leaves
# no picture (the virtual display went away under it) is tried once more.
size() {
  local attempt
  for attempt in 1 2; do
    rm -rf "$work/data" "$work/shot.png"
    # Under the sanitizers the X and GL driver libraries' own allocations, left at exit
    # in modules already unloaded, would be reported as leaks: leak checks stay with
    # the headless tests.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 timeout 60 xvfb-run -a -s "-screen 0 1280x1100x24" "$rubout" --data-dir "$work/data" --window "$1" \
      --script "$work/script.txt" >"$work/out.txt" 2>&1 || { cat "$work/out.txt" >&2; echo "window_size: the game failed" >&2; exit 1; }
    [[ -s $work/shot.png ]] && break
  done
  [[ -s $work/shot.png ]] || { cat "$work/out.txt" >&2; echo "window_size: the game took no picture" >&2; exit 1; }
  python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(); print('%dx%d' % struct.unpack('>II', d[16:24]))" "$work/shot.png"
}

for want in "540x960 540x960" "800x700 394x700" "300x960 300x533"; do
  read -r window picture <<<"$want"
  got=$(size "$window")
  [[ $got == "$picture" ]] || { echo "window_size: FAILED: a $window window drew a $got picture, not $picture" >&2; exit 1; }
done
echo "window_size: the window draws at its own size"
