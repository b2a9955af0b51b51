"""Everything the child cleans away: trash for the bin, wall stains, water, floor dirt and dust, cobwebs,
and the close-up dirt, bugs, leaves and lather of the rooms."""
import math
import random

from art import INK, R, shade, alpha

# Trash is small and pickable: 50 to 90 pixels, a thick outline so it reads on any floor.
TRASH_PREFIXES = {1: 20, 2: 25, 3: 23, 4: 20, 8: 29, 9: 11, 15: 23}
# Wall stains per level prefix and how many the levels use.
WALL_PREFIXES = {2: 12, 3: 18, 4: 17, 5: 17, 6: 11, 7: 13, 8: 16, 10: 12, 11: 12}
WALL_PALETTES = {2: ["#7a5230", "#5e6b2a"], 3: ["#6b4a2b", "#8a6a2a"], 4: ["#b0702a", "#7a4a1a"],
                 5: ["#5a4632", "#6d6a3a"], 6: ["#4f6b2f", "#6a5330"], 7: ["#8a3f8f", "#3f6fa0"],
                 8: ["#6a4a7a", "#7a5230"], 10: ["#6b5030", "#55602a"], 11: ["#4a3a2a", "#6a5a3a"]}


def smudge(w, h, colour, seed, drips=0, spots=6):
    """A dirty smudge: an uneven dark blob with a lighter inside, crumbs around and maybe drips."""
    r = R()
    cx, cy = w / 2, h / 2 - (h * 0.08 if drips else 0)
    rx, ry = w * 0.42, h * (0.34 if drips else 0.42)
    r.blob(cx, cy + 2, rx, ry, seed, alpha(shade(colour, -0.45), 0.55), bumps=11, rough=0.3)
    r.blob(cx, cy, rx * 0.95, ry * 0.95, seed + 1, alpha(colour, 0.92), bumps=11, rough=0.3)
    r.blob(cx - rx * 0.1, cy - ry * 0.1, rx * 0.55, ry * 0.5, seed + 2, alpha(shade(colour, 0.25), 0.8), rough=0.35)
    rnd = random.Random(seed)
    for i in range(drips):
        x = cx + rnd.uniform(-rx * 0.7, rx * 0.7)
        length = rnd.uniform(0.25, 0.45) * h
        r.line(alpha(colour, 0.9), max(4, w * 0.06), [(x, cy + ry * 0.5), (x, min(h - 8, cy + ry * 0.5 + length))])
        r.circle(x, min(h - 8, cy + ry * 0.5 + length), max(3, w * 0.045), alpha(colour, 0.95))
    r.dots(cx, cy, rx * 1.15, ry * 1.15, spots, seed + 3, max(2, w * 0.035), alpha(shade(colour, -0.3), 0.85))
    return r


def wall_stain(w, h, colour, seed):
    return smudge(w, h, colour, seed, drips=2 + seed % 2, spots=5)


def floor_dirt(w, h, colour, seed):
    """Mud on the floor: a flat smear with crumbs, seen from above."""
    r = R()
    r.blob(w / 2, h / 2, w * 0.44, h * 0.36, seed, alpha(shade(colour, -0.35), 0.6), bumps=10, rough=0.35)
    r.blob(w / 2, h / 2 - 2, w * 0.4, h * 0.32, seed + 5, alpha(colour, 0.95), bumps=10, rough=0.35)
    r.blob(w * 0.42, h * 0.42, w * 0.18, h * 0.12, seed + 6, alpha(shade(colour, 0.3), 0.7))
    r.dots(w / 2, h / 2, w * 0.48, h * 0.45, 9, seed + 7, max(2.5, w * 0.04), alpha(shade(colour, -0.4), 0.9))
    return r


def floor_dust(w, h, seed, colour="#9a9080"):
    """A grey fluffy dust bunny with a few hairs and crumbs."""
    r = R()
    r.blob(w / 2, h * 0.55, w * 0.42, h * 0.32, seed, alpha(shade(colour, -0.3), 0.55), bumps=14, rough=0.25)
    r.blob(w / 2, h * 0.52, w * 0.38, h * 0.28, seed + 1, alpha(colour, 0.9), bumps=14, rough=0.25)
    r.blob(w * 0.45, h * 0.45, w * 0.2, h * 0.13, seed + 2, alpha(shade(colour, 0.35), 0.8))
    rnd = random.Random(seed)
    for _ in range(5):
        x, y = rnd.uniform(w * 0.2, w * 0.8), rnd.uniform(h * 0.3, h * 0.75)
        r.curve(alpha(shade(colour, -0.45), 0.9), 1.6, (x, y), (x + 8, y - 10), (x + 14, y + 6), (x + 22, y - 4))
    r.dots(w / 2, h / 2, w * 0.5, h * 0.45, 8, seed + 3, 2.5, alpha(shade(colour, -0.4), 0.8))
    return r


