#!/usr/bin/env python3
"""Writes the text sources of the game's resources under assets/:

  assets/manifest.txt     one row per picture: name, folder, width, height, drawing recipe
  assets/sounds.txt       one row per sound: name, folder, recipe (synthesised layers or speech)
  assets/particles/*.plist  particle emitters (XML property lists)

The skeletons and their atlas pages (assets/skeletons/, with pages.txt in the manifest's format) are
written separately, by make_skeletons.py next to this script. Every picture named in tests/resources/named_resources.txt must come out of one
of the modules below (or be an atlas page); the script stops and lists any that does not.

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
import dirt  # noqa: E402
import late_levels  # noqa: E402
import menus  # noqa: E402
import particles  # noqa: E402
import puzzles  # noqa: E402
import rooms  # noqa: E402
import sounds  # noqa: E402
import tools_art  # noqa: E402
import words_art  # noqa: E402

MODULES = [common_ui, menus, words_art, tools_art, dirt, rooms, late_levels, puzzles, particles, sounds]
NAMED = os.path.join(ROOT, "tests", "resources", "named_resources.txt")
PAGES = os.path.join(ASSETS, "skeletons", "pages.txt")


def check_named(rows):
    """Every picture the game names is drawn by a manifest row or is an atlas page."""
    drawn = {name for name, folder, w, h, recipe in rows if not folder.startswith("@")}
    if os.path.exists(PAGES):
        with open(PAGES) as fh:
            drawn |= {line.split()[0] for line in fh if line.strip() and not line.startswith("#")}
    with open(NAMED) as fh:
        wanted = {line.strip() for line in fh if line.strip().endswith((".png", ".jpg"))}
    missing = sorted(wanted - drawn)
    if missing:
        raise SystemExit(f"{len(missing)} named pictures have no recipe: " + " ".join(missing))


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
    check_named(rows)
    count = write_manifest(rows)
    for m in MODULES:
        if hasattr(m, "write_files"):
            m.write_files(ASSETS)
    print(f"manifest: {count} rows")


if __name__ == "__main__":
    main()
