#!/usr/bin/env python3
"""Pictures of every level's endings, for the eye.

Plays each main and special level headless, started directly (--start-level), to a win
and, where it has lose areas, to a loss; keeps pictures before the first stroke, halfway
through the first card (the finger still down), at the deciding release and 0.5, 1.5 and
4 seconds after it in OUT/<level>_<outcome>/, and prints one line a run with the outcome
and what each figure plays at the end. It asserts nothing: tests/app/levels_test.cpp
checks the endings; this shows them.

    tools/qa/show_endings.py build/<dir>/app/rubout [OUT] [LEVEL ...]
        OUT defaults to /tmp/rubout-endings; LEVEL as --start-level takes it (main:23,
        special:0), all levels when none is named.
"""
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.realpath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")


def component(obj, kind):
    return next((c for c in obj.get("components", []) if c.get("type") == kind), None)


def cards(template):
    with open(os.path.join(CONTENT, template + ".json")) as f:
        rules = component(json.load(f), "GamePlayController") or {}
    return len(rules.get("scratchCardManagers_right", [])), len(rules.get("scratchCardManagers_lose", []))


def levels():
    with open(os.path.join(CONTENT, "scenes", "Game.json")) as f:
        scene = json.load(f)
    found = []

    def visit(obj):
        stage, catalogue = component(obj, "StageController"), component(obj, "LevelController")
        if stage:
            found.extend((f"main:{n}", f"level{n}", f"StageLevel/Level_{n}") for n in range(1, stage["LevelLimit"] + 1))
        if catalogue:
            for i, entry in enumerate(catalogue.get("ListLevelSpecials", [])):
                name = entry["Prefab"].split("/")[-1].lower()
                found.append((f"special:{i}", name, entry["Prefab"]))
        for child in obj.get("children", []):
            visit(child)

    for root in scene["objects"]:
        visit(root)
    return found


def play(rubout, out, start, name, group, count, fraction):
    folder = os.path.join(out, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    lines = ["wait 7", "screenshot start.png"]  # past the start-up scene and the level's fade-in
    if count:
        lines += [f"scratch card:{group}:0 {fraction / 2}", "screenshot mid.png"]
    lines += [f"scratch card:{group}:{i} {fraction}" for i in range(count)]
    lines += ["release", "screenshot end_0s.png", "wait 0.5", "screenshot end_0.5s.png", "wait 1",
              "screenshot end_1.5s.png", "wait 2.5", "dump end.json", "screenshot end_4s.png"]
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(folder, "out.txt"), "w") as log:
        rc = subprocess.call([rubout, "--headless", "--for-testing", "--today", "2026-12-22", "--data-dir", "data",
                              "--start-level", start, "--script", "script.txt"], cwd=folder, stdout=log, stderr=log)
    try:
        with open(os.path.join(folder, "end.json")) as f:
            d = json.load(f)
    except OSError:
        print(f"{name:20} exit {rc}, no dump (see {folder}/out.txt)")
        return
    figures = ", ".join(f"{x['path'].split('/')[-1]}: {x['animation']}" for x in d["figures"]) or "no figures"
    print(f"{name:20} {d['level']:22} over {d['isOver']!s:5} won {d['isWin']!s:5} {figures}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    rubout = os.path.realpath(sys.argv[1])
    out = sys.argv[2] if len(sys.argv) > 2 else "/tmp/rubout-endings"
    only = set(sys.argv[3:])
    for start, name, template in levels():
        if only and start not in only:
            continue
        right, lose = cards(template)
        play(rubout, out, start, name + "_win", "right", right, 0.8)
        if lose:
            play(rubout, out, start, name + "_lose", "lose", lose, 0.5)


if __name__ == "__main__":
    main()