def water(w, h, seed):
    """A translucent blue splash of spray water."""
    return R().splash(w / 2, h / 2, min(w, h) * 0.45, seed, "#5ab4ff90")


def cobweb(w, h, colour="#ffffff", seed=1):
    r = R()
    r.web(w / 2, h / 2, min(w, h) * 0.48, 2.2, alpha(colour, 0.9), spokes=9, rings=5, seed=seed)
    r.circle(w * 0.62, h * 0.58, 6, "#2a2a2a", stroke=alpha(colour, 0.8), lw=1)
    for dx in (-1, 1):
        for k in range(3):
            r.line("#2a2a2a", 1.5, [(w * 0.62, h * 0.58), (w * 0.62 + dx * (8 + k * 2), h * 0.58 - 6 + k * 6)])
    return r


def trash(kind, w, h, seed):
    """One piece of household trash; every kind reads as trash from its shape and colours."""
    r = R()
    rnd = random.Random(seed)
    hue = ["#e84a4a", "#3d8be8", "#f2b233", "#47b35a", "#b35ad1", "#ff8a3d"][seed % 6]
    cx, cy = w / 2, h / 2
    if kind == "paper":  # a crumpled paper ball
        r.blob(cx, cy, w * 0.42, h * 0.42, seed, "#f4f1e6", "#cfc9b6", bumps=9, rough=0.2, stroke=INK, lw=2.5)
        for _ in range(4):
            x, y = rnd.uniform(w * 0.25, w * 0.75), rnd.uniform(h * 0.25, h * 0.75)
            r.line("#a8a290", 1.5, [(x, y), (x + rnd.uniform(-12, 12), y + rnd.uniform(-12, 12))])
    elif kind == "banana":  # a peel with three drooping flaps
        for deg, dx in ((-35, -0.16), (0, 0), (35, 0.16)):
            r.push().move(cx + w * dx, cy + h * 0.05).turn(deg)
            r.ell(0, h * 0.16, w * 0.12, h * 0.3, "#f7d43c", "#e0b020", stroke=INK, lw=2.5)
            r.pop()
        r.ell(cx, cy - h * 0.08, w * 0.14, h * 0.12, "#fff3b0", stroke=INK, lw=2.5)
        r.rect(cx - 4, h * 0.08, 8, h * 0.14, "#6b4a1a", r=3, stroke=INK, lw=1.5)
    elif kind == "can":
        r.push().move(cx, cy).turn(rnd.choice([-60, 60, 80]))
        r.rect(-w * 0.2, -h * 0.38, w * 0.4, h * 0.76, hue, shade(hue, -0.3), r=6, stroke=INK, lw=2.5)
        r.rect(-w * 0.2, -h * 0.1, w * 0.4, h * 0.2, "#ffffff")
        r.ell(0, -h * 0.38, w * 0.2, 4, "#d9d9d9", stroke=INK, lw=2)
        r.pop()
    elif kind == "bottle":
        r.push().move(cx, cy).turn(rnd.choice([-50, 40, 70]))
        r.rect(-w * 0.16, -h * 0.2, w * 0.32, h * 0.6, "#7fd6c8b0", r=8, stroke=INK, lw=2.5)
        r.rect(-w * 0.07, -h * 0.42, w * 0.14, h * 0.24, "#7fd6c8b0", r=3, stroke=INK, lw=2.5)
        r.rect(-w * 0.08, -h * 0.47, w * 0.16, h * 0.07, hue, r=2, stroke=INK, lw=2)
        r.rect(-w * 0.16, 0, w * 0.32, h * 0.16, "#ffffffc0")
        r.pop()
    elif kind == "apple":  # an eaten apple core
        r.rect(cx - w * 0.12, h * 0.2, w * 0.24, h * 0.6, "#fff3d0", r=w * 0.1, stroke=INK, lw=2.5)
        r.ell(cx, h * 0.24, w * 0.3, h * 0.12, "#e84a4a", stroke=INK, lw=2.5)
        r.ell(cx, h * 0.8, w * 0.3, h * 0.12, "#e84a4a", stroke=INK, lw=2.5)
        r.line("#6b4a1a", 3, [(cx, h * 0.12), (cx + 4, h * 0.04)])
        r.ell(cx - 3, h * 0.5, 3, 5, "#4a2a10")
    elif kind == "box":  # a squashed juice box
        r.push().move(cx, cy).turn(rnd.choice([-20, 15, 25]))
        r.rect(-w * 0.28, -h * 0.34, w * 0.56, h * 0.68, hue, shade(hue, -0.25), r=4, stroke=INK, lw=2.5)
        r.circle(0, 0, w * 0.14, "#ffffff")
        r.circle(0, 0, w * 0.08, "#f28c28")
        r.line("#ffffff", 3, [(w * 0.15, -h * 0.34), (w * 0.22, -h * 0.5)])
        r.pop()
    elif kind == "wrapper":  # a sweet wrapper, twisted at both ends
        r.push().move(cx, cy).turn(rnd.choice([-25, 20, 35]))
        r.poly(hue, [(-w * 0.45, -h * 0.18), (-w * 0.22, 0), (-w * 0.45, h * 0.18)], stroke=INK, lw=2)
        r.poly(hue, [(w * 0.45, -h * 0.18), (w * 0.22, 0), (w * 0.45, h * 0.18)], stroke=INK, lw=2)
        r.ell(0, 0, w * 0.25, h * 0.2, hue, shade(hue, -0.3), stroke=INK, lw=2.5)
        r.stripes(-w * 0.2, -h * 0.15, w * 0.4, h * 0.3, 8, 2, "#ffffff90", vertical=1)
        r.pop()
    elif kind == "fishbone":
        r.line("#e8e8e8", 4, [(w * 0.18, cy), (w * 0.78, cy)])
        for k in range(4):
            x = w * (0.3 + 0.12 * k)
            r.line("#e8e8e8", 3, [(x, cy - h * 0.2), (x + 6, cy), (x, cy + h * 0.2)])
        r.poly("#e8e8e8", [(w * 0.78, cy), (w * 0.95, cy - h * 0.2), (w * 0.95, cy + h * 0.2)], stroke=INK, lw=2)
        r.circle(w * 0.15, cy, w * 0.1, "#e8e8e8", stroke=INK, lw=2)
        r.circle(w * 0.13, cy - 2, 2.5, INK)
    elif kind == "sock":
        r.push().move(cx, cy).turn(rnd.choice([-30, 20]))
        r.poly(hue, [(-w * 0.15, -h * 0.42), (w * 0.15, -h * 0.42), (w * 0.15, h * 0.1), (w * 0.38, h * 0.22),
                     (w * 0.32, h * 0.42), (-w * 0.15, h * 0.36)], smooth=1, stroke=INK, lw=2.5)
        r.rect(-w * 0.16, -h * 0.42, w * 0.32, h * 0.12, "#ffffff", r=3, stroke=INK, lw=2)
        r.pop()
    elif kind == "cup":  # a paper cup on its side
        r.push().move(cx, cy).turn(rnd.choice([-70, 80]))
        r.poly("#ffffff", [(-w * 0.28, -h * 0.36), (w * 0.28, -h * 0.36), (w * 0.2, h * 0.36), (-w * 0.2, h * 0.36)],
               stroke=INK, lw=2.5)
        r.rect(-w * 0.25, -h * 0.1, w * 0.5, h * 0.16, hue)
        r.pop()
    elif kind == "pizza":
        r.poly("#f6c85f", [(w * 0.12, h * 0.2), (w * 0.88, h * 0.2), (cx, h * 0.9)], stroke=INK, lw=2.5)
        r.rect(w * 0.1, h * 0.12, w * 0.8, h * 0.13, "#c98a3a", r=5, stroke=INK, lw=2)
        for x, y in ((0.38, 0.38), (0.6, 0.4), (0.5, 0.6)):
            r.circle(w * x, h * y, w * 0.06, "#d9443a")
    else:  # a full rubbish bag tied at the top
        r.blob(cx, cy + h * 0.1, w * 0.4, h * 0.34, seed, "#4a4a58", "#2a2a34", bumps=8, rough=0.15, stroke=INK, lw=2.5)
        r.poly("#4a4a58", [(cx - w * 0.12, h * 0.3), (cx + w * 0.12, h * 0.3), (cx + w * 0.2, h * 0.06),
                           (cx, h * 0.16), (cx - w * 0.2, h * 0.06)], stroke=INK, lw=2.5)
        r.rect(cx - w * 0.12, h * 0.26, w * 0.24, h * 0.08, "#f2b233", r=3, stroke=INK, lw=1.5)
        r.line("#ffffff60", 3, [(cx - w * 0.22, cy), (cx - w * 0.12, cy + h * 0.22)])
    return r


