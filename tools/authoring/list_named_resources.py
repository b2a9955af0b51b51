#!/usr/bin/env python3
"""Lists every resource file the game's design document names, with formatted names expanded, into
tests/resources/named_resources.txt (one name a line, sorted), which the resource test checks against
the generated folders.

    python3 tools/authoring/list_named_resources.py DESIGN.md

Quoted names ("1Dirrt3.png", "Other button.mp3") are taken as they are, ranges written as
"A1.png" .. "A6.png" or "A1.png" to "A6.png" are filled in, and each formatted name ("%ddirt%d.png")
is expanded by the table below; a formatted name that the table does not know stops the script.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "tests", "resources", "named_resources.txt")
WORDS = os.path.join(ROOT, "assets", "words", "Words.plist")

EXTENSIONS = ("png", "jpg", "mp3", "plist", "ttf", "json", "atlas")
# Files the game writes itself (the shared screen capture), not resources.
WRITTEN_BY_THE_GAME = {"Glimmerhome.png"}

# Trash: prefix and count per level group.
TRASH = {1: 20, 2: 25, 3: 23, 4: 20, 8: 29, 9: 11, 15: 23}
# Wall stains: prefix and the k of each level that uses the format.
WALL = {2: range(1, 13), 3: range(1, 19), 4: range(1, 18), 5: range(1, 18), 6: range(1, 12),
        7: range(1, 14), 8: range(1, 17), 10: range(1, 13), 11: range(1, 13)}
PUZZLE_PIECES = {1: 5, 2: 6, 3: 5, 4: 4, 5: 6, 6: 7, 7: 7, 8: 5}
MAP_ICONS = [i for i in range(25) if i not in (13, 14)]


def letters():
    with open(WORDS) as f:
        text = f.read()
    return sorted({c for w in re.findall(r"<string>([^<]*)</string>", text) for c in w})


def expand(fmt):
    table = {
        "%c.png": lambda: [f"{c}.png" for c in letters()],
        "%dBg.jpg": lambda: [f"{n}Bg.jpg" for n in range(1, 23)],
        "%ddirt%d.png": lambda: [f"{p}dirt{k}.png" for p, n in TRASH.items() for k in range(1, n + 1)],
        "%dWallDirt%d.png": lambda: [f"{p}WallDirt{k}.png" for p, ks in WALL.items() for k in ks],
        "%dPuzzel%d.png": lambda: [f"{p}Puzzel{k}.png" for p, n in PUZZLE_PIECES.items()
                                   for k in range(1, n + 1)],
        "%dPuzzelPanel%d.png": lambda: [f"{p}PuzzelPanel{k}.png" for p in (1, 2, 3)
                                        for k in range(1, PUZZLE_PIECES[p] + 1)],
        "20Item%d.png": lambda: [f"20Item{k}.png" for k in range(1, 11)],
        "20Panel%d.png": lambda: [f"20Panel{k}.png" for k in range(1, 11)],
        "HLevel%d_0.png": lambda: [f"HLevel{k}_0.png" for k in range(1, 5)],
        "HLevel%d_1.png": lambda: [f"HLevel{k}_1.png" for k in range(1, 5)],
        "Level%d_0.png": lambda: [f"Level{k}_0.png" for k in MAP_ICONS],
        "Level%d_1.png": lambda: [f"Level{k}_1.png" for k in MAP_ICONS],
        "LevelBg%d.jpg": lambda: [f"LevelBg{k}.jpg" for k in range(1, 9)],
    }
    if fmt not in table:
        raise SystemExit(f"no expansion known for the formatted name \"{fmt}\"")
    return table[fmt]()


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1]) as f:
        text = f.read()
    ext = "|".join(EXTENSIONS)
    names = set()
    ranges = re.finditer(r'"([^"%%]*?)(\d+)(\.(?:%s))"\s*(?:\.\.|to)\s*"\1(\d+)\3"' % ext, text)
    for m in ranges:
        for k in range(int(m.group(2)), int(m.group(4)) + 1):
            names.add(f"{m.group(1)}{k}{m.group(3)}")
    for m in re.finditer(r'"([^"\n]+\.(?:%s))"' % ext, text):
        name = m.group(1)
        if "%" in name:
            names.update(expand(name))
        elif not name.startswith(".") and name not in WRITTEN_BY_THE_GAME:
            names.add(name)
    with open(OUT, "w") as f:
        f.write("".join(n + "\n" for n in sorted(names)))
    print(f"{len(names)} names in {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
