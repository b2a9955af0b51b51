#!/usr/bin/env python3
"""Writes the game's four skeletons: for each one the skeleton JSON, its text atlas, and the rows of
pages.txt from which the resource generator draws the atlas page (a page row "atlas Name.atlas" and one
row per region in folder "@Name.atlas", in the format of assets/manifest.txt).

Run from anywhere: python3 tools/authoring/make_skeletons.py. The outputs go to assets/skeletons/.

Parts are placed in skeleton space (y up, origin at the creature's feet) and every setup bone keeps
rotation 0, so a part's position in its bone is its place in the skeleton minus the bone's place. The
rescue levels test fixed points on the creature; the damage slots are put on those points, worked out from
where the level puts the node: point = node position + node scale * skeleton point.
"""

import json
import math
import os

from art import INK

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "skeletons")


def n(v):
    v = round(float(v), 1)
    return str(int(v)) if v == int(v) else str(v)


def ops(*parts):
    return " ; ".join(parts)


# ---- Small recipe shapes, in the region's own pixels (y down) ----

def ell(cx, cy, rx, ry, c, c2=None, stroke=None, lw=None):
    s = f"ell {n(cx)} {n(cy)} {n(rx)} {n(ry)} {c}" + (f" {c2}" if c2 else "")
    if stroke:
        s += f" stroke={stroke} lw={n(lw or 3)}"
    return s


def rect(x, y, w, h, c, c2=None, r=0, stroke=None, lw=None):
    s = f"rect {n(x)} {n(y)} {n(w)} {n(h)} {c}" + (f" {c2}" if c2 else "") + (f" r={n(r)}" if r else "")
    if stroke:
        s += f" stroke={stroke} lw={n(lw or 3)}"
    return s


def poly(points, c, c2=None, stroke=None, lw=None, smooth=False):
    s = "poly " + c + (f" {c2}" if c2 else "") + " " + " ".join(n(v) for p in points for v in p)
    if smooth:
        s += " smooth=1"
    if stroke:
        s += f" stroke={stroke} lw={n(lw or 3)}"
    return s


def line(c, width, points):
    return f"line {c} {n(width)} " + " ".join(n(v) for p in points for v in p)


def curve(c, width, p0, p1, p2, p3):
    return f"curve {c} {n(width)} " + " ".join(n(v) for p in (p0, p1, p2, p3) for v in p)


def arc(c, width, cx, cy, r, a0, a1):
    return f"arc {c} {n(width)} {n(cx)} {n(cy)} {n(r)} {n(a0)} {n(a1)}"


def blob(cx, cy, rx, ry, seed, c, c2=None, stroke=None, lw=None, rough=0.3, bumps=9):
    s = f"blob {n(cx)} {n(cy)} {n(rx)} {n(ry)} {seed} {c}" + (f" {c2}" if c2 else "")
    s += f" rough={n(rough)} bumps={bumps}"
    if stroke:
        s += f" stroke={stroke} lw={n(lw or 3)}"
    return s


def dots(cx, cy, rx, ry, count, seed, size, c):
    return f"dots {n(cx)} {n(cy)} {n(rx)} {n(ry)} {count} {seed} {n(size)} {c}"


def star(cx, cy, r1, r2, points, c, stroke=None, lw=None):
    s = f"star {n(cx)} {n(cy)} {n(r1)} {n(r2)} {points} {c}"
    if stroke:
        s += f" stroke={stroke} lw={n(lw or 3)}"
    return s


def glow(cx, cy, r, c, core=None):
    return f"glow {n(cx)} {n(cy)} {n(r)} {c}" + (f" core={n(core)}" if core is not None else "")


def web(cx, cy, r, lw, c, seed=1, spokes=9, rings=5):
    return f"web {n(cx)} {n(cy)} {n(r)} {n(lw)} {c} seed={seed} spokes={spokes} rings={rings}"


# Reusable pictures of the damage the rescue levels treat.

def dust_patch(w, h, seed):
    return ops(blob(w / 2, h / 2, w * 0.42, h * 0.4, seed, "#8a7560d0", rough=0.35, bumps=11),
               blob(w / 2 - 4, h / 2 + 2, w * 0.3, h * 0.26, seed + 1, "#6e5a47c0", rough=0.3),
               dots(w / 2, h / 2, w * 0.45, h * 0.45, 9, seed, 3, "#5a4838c0"))


def mud_patch(w, h, seed):
    return ops(blob(w / 2, h / 2, w * 0.44, h * 0.42, seed, "#6b4a2a", "#4e3219", stroke="#3b2612", lw=2,
                    rough=0.35, bumps=10),
               ell(w * 0.38, h * 0.36, w * 0.1, h * 0.07, "#a07a52a0"),
               dots(w / 2, h / 2, w * 0.5, h * 0.5, 6, seed, 3, "#4e3219"))


def shard(w, h, tilt):
    pts = [(w * 0.5, 2), (w - 3, h * 0.45), (w * 0.62, h - 2), (4, h * 0.6)]
    return ops(f"push ; move {n(w / 2)} {n(h / 2)} ; turn {n(tilt)} ; move {n(-w / 2)} {n(-h / 2)}",
               poly(pts, "#d8f4ffe0", "#8fd0ecd0", stroke="#3d7fa3", lw=2),
               line("#ffffffd0", 2, [(w * 0.5, 8), (w * 0.3, h * 0.55)]), "pop")