TRASH_KINDS = ["paper", "banana", "can", "bottle", "apple", "box", "wrapper", "fishbone", "sock", "cup", "pizza",
               "bag"]


def trash_entries():
    for prefix, n in TRASH_PREFIXES.items():
        for k in range(1, n + 1):
            seed = prefix * 100 + k
            kind = TRASH_KINDS[(k * 5 + prefix) % len(TRASH_KINDS)]
            size = 56 + (seed * 7) % 30
            w, h = (size, size) if kind not in ("fishbone", "wrapper") else (min(90, size + 14), int(size * 0.7))
            yield f"{prefix}dirt{k}.png", "DustBinDirts", w, h, trash(kind, w, h, seed)


def leaf(w, h, colour, seed):
    r = R()
    rnd = random.Random(seed)
    r.push().move(w / 2, h / 2).turn(rnd.uniform(-60, 60))
    r.poly(colour, [(0, -h * 0.45), (w * 0.3, -h * 0.1), (w * 0.2, h * 0.3), (0, h * 0.42), (-w * 0.2, h * 0.3),
                    (-w * 0.3, -h * 0.1)], shade(colour, -0.25), smooth=1, stroke=INK, lw=2)
    r.line(shade(colour, -0.45), 2, [(0, -h * 0.38), (0, h * 0.45)])
    for k in (-1, 1):
        r.line(shade(colour, -0.45), 1.5, [(0, -h * 0.05), (k * w * 0.18, -h * 0.2)])
        r.line(shade(colour, -0.45), 1.5, [(0, h * 0.12), (k * w * 0.17, -h * 0.0)])
    r.pop()
    return r


