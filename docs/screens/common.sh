# The set-up both screenshot scripts share; sourced, not run. Reads the game
# executable from the script's first argument (default build/default/app/rubout)
# and names its messages after the calling script.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
#   play 1080x1920 "$work/data" "$work/script.txt" [more game arguments]
#   keep shot.png name-in-docs-screens.png

tool=$(basename "$0" .sh)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
rubout=${1:-$root/build/default/app/rubout}
[[ -x $rubout ]] || {
  echo "$tool: no game executable at $rubout (build the rubout target first)" >&2
  exit 1
}
rubout=$(realpath "$rubout")

work=$(mktemp -d "${TMPDIR:-/tmp}/rubout-$tool.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Plays script $3 at screen size $1 on data folder $2, inside $work, with ads
# that never cover the screen (the game scene comes when the 6-second bar is
# full); more arguments go to the game.
play() {
  local size=$1 data=$2 script=$3
  shift 3
  if ! (cd "$work" && "$rubout" --headless --screen "$size" --data-dir "$data" --content-dir "$root/content" \
    --today 2026-12-22 --seed 7 --services "$root/tests/app/quiet_ads.json" --script "$script" "$@" >"$work/out.txt" 2>&1); then
    echo "$tool: the run of $(basename "$script") at $size failed:" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
}

# Keeps $work/$1 as docs/screens/$2, scaled to 540 pixels wide when ImageMagick is installed.
keep() {
  if command -v convert >/dev/null; then
    convert "$work/$1" -resize 540x -strip "$here/$2"
  else
    cp "$work/$1" "$here/$2"
  fi
  echo "$tool: $2"
}
