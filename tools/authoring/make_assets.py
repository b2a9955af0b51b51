#!/usr/bin/env python3
"""Writes the text sources of the game's resources under assets/:

  assets/manifest.txt     one row per picture: name, folder, width, height, drawing recipe
  assets/sounds.txt       one row per sound: name, folder, recipe (synthesised layers or speech)
  assets/particles/*.plist  particle emitters (XML property lists)
  assets/skeletons/*.json, *.atlas  the four skeletal animations and their atlases

The C++ generator in tools/resgen turns them into files at build time. Run this script after changing
the art: python3 tools/authoring/make_assets.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")

import common_ui  # noqa: E402

MODULES = [common_ui]
for optional in ("dirt", "tools_art", "rooms", "maps", "words_art", "puzzles", "skeletons", "levels_late"):
    try:
        MODULES.append(__import__(optional))
    except ModuleNotFoundError as e:
        if e.name != optional:
            raise


def write_manifest(rows):
    seen = {}
    lines = ["# Every picture the game names: name, folder (search path), width, height | recipe.",
             "# Written by tools/authoring/make_assets.py; the generator tools/resgen draws each row.",
             "# A folder \"@Name.atlas\" marks a region drawn into that atlas's page.", ""]
    for name, folder, w, h, recipe in rows:
        key = (folder if folder.startswith("@") else "") + name
        if key in seen:
            raise SystemExit(f"{name} is listed twice ({seen[key]} and {folder})")
        seen[key] = folder
        lines.append(f"{name} {folder} {w} {h} | {recipe}")
    with open(os.path.join(ASSETS, "manifest.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return len(rows)


def main():
    rows = []
    for m in MODULES:
        if hasattr(m, "entries"):
            rows.extend((name, folder, w, h, str(recipe)) for name, folder, w, h, recipe in m.entries())
    count = write_manifest(rows)
    for m in MODULES:
        if hasattr(m, "write_files"):
            m.write_files(ASSETS)
    print(f"manifest: {count} rows")


if __name__ == "__main__":
    main()
