#!/usr/bin/env bash
# A window on a machine without a sound device: the game plays silently and
# says so in game.log as well as on the console.
#
#   tests/window/window_no_sound.sh path/to/rubout
#
# Exit 0 on success, 1 with a message on failure, 77 when Xvfb is missing.
set -uo pipefail
name=window_no_sound
rubout=$(realpath "${1:-build/default/app/rubout}")
command -v xvfb-run >/dev/null || { echo "$name: skipped: xvfb-run is not installed (Debian package xvfb)"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'wait 0.5\nquit\n' >"$work/script.txt"
# An audio driver SDL does not have stands for a machine without sound.
SDL_AUDIODRIVER=no_such_driver ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 timeout 60 \
  xvfb-run -a -s "-screen 0 1280x1100x24" "$rubout" --data-dir "$work/data" --script "$work/script.txt" \
  >"$work/out.txt" 2>&1 || { cat "$work/out.txt" >&2; echo "$name: FAILED: the game failed" >&2; exit 1; }
grep -q "no sound device" "$work/out.txt" || { cat "$work/out.txt" >&2; echo "$name: FAILED: nothing said on the console" >&2; exit 1; }
grep -q "no sound device" "$work/data/game.log" ||
  { tail -n 20 "$work/data/game.log" >&2; echo "$name: FAILED: game.log does not say there is no sound device" >&2; exit 1; }
echo "$name: the missing sound device is in game.log"
