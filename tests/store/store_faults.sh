#!/usr/bin/env bash
# Plays the real game headless against a data folder in trouble and checks that
# the stored progress comes through: a store locked by another program (at the
# start, or for writing while the game saves), a
# read-only folder, a full disk, a file the game may not read, a second game on
# the same folder, kills at random moments, the launch's bookkeeping on disk
# before any save, a folder where the lock file goes, a store that is a link to
# nothing, and a damaged finished-levels list.
#
#   tests/store/store_faults.sh path/to/rubout CASE [KILLS]
#
# CASE: locked | readonly | diskfull | unreadable | twogames | bookkeeping | kill |
#       lockedsaves | lockfolder | danglingstore | levels
# KILLS (kill only): how many launches to kill -9 (default 8; 1000 for the long run).
# Exit 0 on success, 1 with a message on failure, 77 (with the reason) when the
# machine cannot set the case up (mounts and other users need root).
set -uo pipefail

rubout=$(realpath "${1:?usage: store_faults.sh RUBOUT CASE [KILLS]}")
case_name=${2:?usage: store_faults.sh RUBOUT CASE [KILLS]}
kills=${3:-8}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
package=com.rubout.game
# No full-screen ad covers the game: the game scene comes when the 6-second bar is full.
quiet_ads=$here/../app/quiet_ads.json

work=$(mktemp -d "${TMPDIR:-/tmp}/store_faults.XXXXXX")
chmod 755 "$work"
data=$work/data
mounted=()
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

