#!/usr/bin/env bash
# tools/new-level on a scratch copy of the tree: one command gives a level
# that passes the content check, loads, plays its figure and is won by rubbing
# its right area; a second level of the same name and a bad name are refused.
#   new_level_test.sh SOURCE_DIR SCRATCH_DIR RUBOUT
set -euo pipefail
source_dir=$1
scratch=$2
rubout=$3
fail() {
  echo "new_level: FAILED: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/tree"
tree=$scratch/tree
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$tree" -xf -
# The scratch tree builds only the two art tools (with the compiler cache when there is one).
if command -v ccache >/dev/null && [[ -z ${CMAKE_CXX_COMPILER_LAUNCHER:-} ]]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
(cd "$tree" && cmake --preset default -DRUBOUT_BUILD_BENCH=OFF >"$scratch/configure.log" 2>&1) ||
  fail "the scratch tree does not configure (see $scratch/configure.log)"
limit=$(grep -o '"LevelLimit": [0-9]*' "$tree/content/scenes/Game.json" | grep -o '[0-9]*$')
next=$((limit + 1))

"$tree/tools/new-level" pond >"$scratch/new-level.log" 2>&1 || fail "tools/new-level pond: $(tail -5 "$scratch/new-level.log")"
grep -q "wrote content/StageLevel/Level_$next.json" "$scratch/new-level.log" || fail "no template line: $(cat "$scratch/new-level.log")"
for file in "content/StageLevel/Level_$next.json" content/sprites/levels/pond/layout.json \
  content/sprites/levels/pond/thumb.png content/sprites/levels/pond/thumbnail.png content/skeletons/pond/person.json; do
  [[ -f $tree/$file ]] || fail "$file was not written"
done
grep -q "\"LevelLimit\": $next," "$tree/content/scenes/Game.json" || fail "LevelLimit did not become $next"
grep -q '"sprites/levels/pond/thumb.png"' "$tree/content/scenes/Game.json" || fail "the selector has no thumbnail of the level"
grep -q 'sets.push_back(PondLevel());' "$tree/tools/artgen/OutdoorLevels.cpp" || fail "the recipe is not in the outdoor list"

"$rubout" --validate-content --content-dir "$tree/content" >"$scratch/validate.txt" 2>&1 ||
  fail "the new level does not pass the content check: $(cat "$scratch/validate.txt")"
grep -q "$next level(s)" "$scratch/validate.txt" || fail "the content check did not count $next levels: $(cat "$scratch/validate.txt")"

cat >"$scratch/play.txt" <<SCRIPT
wait 8
dump $scratch/start.json
scratch card:right:0 0.8
release
wait 4
dump $scratch/end.json
SCRIPT
"$rubout" --headless --data-dir "$scratch/data" --content-dir "$tree/content" --start-level "main:$next" \
  --services "$source_dir/tests/app/quiet_ads.json" --script "$scratch/play.txt" >"$scratch/play.log" 2>&1 ||
  fail "the level does not play: $(tail -5 "$scratch/play.log")"
python3 - "$scratch" "$next" <<'PY' || fail "the played level is not the new one, or is not won"
import json, sys
scratch, number = sys.argv[1], int(sys.argv[2])
start = json.load(open(scratch + "/start.json"))
end = json.load(open(scratch + "/end.json"))
person = [f for f in start["figures"] if f["path"].endswith("Level_%d/person" % number)]
checks = [
    (start["level"] == "StageLevel/Level_%d" % number, "level %s" % start["level"]),
    (person and person[0]["animation"] == "idle", "the person does not stand idle: %s" % person),
    (end["isOver"] and end["isWin"], "not won: isOver %s isWin %s" % (end["isOver"], end["isWin"])),
]
for ok, what in checks:
    if not ok:
        print(what, file=sys.stderr)
        sys.exit(1)
PY

# The template follows the layout again without losing what was written by hand.
python3 - "$tree/content/StageLevel/Level_$next.json" <<'PY'
import json, sys
template = json.load(open(sys.argv[1]))
template["components"][1]["timeDelayMove"] = 0.3
lid = next(c for c in template["children"] if c["name"] == "lid")
lid["transform"]["position"] = [9, 9, 0]
# a copy of a drawn picture, written by hand, and a part whose picture is no longer drawn
template["children"].insert(1, {"name": "lid_copy", "components": [{"type": "SpriteRenderer", "sprite": lid["components"][0]["sprite"]}]})
template["children"].insert(1, {"name": "old_part", "components": [{"type": "SpriteRenderer", "sprite": "sprites/levels/pond/old_part.png"}]})
template["components"][1]["lsEnable"] = ["lid_copy", "old_part"]
json.dump(template, open(sys.argv[1], "w"), indent=2)
PY
"$tree/tools/new-level" pond --template-only >"$scratch/template.log" 2>&1 || fail "--template-only: $(cat "$scratch/template.log")"
python3 - "$tree/content/StageLevel/Level_$next.json" "$tree/content/sprites/levels/pond/layout.json" <<'PY' ||
import json, sys
template, layout = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
lid = next(c for c in template["children"] if c["name"] == "lid")["transform"]["position"][:2]
drawn = next(p for p in layout["parts"] if p["name"] == "lid")["position"]
names = {c["name"] for c in template["children"]}
rules = template["components"][1]
sys.exit(0 if lid == drawn and rules.get("timeDelayMove") == 0.3 and "lid_copy" in names and "old_part" not in names
         and rules.get("lsEnable") == ["lid_copy"] else 1)
PY
  fail "--template-only did not move the lid back to its layout place, lost the hand-written timeDelayMove or the copy, or kept a part no longer drawn"

# A special level's template is written to its Prefab from the list, keeping what was written by hand.
"$tree/tools/new-level" special_space --template-only >"$scratch/special.log" 2>&1 ||
  fail "--template-only of a special level: $(cat "$scratch/special.log")"
grep -q "wrote content/SpecialLevel/Special_Space.json" "$scratch/special.log" ||
  fail "the special template went elsewhere: $(cat "$scratch/special.log")"
python3 - "$tree/content/SpecialLevel/Special_Space.json" <<'PY' ||
import json, sys
template = json.load(open(sys.argv[1]))
level, rules = template["components"][0], template["components"][1]
sys.exit(0 if template["name"] == "Special_Space" and level["task"] == "Get back inside!" and level["coinReward"] == 100
         and rules.get("lsScaleUpLose") == ["asteroid"] else 1)
PY
  fail "the special template lost its name, task, reward or hand-written ending"
if "$tree/tools/new-level" special_nowhere --template-only >"$scratch/nowhere.log" 2>&1; then
  fail "a template was written for a special level the game does not list"
fi
grep -q "special_nowhere is not a special level yet" "$scratch/nowhere.log" ||
  fail "the unlisted special level was refused without saying why: $(cat "$scratch/nowhere.log")"

if "$tree/tools/new-level" pond >"$scratch/again.log" 2>&1; then fail "a second level pond was made"; fi
grep -q "there is a level pond already" "$scratch/again.log" || fail "the second pond was refused without saying why: $(cat "$scratch/again.log")"
if "$tree/tools/new-level" Pond-2 >"$scratch/bad.log" 2>&1; then fail "the name Pond-2 was taken"; fi
grep -q "a level name is lower case" "$scratch/bad.log" || fail "a bad name was refused without saying why: $(cat "$scratch/bad.log")"
rm -rf "$scratch"
echo "new_level: level $next made, checked, loaded and won"
