#!/usr/bin/env python3
"""Adds (or moves) the in-picture native ad frame of the levels whose art leaves
room for one: a small card on a wall or in the sky, drawn under the HUD.

    tools/ads/native_frames.py            # rewrites content/StageLevel/Level_<n>.json

Each entry gives the frame's centre, in stage pixels from the top-left corner of
the 1080 x 1920 stage, and its size. Run it again after moving an entry."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]

# level: (centre x, centre y, width, height)
FRAMES = {
    2: (540, 340, 400, 212),
    4: (600, 520, 440, 232),
    5: (410, 850, 360, 190),
    14: (385, 620, 360, 190),
    17: (560, 480, 440, 232),
    19: (780, 600, 400, 212),
}


def rect(anchor_min, anchor_max, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "anchoredPosition": position, "sizeDelta": size}


def xy(x, y):
    return {"x": x, "y": y}


def frame(cx, cy, w, h):
    # Anchored on the stage's centre: the frame's canvas is scaled as the game's
    # canvases are, so it stays on the same spot of the picture on any screen.
    centre = xy(0.5, 0.5)
    fill = dict(anchor_min=xy(0, 0), anchor_max=xy(1, 1), pivot=xy(0.5, 0.5), position=xy(0, 0), size=xy(0, 0))
    return {
        "name": "NativeAd",
        "components": [{
            "type": "NativeAdsObject",
            "fitBg": 2,
            "keepBgSize": False,
            "bg": "NativeAd/AdCanvas/Frame",
            "image": "NativeAd/AdCanvas/Frame/Picture",
            "adchoice": "NativeAd/AdCanvas/Frame/AdChoices",
            "canvas": "NativeAd/AdCanvas",
        }],
        "children": [{
            "name": "AdCanvas",
            "active": False,  # shown once an ad is drawn
            "components": [
                {"type": "Canvas", "sortingOrder": -1, "renderMode": 1},
                {"type": "CanvasScaler", "referenceResolution": xy(1080, 1920), "matchWidthOrHeight": 0},
            ],
            "children": [{
                "name": "Frame",
                "components": [
                    rect(centre, centre, xy(0.5, 0.5), xy(cx - 540, 960 - cy), xy(w, h)),
                    {"type": "Image", "color": {"r": 1, "g": 1, "b": 1, "a": 1}, "raycastTarget": False},
                ],
                "children": [
                    {"name": "Picture", "components": [
                        rect(xy(0.5, 0.5), xy(0.5, 0.5), xy(0.5, 0.5), xy(0, 0), xy(w - 20, h - 20)),
                        {"type": "RawImage", "raycastTarget": False}]},
                    {"name": "AdChoices", "components": [
                        rect(xy(1, 1), xy(1, 1), xy(1, 1), xy(-4, -4), xy(40, 40)),
                        {"type": "Image", "sprite": "sprites/ads/adchoices.png", "raycastTarget": False}]},
                    {"name": "Tag", "components": [
                        rect(xy(0, 1), xy(0, 1), xy(0, 1), xy(4, -4), xy(56, 34)),
                        {"type": "Image", "color": {"r": 0.98, "g": 0.78, "b": 0.24, "a": 1}, "raycastTarget": False}],
                     "children": [{"name": "Label", "components": [
                         rect(**fill),
                         {"type": "Text", "text": "Ad", "face": 1, "fontSize": 24, "alignment": 4,
                          "color": {"r": 0.23, "g": 0.13, "b": 0.25, "a": 1}, "raycastTarget": False}]}]},
                ],
            }],
        }],
    }


MARK = "    {\n      \"name\": \"NativeAd\""


def main():
    # The files are edited as text, so the rest of each file keeps its layout.
    for level, (cx, cy, w, h) in FRAMES.items():
        path = ROOT / "content" / "StageLevel" / f"Level_{level}.json"
        text = path.read_text()
        if MARK in text:  # an earlier frame: drop it (it is the last child)
            start = text.rindex(",\n", 0, text.index(MARK))
            text = text[:start] + text[text.rindex("\n  ]\n}"):]
        block = json.dumps(frame(cx, cy, w, h), indent=2, ensure_ascii=False)
        block = "\n".join("    " + line for line in block.split("\n"))
        end = text.rindex("\n  ]\n}")
        text = text[:end] + ",\n" + block + text[end:]
        if '"nao": "NativeAd"' not in text:
            text = text.replace('"type": "SingleLevelController"', '"type": "SingleLevelController",\n      "nao": "NativeAd"', 1)
        json.loads(text)
        path.write_text(text)


if __name__ == "__main__":
    main()