def fishing_line(w, h, seed_turn):
    # A tangle of fishing line with a small float.
    return ops(f"push ; move {n(w / 2)} {n(h / 2)} ; turn {n(seed_turn)} ; move {n(-w / 2)} {n(-h / 2)}",
               curve("#f4f4f4", 3, (4, h * 0.3), (w * 0.4, -h * 0.2), (w * 0.6, h * 1.2), (w - 4, h * 0.6)),
               curve("#dcdcdc", 3, (6, h * 0.75), (w * 0.3, h * 0.1), (w * 0.8, h * 0.2), (w - 6, h * 0.3)),
               arc("#e8e8e8", 3, w * 0.5, h * 0.5, min(w, h) * 0.28, 0, 330),
               ell(w - 10, h * 0.6, 7, 7, "#ff4a4a", stroke=INK, lw=2), "pop")


def chain_band(w, h):
    # Links along the band's long side.
    s = [rect(0, h * 0.35, w, h * 0.3, "#5d6670a0")]
    if w >= h:
        k = max(2, int(w // (h * 0.9)))
        step = w / k
        for i in range(k):
            s.append(ell(step * (i + 0.5), h / 2, step * 0.55, h * 0.38, "#00000000", stroke="#8d98a3", lw=5))
    else:
        k = max(2, int(h // (w * 0.9)))
        step = h / k
        for i in range(k):
            s.append(ell(w / 2, step * (i + 0.5), w * 0.38, step * 0.55, "#00000000", stroke="#8d98a3", lw=5))
    return ops(*s)


def padlock(w, h):
    return ops(arc("#8d98a3", 7, w / 2, h * 0.4, w * 0.28, 180, 360),
               rect(w * 0.12, h * 0.38, w * 0.76, h * 0.58, "#f2c23a", "#c98f16", r=7, stroke=INK, lw=3),
               ell(w / 2, h * 0.6, w * 0.08, w * 0.08, INK), rect(w * 0.46, h * 0.62, w * 0.08, h * 0.18, INK))


def rope_band(w, h):
    twists = [rect(0, 0, w, h, "#c99a5c", "#9c6f36", r=h / 2, stroke="#5a3e1c", lw=2)]
    k = int(w // 12)
    for i in range(1, k):
        x = i * w / k
        twists.append(line("#6e4c22", 2, [(x - 5, 3), (x + 5, h - 3)]))
    return ops(*twists)


def splinter(w, h, tilt):
    return ops(f"push ; move {n(w / 2)} {n(h / 2)} ; turn {n(tilt)} ; move {n(-w / 2)} {n(-h / 2)}",
               poly([(w / 2, 2), (w * 0.8, h * 0.3), (w * 0.62, h - 2), (w * 0.38, h - 2), (w * 0.2, h * 0.3)],
                    "#b0793f", "#7a4c22", stroke="#4a2e12", lw=2),
               line("#d9a56a", 2, [(w / 2, 8), (w / 2, h - 10)]), "pop")


# ---- Skeleton model ----

class Skeleton:
    def __init__(self, name):
        self.name = name
        self.bones = []  # dicts; setup rotation stays 0
        self.origin = {}  # bone -> skeleton-space position
        self.slots = []
        self.attachments = {}  # slot -> {key: attachment}
        self.regions = []  # (name, w, h, recipe)
        self.animations = {}

    def bone(self, name, parent=None, x=0, y=0, length=0):
        """x, y in skeleton space."""
        b = {"name": name}
        px, py = (0, 0)
        if parent:
            b["parent"] = parent
            px, py = self.origin[parent]
        if x - px or y - py:
            b["x"] = round(x - px, 2)
            b["y"] = round(y - py, 2)
        if length:
            b["length"] = length
        self.bones.append(b)
        self.origin[name] = (x, y)

    def part(self, slot, bone, region, w, h, recipe, x, y, rotation=0, shown=True, key=None, color=None):
        """A slot showing one region attachment centred at (x, y) in skeleton space."""
        key = key or region
        if slot not in [s["name"] for s in self.slots]:
            entry = {"name": slot, "bone": bone}
            if shown:
                entry["attachment"] = key
            if color:
                entry["color"] = color
            self.slots.append(entry)
        bx, by = self.origin[bone]
        att = {"x": round(x - bx, 2), "y": round(y - by, 2), "width": w, "height": h}
        if region != key:
            att["path"] = region
        if rotation:
            att["rotation"] = round(rotation, 2)
        self.attachments.setdefault(slot, {})[key] = att
        if region not in [r[0] for r in self.regions]:
            self.regions.append((region, w, h, recipe))

    def animate(self, name, bones=None, slots=None):
        anim = {}
        if bones:
            anim["bones"] = bones
        if slots:
            anim["slots"] = slots
        self.animations[name] = anim

    def setup_box(self):
        """The extent of the parts shown in the setup pose."""
        xs, ys = [], []
        for slot in self.slots:
            if "attachment" not in slot:
                continue
            a = self.attachments[slot["name"]][slot["attachment"]]
            bx, by = self.origin[slot["bone"]]
            r = math.radians(a.get("rotation", 0))
            for cx, cy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                px, py = cx * a["width"] / 2, cy * a["height"] / 2
                xs.append(bx + a["x"] + px * math.cos(r) - py * math.sin(r))
                ys.append(by + a["y"] + px * math.sin(r) + py * math.cos(r))
        x0, y0 = math.floor(min(xs)), math.floor(min(ys))
        return x0, y0, math.ceil(max(xs)) - x0, math.ceil(max(ys)) - y0

    def json(self):
        x, y, w, h = self.setup_box()
        doc = {
            "skeleton": {"x": x, "y": y, "width": w, "height": h},
            "bones": self.bones,
            "slots": self.slots,
            "skins": [{"name": "default", "attachments": self.attachments}],
            "animations": self.animations,
        }
        return json.dumps(doc, indent=1) + "\n"

    def pack(self):
        """Shelf packing, tallest first, 2 px apart; returns page size and region places."""
        width = 1024
        order = sorted(self.regions, key=lambda r: (-r[2], -r[1], r[0]))
        places = {}
        x = y = shelf = 0
        for name, w, h, _ in order:
            if x + w + 2 > width:
                x, y, shelf = 0, y + shelf + 2, 0
            places[name] = (x + 2, y + 2)
            x += w + 2
            shelf = max(shelf, h)
        height = 64
        while height < y + shelf + 4:
            height *= 2
        return width, height, places

    def atlas(self):
        w, h, places = self.pack()
        lines = [f"{self.name}.png", f"size: {w},{h}", "format: RGBA8888", "filter: Linear,Linear",
                 "repeat: none"]
        for name, rw, rh, _ in self.regions:
            px, py = places[name]
            lines += [name, "  rotate: false", f"  xy: {px}, {py}", f"  size: {rw}, {rh}", f"  orig: {rw}, {rh}",
                      "  offset: 0, 0", "  index: -1"]
        return "\n".join(lines) + "\n"

    def page_rows(self):
        w, h, _ = self.pack()
        rows = [f"{self.name}.png Animations {w} {h} | atlas {self.name}.atlas"]
        for name, rw, rh, recipe in self.regions:
            rows.append(f"{name} @{self.name}.atlas {rw} {rh} | {recipe}")
        return rows


def key(time, **values):
    k = {"time": round(time, 3)} if time else {}
    k.update(values)
    return k


def ease(k, cx1=0.25, cy1=0.0, cx2=0.75, cy2=1.0):
    k.update({"curve": cx1, "c2": cy1, "c3": cx2, "c4": cy2})
    return k


def wave(times, values, field="angle", curved=True):
    out = []
    for t, v in zip(times, values):
        k = key(t, **({field: v} if field != "xy" else {"x": v[0], "y": v[1]}))
        out.append(ease(k) if curved else k)
    return out


def on_screen(node_pos, node_scale, point):
    """The skeleton-space point that the node shows at a layer point."""
    return ((point[0] - node_pos[0]) / node_scale, (point[1] - node_pos[1]) / node_scale)


# ---- The home screen's bouncing sponge ----

def home_character():
    s = Skeleton("skeleton")
    s.bone("root")
    s.bone("body", "root", 0, 105, 90)
    s.bone("footL", "root", -38, 16)
    s.bone("footR", "root", 38, 16)
    s.bone("armL", "body", -78, 110, 50)
    s.bone("armR", "body", 78, 110, 50)
    s.bone("eyes", "body", 0, 140)
    foot = ops(ell(30, 16, 28, 14, "#ff7a59", "#d9502f", stroke=INK, lw=3), ell(22, 10, 8, 4, "#ffffff70"))
    s.part("footL", "footL", "sponge_foot", 60, 32, foot, -38, 16)
    s.part("footR", "footR", "sponge_foot", 60, 32, foot, 38, 16)
    arm = ops(rect(10, 4, 16, 52, "#ffcf3f", "#e9a81c", r=8, stroke=INK, lw=3),
              ell(18, 58, 12, 12, "#ffffff", stroke=INK, lw=3))
    s.part("armL", "armL", "sponge_arm", 36, 72, arm, -84, 84, rotation=-20)
    s.part("armR", "armR", "sponge_arm", 36, 72, arm, 84, 84, rotation=20)
    body = ops(rect(8, 8, 164, 164, "#ffe46b", "#f2b92b", r=34, stroke=INK, lw=5),
               dots(90, 100, 70, 60, 16, 3, 6, "#e6a51f"),
               ell(60, 40, 30, 12, "#ffffff70"),
               arc(INK, 5, 90, 104, 30, 20, 160), ell(52, 112, 12, 8, "#ff8fa3a0"), ell(128, 112, 12, 8, "#ff8fa3a0"))
    s.part("body", "body", "sponge_body", 180, 180, body, 0, 105)
    eyes = ops(ell(22, 22, 18, 20, "#ffffff", stroke=INK, lw=3), ell(78, 22, 18, 20, "#ffffff", stroke=INK, lw=3),
               ell(25, 25, 8, 10, INK), ell(75, 25, 8, 10, INK), ell(22, 19, 3, 3, "#ffffff"),
               ell(72, 19, 3, 3, "#ffffff"))
    s.part("eyes", "eyes", "sponge_eyes", 100, 46, eyes, 0, 140)
    bubble = ops(ell(20, 20, 17, 17, "#bfe9ff50", stroke="#ffffffd0", lw=3), ell(13, 12, 5, 3, "#ffffffd0"))
    s.part("bubble", "armR", "sponge_bubble", 40, 40, bubble, 100, 175, shown=False)

    times = [0, 0.25, 0.5, 0.75, 1.0]
    s.animate("Idle", bones={
        "body": {"scale": [ease(key(0, x=1.08, y=0.92)), ease(key(0.5, x=0.96, y=1.05)), key(1.0, x=1.08, y=0.92)],
                 "translate": wave([0, 0.5, 1.0], [(0, -4), (0, 4), (0, -4)], "xy")},
        "armL": {"rotate": wave(times, [0, 25, 0, -15, 0])},
        "armR": {"rotate": wave(times, [0, -25, 0, 15, 0])},
        "footL": {"translate": [key(0, x=0, y=0), key(0.5, x=-4, y=3), key(1.0, x=0, y=0)]},
        "footR": {"translate": [key(0, x=0, y=0), key(0.5, x=4, y=3), key(1.0, x=0, y=0)]},
        "eyes": {"scale": [key(0, x=1, y=1, curve="stepped"), key(0.8, x=1, y=0.15, curve="stepped"),
                           key(0.9, x=1, y=1)]},
    }, slots={
        "bubble": {"attachment": [key(0.3, name="sponge_bubble"), key(0.9, name=None)],
                   "color": [key(0.3, color="ffffffff"), key(0.9, color="ffffff00")]},
    })
    return s


# ---- The guide on the home screen ----

def guide():
    s = Skeleton("Level_screen")
    s.bone("root")
    s.bone("hips", "root", 0, 170)
    s.bone("legs", "hips", 0, 170, 160)
    s.bone("torso", "hips", 0, 175, 150)
    s.bone("head", "torso", 0, 320, 120)
    s.bone("armL", "torso", -58, 300, 120)
    s.bone("armR", "torso", 58, 300, 120)
    s.bone("duster", "armR", 66, 186, 90)
    legs = ops(rect(22, 0, 20, 150, "#ffe0c4", stroke=INK, lw=3), rect(58, 0, 20, 150, "#ffe0c4", stroke=INK, lw=3),
               rect(10, 146, 38, 24, "#6b3fa0", r=10, stroke=INK, lw=3),
               rect(52, 146, 38, 24, "#6b3fa0", r=10, stroke=INK, lw=3))
    s.part("legs", "legs", "guide_legs", 100, 172, legs, 0, 88)
    torso = ops(poly([(50, 4), (110, 4), (150, 176), (10, 176)], "#7a5cd6", "#5a3fb0", stroke=INK, lw=4),
                poly([(58, 40), (102, 40), (124, 170), (36, 170)], "#ffffff", "#ececf6", stroke=INK, lw=3),
                rect(64, 96, 32, 26, "#ffd9e6", r=6, stroke=INK, lw=2), ell(80, 10, 20, 9, "#ffe0c4", stroke=INK, lw=2))
    s.part("torso", "torso", "guide_torso", 160, 180, torso, 0, 242)
    head = ops(ell(80, 78, 66, 60, "#5b3a25", stroke=INK, lw=4), ell(80, 92, 54, 52, "#ffe0c4", stroke=INK, lw=4),
               ell(34, 40, 26, 26, "#5b3a25", stroke=INK, lw=3), ell(126, 40, 26, 26, "#5b3a25", stroke=INK, lw=3),
               rect(38, 34, 84, 16, "#ffffff", r=8, stroke=INK, lw=3),
               ell(60, 92, 8, 10, INK), ell(100, 92, 8, 10, INK), ell(58, 88, 3, 3, "#ffffff"),
               ell(98, 88, 3, 3, "#ffffff"), arc(INK, 4, 80, 106, 16, 20, 160), ell(44, 112, 10, 6, "#ff8fa3a0"),
               ell(116, 112, 10, 6, "#ff8fa3a0"))
    s.part("head", "head", "guide_head", 160, 150, head, 0, 392)
    arm = ops(rect(12, 30, 18, 82, "#ffe0c4", r=9, stroke=INK, lw=3),
              rect(8, 2, 26, 44, "#7a5cd6", "#5a3fb0", r=10, stroke=INK, lw=3),
              ell(21, 112, 14, 14, "#ffe0c4", stroke=INK, lw=3))
    s.part("armL", "armL", "guide_arm", 42, 130, arm, -66, 242, rotation=-8)
    s.part("armR", "armR", "guide_arm", 42, 130, arm, 66, 242, rotation=8)
    duster = ops(rect(21, 60, 8, 88, "#a8703c", stroke=INK, lw=2),
                 blob(25, 34, 22, 30, 5, "#ff9ecb", "#f06aa8", stroke=INK, lw=3, rough=0.25, bumps=12),
                 ell(18, 24, 6, 10, "#ffffff80"))
    s.part("duster", "duster", "guide_duster", 50, 150, duster, 58, 230, rotation=10)
    sparkle = ops(star(25, 25, 23, 8, 4, "#fff36b", stroke="#ffffff", lw=2), glow(25, 25, 25, "#ffffff90"))
    s.part("sparkle", "duster", "guide_sparkle", 50, 50, sparkle, 84, 320, shown=False)

    s.animate("Idle", bones={
        "head": {"rotate": wave([0, 0.5, 1.0, 1.5, 2.0], [0, 4, 0, -4, 0])},
        "torso": {"scale": wave([0, 1.0, 2.0], [(1, 1), (1, 1.03), (1, 1)], "xy")},
        "armL": {"rotate": wave([0, 1.0, 2.0], [0, -8, 0])},
        "armR": {"rotate": wave([0, 1.0, 2.0], [0, 6, 0])},
        "duster": {"rotate": wave([0, 0.5, 1.0, 1.5, 2.0], [0, 8, 0, -8, 0])},
    })
    s.animate("Tap", bones={
        "armR": {"rotate": [ease(key(0, angle=0)), ease(key(0.3, angle=110)), key(0.45, angle=80),
                            ease(key(0.6, angle=110)), key(1.0, angle=0)]},
        "duster": {"rotate": [ease(key(0, angle=0)), key(0.3, angle=-140), key(0.45, angle=-165),
                              ease(key(0.6, angle=-140)), key(1.0, angle=0)]},
        "head": {"rotate": [key(0, angle=0), key(0.45, angle=-6), key(1.0, angle=0)],
                 "translate": [key(0, x=0, y=0), key(0.45, x=0, y=-4), key(1.0, x=0, y=0)]},
    }, slots={
        "sparkle": {"attachment": [key(0.4, name="guide_sparkle"), key(0.85, name=None)],
                    "color": [key(0.4, color="ffffffff"), key(0.85, color="ffffff00")]},
    })
    return s


# ---- The fish of level 21 (and level 19) ----

FISH_AT, FISH_SCALE = (567, 4), 1.1


def fish_point(p):
    return on_screen(FISH_AT, FISH_SCALE, p)


def fish():
    s = Skeleton("Fish")
    s.bone("root")
    s.bone("body", "root", 20, 350, 220)
    s.bone("tail", "body", 225, 350, 120)
    s.bone("finTop", "body", 0, 480, 80)
    s.bone("finSide", "body", -20, 320, 60)
    s.bone("finBottom", "body", 50, 222, 60)
    s.bone("jaw", "body", -175, 330, 30)
    s.bone("eye", "body", -112, 405)
    s.bone("heart", "body", -150, 470)

    tail = ops(poly([(8, 105), (150, 6), (124, 105), (150, 204)], "#ff9f43", "#e8641c", stroke=INK, lw=4),
               line("#ffd08a", 3, [(30, 105), (120, 40)]), line("#ffd08a", 3, [(30, 105), (120, 170)]))
    s.part("tail", "tail", "fish_tail", 160, 210, tail, 290, 350)
    fin_top = ops(poly([(6, 96), (60, 8), (150, 20), (176, 96)], "#ffb347", "#e8741c", stroke=INK, lw=4),
                  line("#ffd08a", 3, [(50, 90), (70, 24)]), line("#ffd08a", 3, [(100, 90), (120, 24)]))
    s.part("finTop", "finTop", "fish_fin_top", 180, 100, fin_top, 20, 512)
    fin_bottom = ops(poly([(6, 6), (130, 6), (100, 70), (40, 60)], "#ffb347", "#e8741c", stroke=INK, lw=4))
    s.part("finBottom", "finBottom", "fish_fin_bottom", 136, 76, fin_bottom, 60, 196)
    body = ops(ell(235, 152, 228, 142, "#ffc15e", "#ff8a3d", stroke=INK, lw=5),
               ell(220, 220, 170, 60, "#fff1c9a0"),
               arc("#f07a2d", 4, 300, 110, 30, 110, 250), arc("#f07a2d", 4, 340, 150, 30, 110, 250),
               arc("#f07a2d", 4, 300, 190, 30, 110, 250), arc("#f07a2d", 4, 260, 130, 30, 110, 250),
               arc("#f07a2d", 4, 260, 170, 30, 110, 250), arc(INK, 4, 110, 152, 90, 150, 210),
               ell(150, 60, 60, 18, "#ffffff60"))
    s.part("body", "body", "fish_body", 470, 300, body, 20, 350)
    fin_side = ops(poly([(90, 8), (10, 30), (30, 70), (94, 40)], "#ffd08a", "#ff9f43", stroke=INK, lw=3,
                        smooth=True))
    s.part("finSide", "finSide", "fish_fin_side", 100, 80, fin_side, 20, 305)
    mouth = ops(ell(30, 22, 26, 16, "#ff6f61", "#d94a3d", stroke=INK, lw=3), ell(32, 24, 14, 7, "#7a1f1a"))
    s.part("jaw", "jaw", "fish_mouth", 60, 44, mouth, -188, 332)
    eye = ops(ell(32, 32, 28, 28, "#ffffff", stroke=INK, lw=4), ell(26, 34, 14, 15, INK),
              ell(22, 28, 5, 5, "#ffffff"))
    s.part("eye", "eye", "fish_eye", 64, 64, eye, -112, 405)
    heart = ops("poly #ff4f7b 30 54 4 24 10 8 30 14 50 8 56 24 stroke=#ffffff lw=3 smooth=1")
    s.part("heart", "heart", "fish_heart", 60, 60, heart, -150, 470, shown=False)

    # The damage, on the points the level tests (layer points; node at FISH_AT, scale FISH_SCALE).
    oil = ops(blob(190, 125, 180, 110, 21, "#4d5b2ab0", "#2f3a18c0", rough=0.22, bumps=14),
              blob(120, 100, 60, 40, 22, "#6f7f3a90", rough=0.3), blob(260, 150, 60, 40, 23, "#6f7f3a90", rough=0.3),
              ell(150, 70, 40, 12, "#c8ffb040"), dots(190, 130, 160, 90, 14, 7, 6, "#2f3a18c0"))
    s.part("7", "body", "fish_oil", 380, 250, oil, -55, 405)
    for slot, point, seed in (("9", (513, 391), 31), ("10", (569, 475), 33)):
        x, y = fish_point(point)
        s.part(slot, "body", f"fish_mud_{slot}", 74, 62, mud_patch(74, 62, seed), x, y)
    chains = (("2", -150, 350, 34, 250), ("3", -60, 350, 34, 290), ("4", 40, 350, 34, 290), ("5", 140, 350, 34, 250))
    for slot, x, y, w, h in chains:
        s.part(slot, "body", f"fish_chain_{slot}", w, h, chain_band(w, h), x, y)
    lock_x, lock_y = fish_point((490, 248))
    s.part("6", "body", "fish_chain_6", 320, 30, chain_band(320, 30), -10, lock_y + 6)
    s.part("1", "body", "fish_padlock", 60, 70, padlock(60, 70), lock_x, lock_y)
    for slot, point, tilt in (("11", (583, 396), 10), ("12", (743, 400), -25), ("13", (378, 431), 30),
                              ("14", (561, 518), -5)):
        x, y = fish_point(point)
        s.part(slot, "body", f"fish_shard_{slot}", 42, 54, shard(42, 54, tilt), x, y)
    for slot, point, turn in (("18", (307, 449), -30), ("15", (383, 467), 10), ("17", (686, 322), 25)):
        x, y = fish_point(point)
        s.part(slot, "body", f"fish_line_{slot}", 90, 64, fishing_line(90, 64, turn), x, y)
    x, y = fish_point((367, 375))
    hook = ops(line("#e8e8e8", 3, [(30, 0), (30, 46)]), arc("#9aa4ad", 6, 22, 46, 12, 0, 200),
               poly([(8, 40), (14, 52), (4, 50)], "#9aa4ad"), ell(30, 6, 6, 6, "#ff4a4a", stroke=INK, lw=2))
    s.part("8", "jaw", "fish_hook", 50, 70, hook, x, y + 6)
    bubbles = ops(ell(14, 46, 10, 10, "#d8f4ff60", stroke="#ffffffd0", lw=2),
                  ell(30, 24, 7, 7, "#d8f4ff60", stroke="#ffffffd0", lw=2),
                  ell(40, 8, 5, 5, "#d8f4ff60", stroke="#ffffffd0", lw=2))
    s.part("16", "body", "fish_bubbles", 50, 60, bubbles, -250, 380)

    s.animate("Idle", bones={
        "tail": {"rotate": wave([0, 0.5, 1.0, 1.5, 2.0], [0, 12, 0, -12, 0])},
        "body": {"translate": wave([0, 1.0, 2.0], [(0, 0), (0, 3), (0, 0)], "xy")},
        "finSide": {"rotate": wave([0, 0.5, 1.0, 1.5, 2.0], [0, 18, 0, 18, 0])},
        "finTop": {"rotate": wave([0, 1.0, 2.0], [0, -4, 0])},
        "finBottom": {"rotate": wave([0, 1.0, 2.0], [0, 5, 0])},
        "eye": {"scale": [key(0, x=1, y=1, curve="stepped"), key(1.7, x=1, y=0.1, curve="stepped"),
                          key(1.85, x=1, y=1)]},
    })
    s.animate("Unlock", bones={
        "body": {"rotate": wave([0, 0.3, 0.6, 0.9, 1.2], [0, 6, -6, 4, 0]),
                 "scale": wave([0, 0.6, 1.2], [(1, 1), (1.05, 1.05), (1, 1)], "xy")},
        "tail": {"rotate": wave([0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2], [0, 20, -20, 20, -20, 10, 0])},
        "finSide": {"rotate": wave([0, 0.3, 0.6, 0.9, 1.2], [0, 30, 0, 30, 0])},
    })
    s.animate("Eat", bones={
        "jaw": {"rotate": [key(0, angle=0), key(0.3, angle=-25), key(0.5, angle=0), key(0.7, angle=-25),
                           key(0.9, angle=0)],
                "scale": [key(0, x=1, y=1), key(0.3, x=1.1, y=1.5), key(0.5, x=1, y=1), key(0.7, x=1.1, y=1.5),
                          key(0.9, x=1, y=1)]},
        "body": {"translate": wave([0, 0.3, 0.9, 1.5], [(0, 0), (-18, 0), (-18, 0), (0, 0)], "xy")},
        "tail": {"rotate": wave([0, 0.375, 0.75, 1.125, 1.5], [0, 15, -15, 15, 0])},
        "heart": {"translate": [key(0.8, x=0, y=0), key(1.5, x=0, y=40)],
                  "scale": [key(0.8, x=0.5, y=0.5), ease(key(1.1, x=1.2, y=1.2)), key(1.5, x=1, y=1)]},
    }, slots={
        "heart": {"attachment": [key(0.8, name="fish_heart"), key(1.5, name=None)],
                  "color": [key(0.8, color="ffffffff"), key(1.2, color="ffffffff"), key(1.5, color="ffffff00")]},
    })
    return s


# ---- The maid of level 22 (and level 19) ----

MAID_AT, MAID_SCALE = (615, 0), 1.2  # the level adds the screen overflow to x; the skeleton does not see it


def maid_point(p):
    return on_screen(MAID_AT, MAID_SCALE, p)


def maid():
    # She sits slumped against the wall: head up at the right, legs down at the left.
    s = Skeleton("Maid")
    s.bone("root")
    s.bone("hips", "root", -20, 195)
    s.bone("legs", "hips", -20, 190, 150)
    s.bone("torso", "hips", -20, 200, 250)
    s.bone("head", "torso", 180, 365, 80)
    s.bone("arm", "torso", 205, 340, 140)
    s.bone("tearL", "head", 172, 418)
    s.bone("tearR", "head", 222, 424)
    axis = math.degrees(math.atan2(360 - 200, 180 - (-20)))  # hips to neck
    upright = axis - 90

    legs = ops(rect(24, 8, 24, 150, "#2b2b3a", stroke=INK, lw=3), rect(62, 8, 24, 150, "#2b2b3a", stroke=INK, lw=3),
               rect(10, 150, 42, 26, "#4a2e1c", r=10, stroke=INK, lw=3),
               rect(58, 150, 42, 26, "#4a2e1c", r=10, stroke=INK, lw=3))
    s.part("legs", "legs", "maid_legs", 110, 180, legs, -55, 105, rotation=-20)
    skirt = ops(poly([(70, 6), (140, 6), (204, 118), (104, 128), (6, 118)], "#3a3f6b", "#262a4d", stroke=INK, lw=4,
                     smooth=True),
                poly([(80, 20), (130, 20), (160, 112), (50, 112)], "#ffffff", "#ececf6", stroke=INK, lw=3),
                line("#ffffff", 4, [(20, 116), (104, 124), (188, 116)]))
    s.part("skirt", "hips", "maid_skirt", 210, 134, skirt, 0, 190, rotation=upright)
    dress = ops(poly([(52, 6), (108, 6), (150, 290), (10, 290)], "#3a3f6b", "#262a4d", stroke=INK, lw=4),
                poly([(58, 60), (102, 60), (124, 284), (36, 284)], "#ffffff", "#ececf6", stroke=INK, lw=3),
                rect(52, 0, 56, 22, "#ffffff", r=8, stroke=INK, lw=3), ell(80, 120, 10, 10, "#ffd24a"))
    s.part("torso", "torso", "maid_dress", 160, 296, dress, 75, 272, rotation=upright)
    arm = ops(rect(12, 4, 24, 150, "#3a3f6b", "#262a4d", r=10, stroke=INK, lw=3),
              rect(8, 140, 32, 16, "#ffffff", r=6, stroke=INK, lw=2), ell(24, 170, 15, 15, "#ffe0c4", stroke=INK, lw=3))
    s.part("arm", "arm", "maid_arm", 48, 190, arm, 236, 262, rotation=18)
    head = ops(ell(80, 84, 70, 66, "#6b3a1e", stroke=INK, lw=4), ell(80, 96, 58, 56, "#ffe0c4", stroke=INK, lw=4),
               ell(80, 22, 30, 20, "#6b3a1e", stroke=INK, lw=3),
               rect(26, 36, 108, 18, "#ffffff", r=8, stroke=INK, lw=3),
               arc(INK, 4, 58, 96, 10, 200, 340), arc(INK, 4, 102, 96, 10, 200, 340),
               arc(INK, 4, 80, 130, 14, 200, 340), ell(46, 114, 10, 6, "#ff8fa3a0"), ell(114, 114, 10, 6, "#ff8fa3a0"))
    s.part("head", "head", "maid_head", 160, 160, head, 195, 430, rotation=-20)
    tear = ops(poly([(12, 2), (21, 18), (12, 28), (3, 18)], "#8fd8ff", "#3fa9f5", stroke="#ffffff", lw=2,
                    smooth=True))
    s.part("tearL", "tearL", "maid_tear", 24, 30, tear, 172, 410, shown=False)
    s.part("tearR", "tearR", "maid_tear", 24, 30, tear, 222, 416, shown=False)

    # The damage, on the points the level tests.
    for i, (point, seed) in enumerate((((665, 342), 41), ((617, 247), 43), ((528, 202), 45), ((739, 309), 47),
                                       ((607, 272), 49), ((602, 289), 51)), start=1):
        x, y = maid_point(point)
        s.part(f"D_{i}", "torso", f"maid_dust_{i}", 64, 54, dust_patch(64, 54, seed), x, y)
    for i, point in enumerate(((819, 425), (758, 384), (714, 317), (641, 283), (555, 238)), start=1):
        x, y = maid_point(point)
        s.part(f"R_{i}", "torso", "maid_rope", 118, 24, rope_band(118, 24), x, y, rotation=axis + 90, key="rope")
    lock_x, lock_y = maid_point((565, 134))
    s.part("2", "legs", "maid_chain_2", 140, 28, chain_band(140, 28), -52, 136, rotation=-20 + 180)
    s.part("3", "legs", "maid_chain_3", 140, 28, chain_band(140, 28), -66, 84, rotation=-20)
    s.part("4", "legs", "maid_chain_4", 120, 26, chain_band(120, 26), -126, 50, rotation=25)
    ball = ops(ell(32, 32, 29, 29, "#6b7580", "#3c434a", stroke=INK, lw=3), ell(22, 20, 8, 5, "#ffffff70"))
    s.part("5", "root", "maid_ball", 64, 64, ball, -170, 32)
    s.part("1", "legs", "maid_padlock", 56, 66, padlock(56, 66), lock_x, lock_y)
    x, y = maid_point((865, 510))
    s.part("Dust_4", "head", "maid_web", 120, 110,
           ops(glow(60, 55, 56, "#e8e8e880"), web(60, 55, 54, 3, "#ffffff", seed=4, spokes=10, rings=5), ell(60, 55, 6, 6, "#3b3b3b")), x - 6, y - 4)
    for i, (point, tilt) in enumerate((((867, 463), 30), ((858, 580), -20), ((836, 524), 50)), start=1):
        x, y = maid_point(point)
        s.part(f"S_{i}", "head", f"maid_splinter_{i}", 22, 60, splinter(22, 60, tilt), x, y)

    s.animate("Cry", bones={
        "head": {"rotate": wave([0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6], [0, -3, 0, 3, 0, -3, 0, 3, 0]),
                 "translate": wave([0, 0.4, 0.8, 1.2, 1.6], [(0, 0), (0, -3), (0, 0), (0, -3), (0, 0)], "xy")},
        "torso": {"rotate": wave([0, 0.8, 1.6], [0, 1.2, 0])},
        "tearL": {"translate": [key(0, x=0, y=0), key(0.8, x=-4, y=-46, curve="stepped"), key(0.8001, x=0, y=0),
                                key(1.6, x=-4, y=-46)]},
        "tearR": {"translate": [key(0, x=0, y=-20), key(0.4, x=4, y=-46, curve="stepped"), key(0.4001, x=0, y=0),
                                key(1.2, x=4, y=-46, curve="stepped"), key(1.2001, x=0, y=0), key(1.6, x=2, y=-20)]},
    }, slots={
        "tearL": {"attachment": [key(0, name="maid_tear")],
                  "color": [key(0, color="ffffffff"), key(0.8, color="ffffff00", curve="stepped"),
                            key(0.8001, color="ffffffff"), key(1.6, color="ffffff00")]},
        "tearR": {"attachment": [key(0, name="maid_tear")],
                  "color": [key(0, color="ffffff80"), key(0.4, color="ffffff00", curve="stepped"),
                            key(0.4001, color="ffffffff"), key(1.2, color="ffffff00", curve="stepped"),
                            key(1.2001, color="ffffffff"), key(1.6, color="ffffff80")]},
    })
    s.animate("Idle", bones={
        "torso": {"scale": wave([0, 1.0, 2.0], [(1, 1), (1.015, 1.015), (1, 1)], "xy")},
        "head": {"rotate": wave([0, 1.0, 2.0], [0, 3, 0])},
        "arm": {"rotate": wave([0, 1.0, 2.0], [0, -4, 0])},
    })
    s.animate("Unlock", bones={
        "legs": {"rotate": wave([0, 0.25, 0.5, 0.75, 1.0], [0, 12, -6, 8, 0])},
        "head": {"rotate": wave([0, 0.5, 1.0], [0, 6, 0])},
        "arm": {"rotate": wave([0, 0.3, 0.6, 1.0], [0, 40, 30, 0])},
    })
    return s


def main():
    rows = ["# Atlas pages of the skeletons, in the format of assets/manifest.txt: a page row drawn from its",
            "# atlas, then one row per region in folder \"@Name.atlas\". Written by make_skeletons.py.", ""]
    for make in (home_character, guide, fish, maid):
        s = make()
        with open(os.path.join(OUT, s.name + ".json"), "w") as f:
            f.write(s.json())
        with open(os.path.join(OUT, s.name + ".atlas"), "w") as f:
            f.write(s.atlas())
        rows += s.page_rows() + [""]
    with open(os.path.join(OUT, "pages.txt"), "w") as f:
        f.write("\n".join(rows))


if __name__ == "__main__":
    main()