def bug(w, h, colour, seed):
    """A little beetle for the jar to catch."""
    r = R()
    for k in (-1, 1):
        for j in range(3):
            y = h * (0.38 + j * 0.14)
            r.line(INK, 2, [(w / 2, y), (w / 2 + k * w * 0.4, y + (j - 1) * 6)])
    r.ell(w / 2, h * 0.56, w * 0.3, h * 0.32, colour, shade(colour, -0.3), stroke=INK, lw=2)
    r.line(INK, 2, [(w / 2, h * 0.28), (w / 2, h * 0.86)])
    r.circle(w / 2, h * 0.22, w * 0.14, INK)
    r.dots(w / 2, h * 0.56, w * 0.2, h * 0.22, 4, seed, 2.5, INK)
    r.line(INK, 1.5, [(w * 0.45, h * 0.12), (w * 0.38, h * 0.03)])
    r.line(INK, 1.5, [(w * 0.55, h * 0.12), (w * 0.62, h * 0.03)])
    return r


def lather(w, h, seed):
    """Soap foam: a cluster of white bubbles."""
    r = R()
    rnd = random.Random(seed)
    for _ in range(7):
        x, y, s = rnd.uniform(w * 0.25, w * 0.75), rnd.uniform(h * 0.3, h * 0.7), rnd.uniform(0.14, 0.24)
        r.circle(x, y, w * s, "#ffffffe0", "#dcecff", stroke="#9cc6f0", lw=1.5)
        r.circle(x - w * s * 0.35, y - w * s * 0.35, w * s * 0.25, "#ffffff")
    return r


