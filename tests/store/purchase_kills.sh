#!/usr/bin/env bash
# Kills the real game (kill -9) in the middle of purchases and checks that
# nothing the player paid for is lost:
#
#   tests/store/purchase_kills.sh path/to/rubout CASE [COUNT]
#
# noads: each launch buys the removal of ads on the home screen and dies at a
#   random moment around the store's answer. Every purchase the store took the
#   money for (purchases.jsonl says "store.paid", or "store.delivered" of a
#   sale) must have the no-ads flag on disk after the next start, with no
#   transaction left unfinished. COUNT: paid purchases to reach (default 20;
#   the long run is 100).
# shop: each launch buys four items in the shop (two skins, two weapons) and
#   dies at a random moment among the purchases. After each kill the stored
#   progress is exactly what it was before or after one of the purchases:
#   coins, owned items, unlock progress and the items in use move together.
#   COUNT: launches to kill (default 20; the long run is 200).
#
# Exit 0 on success, 1 with a message and the figures on failure, 77 when the
# machine lacks a tool.
set -uo pipefail

rubout=$(realpath "${1:?usage: purchase_kills.sh RUBOUT CASE [COUNT]}")
case_name=${2:?usage: purchase_kills.sh RUBOUT CASE [COUNT]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
package=com.rubout.game

work=$(mktemp -d "${TMPDIR:-/tmp}/purchase_kills.XXXXXX")
data=$work/data
game=
cleanup() {
  [[ -n $game ]] && { kill -9 "$game" 2>/dev/null; wait "$game" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "purchase_kills $case_name: FAILED: $*" >&2
  [[ -f $work/run.out ]] && { echo "--- last run:" >&2; tail -n 15 "$work/run.out" >&2; }
  exit 1
}
for tool in sqlite3 python3; do
  command -v $tool >/dev/null || { echo "purchase_kills $case_name: skipped: $tool is not installed"; exit 77; }
done

sql() { sqlite3 -batch "$1/settings.db" "$2"; }

# seed DIR GAMEDATA: a returning player on the home screen who has rated the
# game (Next goes on without asking), as the game itself leaves the store.
seed() {
  mkdir -p "$1"
  sql "$1" "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);
    INSERT INTO settings VALUES('Data163920210421', 'int', 0), ('PlayerEntered', 'int', 1), ('RateUs', 'int', 1),
    ('$package.gamedata', 'string', '$2');" || fail "cannot seed $1"
  printf 'frames 2\n' >"$work/seed.txt"
  "$rubout" --headless --data-dir "$1" --script "$work/seed.txt" >"$work/seed.out" 2>&1 || fail "the seeding run failed"
}

# launch SCRIPT-FILE SERVICES-FILE: starts the game on $data in the background ($game).
launch() {
  "$rubout" --headless --data-dir "$data" --services "$2" --script "$1" >"$work/run.out" 2>&1 &
  game=$!
}

# kill_after MAX-MS FILE PATTERN [CHANGED-FILE]: once FILE holds PATTERN (and
# then CHANGED-FILE is written to), waits a random 0 to MAX-MS milliseconds
# and kills the game; at once if the game ends or nothing comes in 10 s. A
# watcher of its own, so the kill lands within a fraction of a millisecond of the sign.
cat >"$work/kill_after.py" <<'EOF'
import os, random, signal, sys, time
pid, max_ms, path, pattern = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3], sys.argv[4]
changed = sys.argv[5] if len(sys.argv) > 5 else None
def alive():
    try:
        return os.waitpid(pid, os.WNOHANG) == (0, 0)
    except ChildProcessError:
        return os.path.exists(f"/proc/{pid}")
def stamp(file):
    try:
        st = os.stat(file)
        return (st.st_size, st.st_mtime_ns)
    except OSError:
        return None
deadline = time.monotonic() + 10
def seen():
    try:
        with open(path, "rb") as f:
            return pattern.encode() in f.read()
    except OSError:
        return False
while not seen() and time.monotonic() < deadline and os.path.exists(f"/proc/{pid}"):
    time.sleep(0.0002)
if changed:
    before = stamp(changed)
    while stamp(changed) == before and time.monotonic() < deadline and os.path.exists(f"/proc/{pid}"):
        pass
time.sleep(random.uniform(0, max_ms) / 1000)
try:
    os.kill(pid, signal.SIGKILL)
except ProcessLookupError:
    pass
EOF
kill_after() {
  python3 "$work/kill_after.py" "$game" "$@"
  kill -9 "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  game=
}

case $case_name in
noads)
  paid_target=${3:-20}
  # Quiet ads (the home screen comes at 6 s); the store answers 0.2 s after Buy.
  printf '%s\n' '{"mediation": {"gdpr": true, "consent": false}, "second": {"appOpen": {"failLoads": -1}},' \
    ' "store": {"resultSeconds": 0.2}}' >"$work/services.json"
  printf '%s\n' "wait 7" "tap Canvas/Home/NoAds" "wait 0.5" "tap Canvas/RemoveAds/Panel/Buy" "frames 2" \
    "store buy" "wait 1" >"$work/buy.txt"
  printf 'frames 60\n' >"$work/next.txt"
  seed "$work/seed" '{"LevelIndex":3,"Levels":[1,2]}'
  paid=0 lost=0 launches=0 redelivered=0
  while ((paid < paid_target)); do
    ((launches++ < paid_target * 10)) || fail "only $paid of $launches launches paid"
    rm -rf "$data" && cp -a "$work/seed" "$data"
    launch "$work/buy.txt" "$work/services.json"
    kill_after 0.2 "$data/purchases.jsonl" '"store.buy"' "$data/purchases.jsonl"
    grep -qs -e '"store.paid"' -e '"store.delivered".*"restored":false' "$data/purchases.jsonl" || continue
    ((paid++))
    [[ $(sql "$data" "SELECT json_extract(value, '\$.NoAds') FROM settings WHERE key = '$package.gamestats'") == 1 ]] ||
      ((redelivered++))
    # The next start: the store delivers what it kept.
    "$rubout" --headless --data-dir "$data" --services "$work/services.json" --script "$work/next.txt" \
      >"$work/next.out" 2>&1 || fail "launch $launches: the start after the kill failed"
    no_ads=$(sql "$data" "SELECT json_extract(value, '\$.NoAds') FROM settings WHERE key = '$package.gamestats'")
    if [[ $no_ads != 1 ]]; then
      ((lost++))
      continue
    fi
    left=$(find "$data/store" -name 'transaction-*.json' 2>/dev/null | wc -l)
    ((left == 0)) || fail "launch $launches: $left transactions left unfinished after the next start"
  done
  echo "purchase_kills noads: $launches launches killed, $paid paid purchases ($redelivered killed before the" \
    "flag was saved, delivered at the next start), $lost lost"
  ((lost == 0)) || fail "$lost of $paid paid purchases lost"
  ;;