skip() {
  echo "store_faults $case_name: skipped: $*"
  exit 77
}
fail() {
  echo "store_faults $case_name: FAILED: $*" >&2
  for f in "$work"/*.out; do [[ -f $f ]] && { echo "--- $f:" >&2; tail -n 15 "$f" >&2; }; done
  exit 1
}
command -v sqlite3 >/dev/null || skip "the sqlite3 tool is not installed"

# sql DIR QUERY: runs a query on the data folder's store, as another program would.
sql() { sqlite3 -batch "$1/settings.db" "$2"; }
saved_level() { sql "$1" "SELECT json_extract(value, '\$.LevelIndex') FROM settings WHERE key = '$package.gamedata'"; }
aside_files() { find "$1" -maxdepth 1 -name 'settings.db.corrupt-*' | wc -l; }

# seed DIR LEVEL: the store of a player at LEVEL who has seen the home screen,
# as the game itself leaves it (a first run turns it to write-ahead logging).
seed() {
  mkdir -p "$1"
  local levels
  levels=$(seq -s, 1 $(($2 - 1)))
  sql "$1" "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);
    INSERT INTO settings VALUES('Data163920210421', 'int', 0), ('PlayerEntered', 'int', 1), ('AppOpenCount', 'int', 4),
    ('$package.gamedata', 'string', '{\"LevelIndex\":$2,\"Levels\":[$levels]}');" || fail "cannot seed $1"
  printf 'frames 2\n' >"$work/seed.txt"
  "$rubout" --headless --data-dir "$1" --script "$work/seed.txt" >"$work/seed.out" 2>&1 || fail "the seeding run failed"
  [[ $(saved_level "$1") == "$2" ]] || fail "the seeded store does not hold level $2"
}

# play NAME DIR SCRIPT-LINES...: plays the lines; its output goes to $work/NAME.out.
play() {
  local name=$1 dir=$2
  shift 2
  printf '%s\n' "$@" >"$work/$name.txt"
  "$rubout" --headless --data-dir "$dir" --services "$quiet_ads" --script "$work/$name.txt" >"$work/$name.out" 2>&1
}

# play_on NAME DIR SCRIPT-LINES...: the same, in the background (without the
# lock's descriptor); its process id goes to `game`.
play_on() {
  local name=$1 dir=$2
  shift 2
  printf '%s\n' "$@" >"$work/$name.txt"
  "$rubout" --headless --data-dir "$dir" --services "$quiet_ads" --script "$work/$name.txt" >"$work/$name.out" 2>&1 3>&- &
  game=$!
  pids+=($game)
}

# hold_store DIR SQL: another program opens DIR's store and runs SQL in it,
# keeping whatever lock that takes until release_store.
hold_store() {
  mkfifo "$work/lock.in"
  sqlite3 "$1/settings.db" <"$work/lock.in" >/dev/null 2>&1 &
  pids+=($!)
  exec 3>"$work/lock.in"
  echo "$2" >&3
  sleep 0.3
}
release_store() { exec 3>&-; }

# The saved level from the home screen, won: its right area rubbed away.
win_saved_level=(
  "wait 7" "tap action:StageController.StartGame" "wait 1.5" "dump $work/playing.json"
  "scratch card:right:0 0.9" "release" "wait 3" "dump $work/won.json")

# Level 1, as a new game starts it: the rain cloud rubbed away after a long
# wait (time for the test to act while the game runs).
win_level1=(
  "wait 120" "press 200 230" "move 670 230" "move 670 270" "move 200 270" "move 200 310" "move 670 310"
  "move 670 350" "move 200 350" "move 200 390" "move 670 390" "move 670 430" "move 200 430" "move 200 470"
  "move 670 470" "move 670 510" "move 200 510" "move 200 550" "move 670 550" "move 670 590" "release" "wait 3"
  "dump $work/won.json")

# A level played from the dump: its template path.
played() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['level'])" "$1" 2>/dev/null; }

# The file and every kept copy are as they were, with the level the player had.
expect_untouched() {
  local dir=$1 level=$2
  [[ $(aside_files "$dir") == 0 ]] || fail "the store was moved aside: $(ls "$dir")"
  [[ $(sql "$dir" "PRAGMA integrity_check") == ok ]] || fail "the store fails its integrity check"
  [[ $(saved_level "$dir") == "$level" ]] || fail "the saved level is $(saved_level "$dir"), not $level"
}

# mount_tmpfs DIR SIZE: a small file system of its own, or skip.
mount_tmpfs() {
  mkdir -p "$1"
  ((EUID == 0)) || skip "mounting a file system needs root"
  mount -t tmpfs -o "size=$2,mode=755" tmpfs "$1" 2>/dev/null || skip "this machine does not allow mounting a tmpfs"
  mounted+=("$1")
}

case $case_name in
locked)
  # Another program holds the store for the whole start: the game must not
  # play a new game over it once the lock is gone.
  seed "$data" 7
  hold_store "$data" "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;"
  play_on game "$data" "${win_level1[@]}"
  # The lock goes as soon as the game has met it, long before the level ends.
  for _ in $(seq 100); do grep -q "stored settings" "$work/game.out" && break; sleep 0.05; done
  release_store
  wait "$game" || fail "the game exited with $?"
  expect_untouched "$data" 7
  [[ $(grep -c "playing on without saving" "$work/game.out") == 1 ]] || fail "the log does not say once that it plays without saving"
  play again "$data" "frames 2" "dump $work/again.json" || fail "the next launch failed"
  ;;
readonly)
  seed "$data" 7
  ((EUID == 0)) || skip "a read-only bind mount needs root"
  mount --bind "$data" "$data" 2>/dev/null || skip "this machine does not allow bind mounts"
  mounted+=("$data")
  mount -o remount,bind,ro "$data" 2>/dev/null || skip "this machine does not allow read-only remounts"
  play game "$data" "${win_saved_level[@]}" || fail "the game exited with $?"
  [[ $(played "$work/playing.json") == StageLevel/Level_7 ]] || fail "it played $(played "$work/playing.json"), not the stored level 7"
  [[ $(grep -c "cannot save to" "$work/game.out") == 1 ]] || fail "the log does not say once that it cannot save"
  umount "$data" && unset 'mounted[-1]'
  expect_untouched "$data" 7
  ;;
diskfull)
  mount_tmpfs "$work/disk" 1M
  data=$work/disk/data
  seed "$data" 7
  dd if=/dev/zero of="$work/disk/fill" bs=4096 >/dev/null 2>&1
  for n in $(seq 200); do : >"$work/disk/inode$n" 2>/dev/null || break; done
  play game "$data" "${win_saved_level[@]}" || fail "the game exited with $?"
  [[ $(played "$work/playing.json") == StageLevel/Level_7 ]] || fail "it played $(played "$work/playing.json"), not the stored level 7"
  rm -f "$work/disk/fill" "$work/disk"/inode*
  expect_untouched "$data" 7
  play again "$data" "frames 2" "dump $work/again.json" || fail "the launch after the disk was freed failed"
  [[ $(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['currentLevelIndex'])" "$work/again.json") == 7 ]] ||
    fail "the launch after the disk was freed does not continue at level 7"
  ;;
unreadable)
  ((EUID == 0)) || skip "running the game as another user needs root"
  command -v setpriv >/dev/null || skip "setpriv (util-linux) is not installed"
  seed "$data" 7
  user=$(id -u nobody 2>/dev/null) || skip "there is no user nobody"
  setpriv --reuid="$user" --regid="$user" --clear-groups test -x "$rubout" 2>/dev/null ||
    skip "the user nobody cannot run $rubout"
  chown "$user" "$data"
  chmod 600 "$data/settings.db"
  printf '%s\n' "${win_level1[@]}" >"$work/game.txt"
  chmod 644 "$work/game.txt"
  chown "$user" "$work"
  setpriv --reuid="$user" --regid="$user" --clear-groups \
    "$rubout" --headless --data-dir "$data" --services "$quiet_ads" --script "$work/game.txt" >"$work/game.out" 2>&1 || fail "the game exited with $?"
  chown root "$work"
  expect_untouched "$data" 7
  [[ $(grep -c "playing on without saving" "$work/game.out") == 1 ]] || fail "the log does not say once that it plays without saving"
  ;;
twogames)
  seed "$data" 7
  "$rubout" --headless --data-dir "$data" >"$work/first.out" 2>&1 &
  first=$!
  pids+=($first)
  for _ in $(seq 100); do grep -q "running headless" "$work/first.out" && break; sleep 0.05; done
  timeout 20 "$rubout" --headless --data-dir "$data" >"$work/second.out" 2>&1
  code=$?
  [[ $code == 3 ]] || fail "the second game exited with $code, not 3"
  [[ $(wc -l <"$work/second.out") == 1 ]] || fail "the second game said more than one line"
  grep -q "already running with the data folder $data" "$work/second.out" || fail "the second game does not say why it stops"
  kill -0 "$first" 2>/dev/null || fail "the first game stopped"
  kill -TERM "$first"
  wait "$first"
  ;;
bookkeeping)
  # The open count and the login day reach the disk at start, before any save:
  # a kill soon after launching keeps them.
  seed "$data" 3
  sql "$data" "DELETE FROM settings WHERE key = 'LastLogin'; UPDATE settings SET value = 4 WHERE key = 'AppOpenCount'"
  "$rubout" --headless --data-dir "$data" --today 2026-12-22 >"$work/game.out" 2>&1 &
  game=$!
  pids+=($game)
  for _ in $(seq 100); do
    [[ $(sql "$data" "SELECT value FROM settings WHERE key = 'AppOpenCount'" 2>/dev/null) == 5 ]] && break
    sleep 0.05
  done
  kill -9 "$game"
  wait "$game" 2>/dev/null
  [[ $(sql "$data" "SELECT value FROM settings WHERE key = 'AppOpenCount'") == 5 ]] || fail "the open count did not reach the disk"
  [[ $(sql "$data" "SELECT value FROM settings WHERE key = 'LastLogin'") == "12/22/2026 00:00:00" ]] ||
    fail "the last login did not reach the disk"
  ;;
kill)
  # The bot plays level after level; each launch dies by kill -9 at a random
  # moment. After each, the store is sound and the saved level never goes back.
  previous=0
  for ((run = 1; run <= kills; run++)); do
    "$rubout" --headless --for-testing --data-dir "$data" --autoplay 50 >"$work/run.out" 2>&1 &
    game=$!
    pids=($game)
    sleep "$(awk -v seed="$run$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 1.5 }')"
    kill -9 "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    [[ -f $data/settings.db ]] || continue
    [[ $(sql "$data" "PRAGMA integrity_check") == ok ]] || fail "run $run: the store fails its integrity check"
    [[ $(aside_files "$data") == 0 ]] || fail "run $run: the store was moved aside"
    level=$(saved_level "$data")
    [[ -z $level ]] && level=0
    [[ $(sql "$data" "SELECT json_valid(value) FROM settings WHERE key = '$package.gamedata'") != 0 ]] ||
      fail "run $run: the progress document is not valid JSON"
    ((level >= previous)) || fail "run $run: the saved level went back from $previous to $level"
    previous=$level
  done
  echo "store_faults kill: $kills launches killed, saved level $previous, the store sound after each"
  ;;
lockedsaves)
  # Another program holds the store for writing while the game plays: no save
  # holds a frame up, and what was saved reaches the disk when the lock goes,
  # while the game still runs.
  seed "$data" 7
  hold_store "$data" "BEGIN IMMEDIATE; SELECT count(*) FROM settings;"
  toggles=()
  for _ in 1 2 3 4 5; do toggles+=("tap Canvas/SettingsPopup/Panel/Sound/Toggle"); done
  started=$(date +%s.%N)
  play_on game "$data" "wait 7" "tap action:UISettings.Show" "wait 0.5" "${toggles[@]}" "dump $work/toggled.json" "wait 600"
  for _ in $(seq 400); do [[ -f $work/toggled.json ]] && break; sleep 0.05; done
  [[ -f $work/toggled.json ]] || fail "the game did not get through five sound toggles in 20 s"
  took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  awk -v t="$took" 'BEGIN { exit !(t < 4) }' || fail "the launch and five sound toggles took $took s"
  [[ $(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['flags']['isSoundOn'])" "$work/toggled.json") == False ]] ||
    fail "five toggles did not leave the sound off"
  [[ $(sql "$data" "SELECT value FROM settings WHERE key = 'IsSoundOn'") == "" ]] || fail "a save got past the lock"
  release_store
  for _ in $(seq 100); do
    [[ $(sql "$data" "SELECT value FROM settings WHERE key = 'IsSoundOn'" 2>/dev/null) == 0 ]] && break
    sleep 0.05
  done
  kill -0 "$game" 2>/dev/null || fail "the game ended before the check (it should still be waiting)"
  [[ $(sql "$data" "SELECT value FROM settings WHERE key = 'IsSoundOn'") == 0 ]] ||
    fail "the sound setting did not reach the disk once the lock went"
  expect_untouched "$data" 7
  echo "store_faults lockedsaves: the launch and five sound toggles took $took s with the store locked"
  ;;
lockfolder)
  # A folder where the lock file goes: the game must not play unlocked.
  seed "$data" 7
  rm "$data/rubout.lock" && mkdir "$data/rubout.lock"
  play game "$data" "frames 2"
  code=$?
  [[ $code == 3 ]] || fail "the game exited with $code, not 3"
  [[ $(wc -l <"$work/game.out") == 1 ]] || fail "the game said more than one line"
  grep -q "cannot lock the data folder: $data/rubout.lock is a folder" "$work/game.out" || fail "the game does not say why it stops"
  [[ -d $data/rubout.lock ]] || fail "the folder in the lock file's place is gone"
  expect_untouched "$data" 7
  ;;
danglingstore)
  # The store is a link to a file that does not exist: the game plays on
  # without saving and makes no file where the link points.
  mkdir -p "$data" "$work/elsewhere"
  ln -s "$work/elsewhere/settings.db" "$data/settings.db"
  play game "$data" "frames 30" "dump $work/game.json" || fail "the game exited with $?"
  [[ -z $(ls -A "$work/elsewhere") ]] || fail "the game made files where the link points: $(ls -A "$work/elsewhere")"
  [[ -L $data/settings.db && ! -e $data/settings.db ]] || fail "the link was changed"
  grep -q "settings.db is a link to $work/elsewhere/settings.db, which does not exist; playing on without saving" \
    "$work/game.out" || fail "the log does not say why it plays without saving"
  ;;
levels)
  # A finished-levels list with bad entries: the next win moves on from the
  # saved level, not back to the first gap the list shows.
  seed "$data" 7
  sql "$data" "UPDATE settings SET value = '{\"LevelIndex\":7,\"Levels\":[-1,0,3]}' WHERE key = '$package.gamedata'"
  play game "$data" "${win_saved_level[@]}" || fail "the game exited with $?"
  [[ $(played "$work/playing.json") == StageLevel/Level_7 ]] || fail "it played $(played "$work/playing.json"), not the stored level 7"
  [[ $(saved_level "$data") == 8 ]] || fail "the win saved level $(saved_level "$data"), not 8"
  ;;
*)
  echo "store_faults: unknown case '$case_name'" >&2
  exit 2
  ;;
esac
echo "store_faults $case_name: passed"
