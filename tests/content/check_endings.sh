#!/bin/bash
# Plays every ending of levels 1 to 8 and of the special levels headless, each in a fresh
# data folder seeded as a returning player's, and prints one line a run: the outcome and
# what each figure plays four seconds after the deciding release. Dumps and pictures stay
# in OUT/<level>_<outcome>/.
#   tests/content/check_endings.sh build/<dir>/app/rubout [OUT]
set -u
RUBOUT=$(realpath "$1"); OUT=${2:-/tmp/rubout-endings}; HERE=$(dirname "$(realpath "$0")")
command -v sqlite3 >/dev/null || { echo "check_endings.sh: needs the sqlite3 command" >&2; exit 2; }

# seed DIR LEVEL PLAYED_SPECIALS: stored settings of a player at LEVEL who has seen the home screen.
seed() {
  local levels; levels=$(seq -s, 1 $(($2 - 1)))
  sqlite3 "$1/settings.db" "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);
    INSERT INTO settings VALUES('Data163920210421', 'int', 0), ('PlayerEntered', 'int', 1),
    ('com.rubout.game.gamedata', 'string', '{\"LevelIndex\":$2,\"Levels\":[$levels],\"ListLevelSpecialPlayed\":[$3]}');"
}

# play NAME LEVEL PLAYED_SPECIALS SCRIPT...: the scripts run one after the other as one.
play() {
  local name=$1 level=$2 played=$3; shift 3
  local dir=$OUT/$name; rm -rf "$dir"; mkdir -p "$dir/data"
  seed "$dir/data" "$level" "$played"
  cat "$@" > "$dir/script.txt"
  (cd "$dir" && "$RUBOUT" --headless --for-testing --data-dir data --script script.txt > out.txt 2>&1)
  local rc=$?
  python3 - "$dir/end.json" "$name" "$rc" <<'PY'
import json, sys
path, name, rc = sys.argv[1:]
try:
    d = json.load(open(path))
except OSError:
    print(f"{name:16} exit {rc}, no dump"); sys.exit()
figures = ", ".join(f"{f['path'].split('/')[-1]}: {f['animation']}" for f in d["figures"]) or "no figures"
print(f"{name:16} {d['level']:20} over {d['isOver']!s:5} won {d['isWin']!s:5} {figures}")
PY
}

for n in 1 2 3 4 5 6 7 8; do play "level${n}_win" $n "" "$HERE/level_win.txt"; done
for n in 3 5 8; do play "level${n}_lose" $n "" "$HERE/level_lose.txt"; done
# From the twelfth level on the offer is any unplayed special: leave one unplayed.
names=(treasure haunted space circus)
for k in 0 1 2 3; do
  others=$(for i in 0 1 2 3; do [ $i != $k ] && echo -n "$i,"; done); others=${others%,}
  play "${names[$k]}_win" 12 "$others" "$HERE/special_prefix.txt" <(sed -n '/^screenshot start.png/,$p' "$HERE/level_win.txt")
  lose="$HERE/level_lose.txt"; [ $k = 1 ] && lose="$HERE/haunted_lose.txt"
  play "${names[$k]}_lose" 12 "$others" "$HERE/special_prefix.txt" <(sed -n '/^scratch/,$p' "$lose")
done