shop)
  kills=${3:-20}
  printf '%s\n' '{"mediation": {"gdpr": true, "consent": false}, "second": {"appOpen": {"failLoads": -1}}}' \
    >"$work/services.json"
  skins=Canvas/Shop/SkinsPage/Scroll/Content weapons=Canvas/Shop/WeaponsPage/Scroll/Content
  printf '%s\n' "wait 7" "tap action:Shop.Show" "wait 0.5" "tap $skins/Skin1/Buy" "tap $skins/Skin2/Buy" \
    "tap Canvas/Shop/TabWeapons" "tap $weapons/Weapon1/Buy" "tap $weapons/Weapon2/Buy" "wait 0.5" \
    "dump $work/bought.json" >"$work/buy.txt"
  seed "$work/seed" '{"LevelIndex":5,"Levels":[1,2,3,4],"Coin":5000,"SkinIDs":[0]}'
  # A whole run first: the purchases it makes, in order, give every state between them.
  rm -rf "$data" && cp -a "$work/seed" "$data"
  "$rubout" --headless --data-dir "$data" --services "$work/services.json" --script "$work/buy.txt" \
    >"$work/run.out" 2>&1 || fail "the uninterrupted run failed"
  python3 - "$work/bought.json" <<'EOF' || fail "the uninterrupted run did not buy all four items"
import json, sys
data = json.load(open(sys.argv[1]))["gameData"]
assert data["Coin"] == 5000 - 500 - 300 - 300 - 300, data
assert data["SkinIDs"] == [0, 1, 2] and data["WeaponIDs"] == [1, 2], data
EOF
  # The stored progress of the kill is one of the states before, between and after the purchases.
  cat >"$work/check.py" <<'EOF'
import json, sys
stored = json.loads(sys.argv[1])
# Skin 1: 500 coins; skin 2: 3 units of 100; weapon 1: 300 coins; weapon 2: 2 units of 150.
purchases = [("Skin", 1, 500, 500), ("Skin", 2, 300, 3), ("Weapon", 1, 300, 300), ("Weapon", 2, 300, 2)]
def state(done):
    s = {"Coin": 5000, "SkinIDs": [0], "WeaponIDs": [], "SkinID": 0, "WeaponID": 0, "Skin": {}, "Weapon": {}}
    for kind, item, price, total in purchases[:done]:
        s["Coin"] -= price
        s[kind + "IDs"].append(item)
        s[kind + "ID"] = item
        s[kind][item] = total
    return s
def seen(d):
    progress = lambda key: {i: v for i, v in enumerate(d.get(key, [])) if v}
    return {"Coin": d.get("Coin", 0), "SkinIDs": d.get("SkinIDs", []), "WeaponIDs": d.get("WeaponIDs", []),
            "SkinID": d.get("SkinID", 0), "WeaponID": d.get("WeaponID", 0),
            "Skin": progress("SkinUnlockProgress"), "Weapon": progress("WeaponUnlockProgress")}
matches = [done for done in range(len(purchases) + 1) if seen(stored) == state(done)]
print(matches[0] if matches else "none")
sys.exit(0 if matches else 1)
EOF
  inconsistent=0
  declare -A after=([0]=0 [1]=0 [2]=0 [3]=0 [4]=0 [none]=0)
  for ((run = 1; run <= kills; run++)); do
    rm -rf "$data" && cp -a "$work/seed" "$data"
    launch "$work/buy.txt" "$work/services.json"
    # The shop's opening asks for its interstitial; the first write to the store after it is the first purchase.
    kill_after 4 "$data/ads.jsonl" '"ShowShop"' "$data/settings.db-wal"
    stored=$(sql "$data" "SELECT value FROM settings WHERE key = '$package.gamedata'")
    done=$(python3 "$work/check.py" "$stored") || { ((inconsistent++)); echo "run $run: $stored" >&2; }
    ((after[$done]++))
  done
  echo "purchase_kills shop: $kills launches killed; stored progress after 0 to 4 purchases:" \
    "${after[0]} ${after[1]} ${after[2]} ${after[3]} ${after[4]}; $inconsistent inconsistent"
  ((inconsistent == 0)) || fail "$inconsistent of $kills kills left a purchase half-saved"
  ;;
*)
  echo "purchase_kills: unknown case '$case_name'" >&2
  exit 2
  ;;
esac
echo "purchase_kills $case_name: passed"
