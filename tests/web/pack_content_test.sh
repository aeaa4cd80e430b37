#!/usr/bin/env bash
# app/web/pack-content on a small content folder: the first main levels' art
# and every level file the rest of the content names, also through a skeleton,
# stay in the first package; the rest of the level art goes to the later one,
# and later-levels.txt lists exactly the templates that need it. What the game
# never reads stays out of both; a FIRST_LEVELS that is no number is refused.
#   pack_content_test.sh PACK_CONTENT SCRATCH_DIR
set -euo pipefail
pack=$1
scratch=$2
fail() {
  echo "pack_content: FAILED: $*" >&2
  exit 1
}

rm -rf "$scratch"
content=$scratch/content
mkdir -p "$content"/{StageLevel,SpecialLevel,scenes}
write() {
  mkdir -p "$(dirname "$content/$1")"
  printf '%s\n' "$2" >"$content/$1"
}
# Level 1 (cat) and level 2 (dog) name their pictures and a skeleton each,
# which names more; the special level (circus) names a picture and its clown,
# whom the home screen shows too, with the thumbnails.
write StageLevel/Level_1.json '{"name": "Level_1", "sprite": "sprites/levels/cat/body.png", "skeleton": "skeletons/cat/cat.json"}'
write skeletons/cat/cat.json '{"sprite": "sprites/levels/cat/tail.png"}'
write StageLevel/Level_2.json '{"name": "Level_2", "sprite": "sprites/levels/dog/body.png", "skeleton": "skeletons/dog/dog.json"}'
write skeletons/dog/dog.json '{"sprite": "sprites/levels/dog/tail.png"}'
write SpecialLevel/Special_Circus.json '{"name": "Special_Circus", "sprite": "sprites/levels/circus/tent.png", "skeleton": "skeletons/circus/clown.json"}'
write skeletons/circus/clown.json '{"sprite": "sprites/levels/circus/clown.png"}'
write scenes/Game.json '{"thumbs": ["sprites/levels/cat/thumb.png", "sprites/levels/dog/thumb.png", "sprites/levels/circus/thumbnail.png"],
 "figure": "skeletons/circus/clown.json", "specials": ["SpecialLevel/Special_Circus"]}'
for picture in cat/body cat/tail cat/thumb cat/thumbnail dog/body dog/tail dog/thumb dog/thumbnail \
  circus/tent circus/clown circus/thumbnail; do
  write "sprites/levels/$picture.png" "picture $picture"
done
write sprites/levels/dog/tail.png.json '{"pivot": [0.5, 0]}'
write sprites/levels/circus/clown.png.json '{"pivot": [0.5, 0]}'
write sprites/levels/dog/layout.json '{"art": "the generator'\''s record"}'

# What a package holds: its files, one a line, sorted.
files() { (cd "$1" && find . -type f | sed 's|^\./||' | sort | paste -sd' '); }

"$pack" "$content" "$scratch/one" 1 >"$scratch/one.log" 2>&1 || fail "pack-content with 1 first level: $(cat "$scratch/one.log")"
later=$(files "$scratch/one/later")
[[ $later == "sprites/levels/circus/tent.png sprites/levels/dog/body.png sprites/levels/dog/tail.png sprites/levels/dog/tail.png.json" ]] ||
  fail "with 1 first level the later package holds: $later"
for file in sprites/levels/cat/body.png sprites/levels/cat/tail.png sprites/levels/dog/thumb.png \
  sprites/levels/circus/clown.png sprites/levels/circus/clown.png.json sprites/levels/circus/thumbnail.png \
  skeletons/dog/dog.json StageLevel/Level_2.json SpecialLevel/Special_Circus.json; do
  [[ -f $scratch/one/content/$file ]] || fail "$file is not in the first package"
done
for file in sprites/levels/cat/thumbnail.png sprites/levels/dog/thumbnail.png sprites/levels/dog/layout.json; do
  [[ ! -e $scratch/one/content/$file && ! -e $scratch/one/later/$file ]] || fail "$file, which the game never reads, is packed"
done
[[ $(paste -sd' ' "$scratch/one/later-levels.txt") == "SpecialLevel/Special_Circus.json StageLevel/Level_2.json" ]] ||
  fail "with 1 first level the later levels are: $(paste -sd' ' "$scratch/one/later-levels.txt")"

"$pack" "$content" "$scratch/two" 2 >"$scratch/two.log" 2>&1 || fail "pack-content with 2 first levels: $(cat "$scratch/two.log")"
[[ $(files "$scratch/two/later") == "sprites/levels/circus/tent.png" ]] ||
  fail "with 2 first levels the later package holds: $(files "$scratch/two/later")"
[[ $(paste -sd' ' "$scratch/two/later-levels.txt") == "SpecialLevel/Special_Circus.json" ]] ||
  fail "with 2 first levels the later levels are: $(paste -sd' ' "$scratch/two/later-levels.txt")"

if "$pack" "$content" "$scratch/bad" five >"$scratch/bad.log" 2>&1; then fail "FIRST_LEVELS 'five' was taken"; fi
grep -q "FIRST_LEVELS must be a number, not 'five'" "$scratch/bad.log" || fail "no clear error for 'five': $(cat "$scratch/bad.log")"
echo "pack_content: passed"