def entries():
    yield from trash_entries()
    for prefix, n in WALL_PREFIXES.items():
        for k in range(1, n + 1):
            seed = prefix * 50 + k
            size = 70 + (seed * 13) % 70
            colour = WALL_PALETTES[prefix][k % 2]
            h = min(150, int(size * 1.1))
            yield f"{prefix}WallDirt{k}.png", "NewDirts", size, h, wall_stain(size, h, colour, seed)
    # The bathroom's stains: splashes of toothpaste, mud, soap scum and a handprint-sized smear.
    yield "1Dirrt2.png", "NewDirts", 90, 100, wall_stain(90, 100, "#7a5a3a", 12)
    yield "1Dirrt3.png", "NewDirts", 110, 120, wall_stain(110, 120, "#6a5a2a", 13)
    yield "1Dirrt4.png", "NewDirts", 130, 140, wall_stain(130, 140, "#5a4a3a", 14)
    yield "1Dirrt5.png", "NewDirts", 120, 120, wall_stain(120, 120, "#6b7a3a", 15)
    yield "WaterImage.png", "NewDirts", 110, 110, water(110, 110, 1)
    yield "WaterImage1.png", "NewDirts", 80, 110, water(80, 110, 2)
    yield "WaterImage2.png", "NewDirts", 120, 100, water(120, 100, 3)
    yield "WebNet.png", "NewDirts", 150, 150, cobweb(150, 150)
    yield "WebNetBlack.png", "NewDirts", 150, 150, cobweb(150, 150, "#3a3a3a", 4)
    for k, (w, h) in enumerate([(100, 80), (90, 70)], start=1):
        yield f"1floorDirt{k}.png", "NewDirts", w, h, floor_dirt(w, h, "#6b4a2b", 20 + k)
    for k in (1, 3, 4, 5, 6, 7):
        colour = ["#6b4a2b", "", "#5a6a2a", "#7a5a3a", "#4a3a2a", "#806040", "#5a4632"][k - 1]
        if k in (3, 6, 7):  # the bugs: a beetle, a ladybird and a green bug, swept up or caught in the jar
            bug_colour = {3: "#6a4a8a", 6: "#e83a3a", 7: "#3aa04a"}[k]
            yield f"2floorDirt{k}.png", "NewDirts", 70, 70, bug(70, 70, bug_colour, 30 + k)
            continue
        w, h = 80 + k * 6, 64 + k * 4
        yield f"2floorDirt{k}.png", "NewDirts", w, h, floor_dirt(w, h, colour, 30 + k)
    yield "9floorDirt1.png", "NewDirts", 110, 80, floor_dirt(110, 80, "#5a3f22", 41)
    yield "17floorDirt1.png", "NewDirts", 90, 70, floor_dirt(90, 70, "#3f6b5a", 42)
    for k in range(1, 6):
        yield f"1floorDust{k}.png", "NewDirts", 80 + k * 8, 60 + k * 5, floor_dust(80 + k * 8, 60 + k * 5, 50 + k)
    for k in range(1, 4):
        yield f"10floorDust{k}.png", "NewDirts", 90 + k * 8, 66 + k * 4, floor_dust(90 + k * 8, 66 + k * 4, 60 + k, "#a08a60")
    for k in range(1, 3):
        yield f"11floorDust{k}.png", "NewDirts", 96 + k * 10, 70 + k * 6, floor_dust(96 + k * 10, 70 + k * 6, 70 + k, "#8a8a90")
    # Close-up dirt of the toilet: lather 1..4 (big foam patches), then grime 5..14.
    for k in range(1, 5):
        yield f"1ZoomDust{k}.png", "NewDirts", 150, 130, lather(150, 130, 80 + k)
    for k in range(5, 15):
        colour = "#8a7a2a" if k < 13 else "#6a5a3a"
        size = 90 if k < 13 else 80
        yield f"1ZoomDust{k}.png", "NewDirts", size, size, smudge(size, size, colour, 90 + k)
    for k in range(1, 5):
        yield f"3PaintDirt{k}.png", "NewDirts", 110 + k * 8, 90 + k * 6, smudge(110 + k * 8, 90 + k * 6, ["#5a4632", "#6a5a3a", "#4a3a2a", "#7a6040"][k - 1], 100 + k, drips=1)
    yield "7PaintDirt.png", "NewDirts", 120, 110, smudge(120, 110, "#3f5a2a", 110, drips=2)
    # The horse's mud (blown off, then brushed off).
    horse = {1: (90, 80), 2: (80, 70), 3: (70, 60), 5: (60, 60), 6: (90, 70), 7: (70, 60), 8: (80, 60), 9: (90, 80)}
    for k, (w, h) in horse.items():
        yield f"10HorseDirt{k}.png", "NewDirts", w, h, floor_dirt(w, h, "#6b4a2b", 120 + k)
    # The car's dirt: thick mud (6, 7), dust (1..5), and spots (8).
    car = {1: "#8a7a5a", 2: "#7a6a4a", 3: "#8a8070", 4: "#9a8a6a", 5: "#7a7060", 6: "#5a3f22", 7: "#6b4a2b",
           8: "#5a5040"}
    for k, colour in car.items():
        size = 90 if k in (6, 7) else 70
        yield f"11Cardust{k}.png", "NewDirts", size, int(size * 0.8), floor_dirt(size, int(size * 0.8), colour, 130 + k)
    for k in range(1, 9):
        colour = ["#d9822b", "#c8a02a", "#a3541f", "#7a9a2a", "#e0a030", "#b5651d", "#c0392b", "#8a6a1a"][k - 1]
        yield f"11LeafDirt{k}.png", "NewDirts", 70, 70, leaf(70, 70, colour, 140 + k)
    yield "11CarBubble.png", "NewDirts", 80, 80, lather(80, 80, 150)
