"""Drawers for the things that furnish the rooms and scenes. Each takes the picture's size and a few
colours and fills that box, so the level tables choose sizes freely."""
import math
import random

from art import INK, R, shade, alpha

WOOD = "#c98a4a"


def cabinet(w, h, colour=WOOD, doors=2, drawers=0, r=None):
    r = r or R()
    r.rect(4, 4, w - 8, h - 12, colour, shade(colour, -0.2), r=10, stroke=INK, lw=3)
    top = 14
    dh = (h - 30) * (0.25 if drawers else 0)
    for k in range(drawers):
        y = top + k * dh / drawers
        r.rect(14, y, w - 28, dh / drawers - 6, shade(colour, 0.15), r=5, stroke=INK, lw=2)
        r.rect(w / 2 - 12, y + dh / drawers / 2 - 6, 24, 6, "#ffe08a", r=3, stroke=INK, lw=1.5)
    y0 = top + dh
    dw = (w - 28) / doors
    for k in range(doors):
        x = 14 + k * dw
        r.rect(x, y0, dw - 6, h - y0 - 22, shade(colour, 0.1), r=6, stroke=INK, lw=2)
        r.circle(x + (dw - 18 if k % 2 == 0 else 12), y0 + (h - y0) / 2, 5, "#ffe08a", stroke=INK, lw=1.5)
    r.rect(10, h - 14, 16, 12, shade(colour, -0.4), r=3)
    r.rect(w - 26, h - 14, 16, 12, shade(colour, -0.4), r=3)
    return r


def shelf(w, h, colour=WOOD, seed=1, things=True):
    r = R()
    rnd = random.Random(seed)
    r.rect(4, h - 26, w - 8, 18, colour, shade(colour, -0.2), r=5, stroke=INK, lw=3)
    r.poly(shade(colour, -0.3), [(18, h - 10), (34, h - 10), (18, h + 6)])
    r.poly(shade(colour, -0.3), [(w - 18, h - 10), (w - 34, h - 10), (w - 18, h + 6)])
    if things:
        x = 14
        while x < w - 40:
            kind = rnd.choice(["book", "book", "jar", "plant"])
            bh = rnd.uniform(0.45, 0.8) * (h - 30)
            colour2 = rnd.choice(["#e84a4a", "#3d8be8", "#43c45a", "#f2b233", "#b35ad1", "#ff8a3d"])
            if kind == "book":
                bw = rnd.uniform(12, 22)
                r.rect(x, h - 26 - bh, bw, bh, colour2, stroke=INK, lw=2)
                r.line("#ffffff80", 2, [(x + 3, h - 26 - bh + 8), (x + bw - 3, h - 26 - bh + 8)])
                x += bw + 2
            elif kind == "jar":
                r.rect(x, h - 26 - bh * 0.7, 28, bh * 0.7, alpha(colour2, 0.7), r=6, stroke=INK, lw=2)
                r.rect(x + 2, h - 30 - bh * 0.7, 24, 8, "#ffffff", r=2, stroke=INK, lw=1.5)
                x += 34
            else:
                r.rect(x + 2, h - 46, 26, 20, "#d9743a", r=3, stroke=INK, lw=2)
                r.blob(x + 15, h - 58, 16, 14, seed + x, "#43c45a", stroke=INK, lw=2)
                x += 34
    return r


def table(w, h, colour=WOOD, cloth=None):
    r = R()
    r.rect(14, 26, 14, h - 30, shade(colour, -0.2), stroke=INK, lw=3)
    r.rect(w - 28, 26, 14, h - 30, shade(colour, -0.2), stroke=INK, lw=3)
    r.rect(4, 10, w - 8, 22, colour, shade(colour, -0.15), r=6, stroke=INK, lw=3)
    if cloth:
        r.poly(cloth, [(2, 8), (w - 2, 8), (w - 10, 46), (10, 46)], stroke=INK, lw=2)
        r.stripes(10, 10, w - 20, 34, 12, 3, "#ffffff80", vertical=1)
    return r


def chair(w, h, colour="#e84a4a"):
    r = R()
    r.rect(w * 0.15, 4, w * 0.7, h * 0.5, colour, shade(colour, -0.2), r=14, stroke=INK, lw=3)
    r.rect(w * 0.1, h * 0.5, w * 0.8, h * 0.14, shade(colour, 0.1), r=8, stroke=INK, lw=3)
    r.rect(w * 0.16, h * 0.62, 12, h * 0.36, WOOD, stroke=INK, lw=2)
    r.rect(w * 0.84 - 12, h * 0.62, 12, h * 0.36, WOOD, stroke=INK, lw=2)
    return r


def sofa(w, h, colour="#3db5a8"):
    r = R()
    r.rect(w * 0.08, 6, w * 0.84, h * 0.55, colour, shade(colour, -0.2), r=24, stroke=INK, lw=3)
    r.rect(4, h * 0.3, w * 0.16, h * 0.55, shade(colour, -0.1), r=18, stroke=INK, lw=3)
    r.rect(w * 0.84 - 4, h * 0.3, w * 0.16, h * 0.55, shade(colour, -0.1), r=18, stroke=INK, lw=3)
    r.rect(w * 0.18, h * 0.48, w * 0.64, h * 0.3, shade(colour, 0.15), r=12, stroke=INK, lw=3)
    r.line(INK, 2, [(w / 2, h * 0.5), (w / 2, h * 0.76)])
    r.rect(w * 0.12, h * 0.84, 14, h * 0.14, shade(WOOD, -0.3), r=3)
    r.rect(w * 0.88 - 14, h * 0.84, 14, h * 0.14, shade(WOOD, -0.3), r=3)
    r.rect(w * 0.22, h * 0.2, w * 0.18, h * 0.22, "#ffe04a", r=10, stroke=INK, lw=2)
    return r


def bed(w, h, colour="#f58fb8"):
    r = R()
    r.rect(6, 6, w * 0.2, h - 12, WOOD, shade(WOOD, -0.2), r=12, stroke=INK, lw=3)
    r.rect(w * 0.86, h * 0.3, w * 0.12, h * 0.68, WOOD, shade(WOOD, -0.2), r=10, stroke=INK, lw=3)
    r.rect(w * 0.12, h * 0.45, w * 0.8, h * 0.35, "#ffffff", r=10, stroke=INK, lw=3)
    r.rect(w * 0.3, h * 0.4, w * 0.6, h * 0.42, colour, shade(colour, -0.2), r=14, stroke=INK, lw=3)
    r.rect(w * 0.14, h * 0.32, w * 0.16, h * 0.16, "#ffffff", r=10, stroke=INK, lw=2)
    r.checker(w * 0.32, h * 0.45, w * 0.56, h * 0.3, 14, "#ffffff40")
    return r


def lamp(w, h, colour="#ffd23f", floor=True):
    r = R()
    r.glow(w / 2, h * 0.25, w * 0.5, "#fff6a060")
    r.poly(colour, [(w * 0.25, h * 0.08), (w * 0.75, h * 0.08), (w * 0.92, h * 0.36), (w * 0.08, h * 0.36)],
           shade(colour, -0.2), stroke=INK, lw=3)
    r.rect(w / 2 - 4, h * 0.36, 8, h * 0.52, "#777777", stroke=INK, lw=2)
    r.ell(w / 2, h - 10, w * 0.3, 8, "#555555", stroke=INK, lw=2)
    return r


def plant(w, h, pot="#d9743a", leaves="#43c45a", seed=1):
    r = R()
    rnd = random.Random(seed)
    for _ in range(7):
        a = rnd.uniform(-2.4, -0.7)
        length = rnd.uniform(0.4, 0.62) * h
        x2, y2 = w / 2 + math.cos(a) * length * 0.8, h * 0.62 + math.sin(a) * length
        r.line(INK, 6, [(w / 2, h * 0.62), (x2, y2)])
        r.line(shade(leaves, -0.2), 3, [(w / 2, h * 0.62), (x2, y2)])
        r.blob(x2, y2, w * 0.14, h * 0.07, rnd.randint(1, 99), leaves, stroke=INK, lw=2, rough=0.2)
    r.poly(pot, [(w * 0.22, h * 0.6), (w * 0.78, h * 0.6), (w * 0.7, h - 4), (w * 0.3, h - 4)], shade(pot, -0.2),
           stroke=INK, lw=3)
    r.rect(w * 0.18, h * 0.58, w * 0.64, h * 0.08, shade(pot, 0.15), r=4, stroke=INK, lw=2)
    return r


def scene_inside(r, x, y, w, h, seed):
    """A tiny landscape painting: sky, hills, sun and a little house."""
    sky = ["#8fd0ff", "#ffd0a0", "#b0e0ff", "#c8b0ff"][seed % 4]
    r.rect(x, y, w, h, sky)
    r.circle(x + w * 0.78, y + h * 0.25, min(w, h) * 0.12, "#ffe04a")
    r.ell(x + w * 0.3, y + h * 1.0, w * 0.55, h * 0.45, "#5fbf4a")
    r.ell(x + w * 0.85, y + h * 1.05, w * 0.45, h * 0.4, "#43a03a")
    r.rect(x + w * 0.2, y + h * 0.5, w * 0.22, h * 0.22, "#ffffff", stroke=INK, lw=1.5)
    r.poly("#e84a4a", [(x + w * 0.17, y + h * 0.5), (x + w * 0.31, y + h * 0.36), (x + w * 0.45, y + h * 0.5)],
           stroke=INK, lw=1.5)


def picture(w, h, seed=0, frame="#d9a520", broken=False):
    r = R()
    r.rect(3, 3, w - 6, h - 6, frame, shade(frame, -0.25), r=6, stroke=INK, lw=3)
    m = max(10, min(w, h) * 0.1)
    if broken:
        r.rect(m, m, w - 2 * m, h - 2 * m, "#3a3a44")
        r.line("#ffffff60", 2, [(m, m), (w / 2, h / 2), (w - m, h * 0.4)])
        r.line("#ffffff60", 2, [(w / 2, h / 2), (w * 0.4, h - m)])
        r.text(w / 2, h / 2, min(w, h) * 0.35, "#ffffff90", "?", fit=w * 0.5)
    else:
        scene_inside(r, m, m, w - 2 * m, h - 2 * m, seed)
    r.rect(m, m, w - 2 * m, h - 2 * m, "#00000000", stroke=INK, lw=2)
    return r


def window(w, h, curtain="#e84a4a", night=False):
    r = R()
    r.rect(w * 0.12, 6, w * 0.76, h * 0.8, "#0b1a40" if night else "#8fd0ff", "#203a70" if night else "#d8f0ff",
           stroke=INK, lw=4)
    if night:
        r.circle(w * 0.62, h * 0.25, min(w, h) * 0.1, "#fff6a0")
        r.dots(w / 2, h * 0.4, w * 0.3, h * 0.3, 8, 3, 2, "#ffffff")
    else:
        r.blob(w * 0.35, h * 0.3, w * 0.12, h * 0.06, 4, "#ffffff")
    r.line(INK, 6, [(w / 2, 6), (w / 2, h * 0.8 + 6)])
    r.line(INK, 6, [(w * 0.12, h * 0.42), (w * 0.88, h * 0.42)])
    r.rect(w * 0.06, h * 0.8, w * 0.88, 14, "#ffffff", r=4, stroke=INK, lw=3)
    for side in (0, 1):
        x0 = 2 if side == 0 else w * 0.78
        r.poly(curtain, [(x0, 2), (x0 + w * 0.2, 2), (x0 + w * 0.2 - (w * 0.08 if side == 0 else -w * 0.08) * 0, h * 0.9),
                         (x0, h * 0.95)], shade(curtain, -0.2), stroke=INK, lw=3)
    r.rect(0, 0, w, 12, shade(WOOD, -0.2), r=5, stroke=INK, lw=2)
    return r


def rug(w, h, colour="#b35ad1"):
    r = R()
    r.ell(w / 2, h / 2, w / 2 - 4, h / 2 - 4, colour, shade(colour, -0.2), stroke=INK, lw=3)
    r.ell(w / 2, h / 2, w * 0.36, h * 0.3, shade(colour, 0.25), stroke="#ffffff80", lw=3)
    r.ell(w / 2, h / 2, w * 0.18, h * 0.14, shade(colour, -0.1))
    return r


def clock(w, h, colour="#3d8be8"):
    r = R()
    s = min(w, h)
    r.circle(w / 2, h / 2, s / 2 - 4, colour, shade(colour, -0.2), stroke=INK, lw=3)
    r.circle(w / 2, h / 2, s * 0.38, "#ffffff", stroke=INK, lw=2)
    for k in range(12):
        a = k * math.pi / 6
        r.line(INK, 2, [(w / 2 + math.cos(a) * s * 0.3, h / 2 + math.sin(a) * s * 0.3),
                        (w / 2 + math.cos(a) * s * 0.35, h / 2 + math.sin(a) * s * 0.35)])
    r.line(INK, 4, [(w / 2, h / 2), (w / 2, h / 2 - s * 0.26)])
    r.line(INK, 4, [(w / 2, h / 2), (w / 2 + s * 0.18, h / 2 + s * 0.05)])
    r.circle(w / 2, h / 2, 4, "#e84a4a")
    return r


def vase(w, h, colour="#3d8be8", flowers=("#e84a4a", "#ffd23f", "#f25ca2"), seed=1):
    r = R()
    rnd = random.Random(seed)
    for k, c in enumerate(flowers):
        x = w * (0.3 + 0.2 * k)
        y = h * rnd.uniform(0.1, 0.25)
        r.line("#3f8a2a", 3, [(w / 2, h * 0.5), (x, y)])
        r.star(x, y, w * 0.12, w * 0.07, 6, c, stroke=INK, lw=1.5)
        r.circle(x, y, w * 0.04, "#ffe04a")
    r.poly(colour, [(w * 0.35, h * 0.45), (w * 0.65, h * 0.45), (w * 0.8, h * 0.75), (w * 0.62, h - 4),
                    (w * 0.38, h - 4), (w * 0.2, h * 0.75)], shade(colour, -0.25), smooth=1, stroke=INK, lw=3)
    return r


def book(w, h, colour="#e84a4a", title=""):
    r = R()
    r.rect(4, 4, w - 8, h - 8, colour, shade(colour, -0.2), r=4, stroke=INK, lw=3)
    r.rect(w - 16, 8, 8, h - 16, "#fff8e0")
    r.rect(10, h * 0.3, w - 30, h * 0.2, "#ffffff90", r=3)
    if title:
        r.text((w - 20) / 2 + 4, h * 0.4, min(h * 0.14, 14), colour, title, fit=w - 34)
    return r


def toy_box(w, h, colour="#f2b233"):
    r = cabinet(w, h, colour, doors=1)
    r.star(w / 2, h * 0.55, min(w, h) * 0.18, min(w, h) * 0.08, 5, "#ffffff")
    r.circle(w * 0.25, 8, 12, "#e84a4a", stroke=INK, lw=2)
    r.rect(w * 0.6, -2, 26, 20, "#3d8be8", r=4, stroke=INK, lw=2)
    return r


def teddy(w, h, colour="#c98a4a"):
    r = R()
    s = min(w, h)
    r.circle(w * 0.3, h * 0.14, s * 0.12, colour, stroke=INK, lw=2)
    r.circle(w * 0.7, h * 0.14, s * 0.12, colour, stroke=INK, lw=2)
    r.ell(w / 2, h * 0.7, w * 0.36, h * 0.3, colour, shade(colour, -0.2), stroke=INK, lw=3)
    r.circle(w / 2, h * 0.32, s * 0.26, colour, stroke=INK, lw=3)
    r.ell(w / 2, h * 0.38, s * 0.12, s * 0.08, shade(colour, 0.4))
    r.circle(w * 0.42, h * 0.28, 4, INK)
    r.circle(w * 0.58, h * 0.28, 4, INK)
    r.circle(w / 2, h * 0.36, 4, INK)
    r.ell(w / 2, h * 0.72, w * 0.18, h * 0.16, shade(colour, 0.35))
    return r


def ball(w, h, colours=("#e84a4a", "#ffffff", "#3d8be8")):
    r = R()
    s = min(w, h)
    r.circle(w / 2, h / 2, s / 2 - 3, colours[0], stroke=INK, lw=3)
    r.ell(w / 2, h / 2, s * 0.47, s * 0.16, colours[1])
    r.ell(w / 2, h / 2, s * 0.47, s * 0.05, colours[2])
    r.ell(w * 0.38, h * 0.32, s * 0.1, s * 0.06, "#ffffff90")
    return r


def door(w, h, colour=WOOD):
    r = R()
    r.rect(4, 4, w - 8, h - 4, shade(colour, -0.3), stroke=INK, lw=4)
    r.rect(14, 14, w - 28, h - 14, colour, shade(colour, -0.15), stroke=INK, lw=3)
    r.rect(28, 32, w - 56, h * 0.35, shade(colour, 0.12), r=6, stroke=INK, lw=2)
    r.rect(28, h * 0.5, w - 56, h * 0.4, shade(colour, 0.12), r=6, stroke=INK, lw=2)
    r.circle(w - 34, h * 0.47, 9, "#ffe08a", stroke=INK, lw=2)
    return r


def mirror(w, h, frame="#d9a520"):
    r = R()
    r.ell(w / 2, h / 2, w / 2 - 4, h / 2 - 4, frame, shade(frame, -0.2), stroke=INK, lw=3)
    r.ell(w / 2, h / 2, w / 2 - 16, h / 2 - 16, "#d8f0ff", "#a8d0f0", stroke=INK, lw=2)
    r.line("#ffffffc0", 6, [(w * 0.3, h * 0.3), (w * 0.45, h * 0.18)])
    r.line("#ffffffc0", 4, [(w * 0.32, h * 0.44), (w * 0.55, h * 0.24)])
    return r


def fridge(w, h, colour="#e8f0f8"):
    r = R()
    r.rect(4, 4, w - 8, h - 8, colour, shade(colour, -0.15), r=16, stroke=INK, lw=3)
    r.line(INK, 3, [(8, h * 0.38), (w - 8, h * 0.38)])
    r.rect(w - 30, h * 0.14, 10, h * 0.16, "#b0b8c0", r=4, stroke=INK, lw=2)
    r.rect(w - 30, h * 0.46, 10, h * 0.22, "#b0b8c0", r=4, stroke=INK, lw=2)
    r.circle(w * 0.3, h * 0.2, 10, "#e84a4a")
    r.star(w * 0.45, h * 0.6, 12, 5, 5, "#ffd23f")
    return r


def stove(w, h):
    r = cabinet(w, h, "#f2f2f2", doors=1)
    r.rect(4, 4, w - 8, 26, "#555555", r=6, stroke=INK, lw=3)
    for k in range(4):
        r.circle(w * (0.2 + 0.2 * k), 17, 7, "#e84a4a" if k % 2 else "#ff8a3d", stroke=INK, lw=1.5)
    r.rect(w * 0.2, h * 0.45, w * 0.6, h * 0.3, "#3a3a44", r=6, stroke=INK, lw=2)
    return r


def spoon(w, h, colour="#c0c8d0"):
    """A ladle-like spoon hanging from its hook at the top."""
    r = R()
    r.circle(w / 2, 8, 6, "#00000000", stroke=INK, lw=3)
    r.rect(w / 2 - 5, 12, 10, h * 0.6, colour, shade(colour, -0.2), r=4, stroke=INK, lw=2)
    r.ell(w / 2, h * 0.78, w * 0.4, h * 0.2, colour, shade(colour, -0.25), stroke=INK, lw=3)
    r.ell(w * 0.42, h * 0.74, w * 0.12, h * 0.07, "#ffffffa0")
    return r


def bottle(w, h, colour, label=""):
    r = R()
    r.rect(w * 0.12, h * 0.34, w * 0.76, h * 0.62, colour, shade(colour, -0.25), r=w * 0.2, stroke=INK, lw=3)
    r.rect(w * 0.34, h * 0.1, w * 0.32, h * 0.28, colour, shade(colour, -0.1), r=4, stroke=INK, lw=3)
    r.rect(w * 0.3, h * 0.03, w * 0.4, h * 0.1, "#e84a4a", r=3, stroke=INK, lw=2)
    r.rect(w * 0.18, h * 0.55, w * 0.64, h * 0.24, "#ffffff", r=4)
    if label:
        r.text(w / 2, h * 0.67, min(w * 0.22, 14), shade(colour, -0.4), label, fit=w * 0.6)
    r.line("#ffffff90", 4, [(w * 0.24, h * 0.42), (w * 0.24, h * 0.52)])
    return r


def fruit(w, h, kind):
    r = R()
    s = min(w, h)
    if kind == "apple":
        r.circle(w / 2, h * 0.56, s * 0.4, "#e84a4a", "#b02a2a", stroke=INK, lw=3)
        r.line("#6b4a1a", 4, [(w / 2, h * 0.2), (w / 2 + 3, h * 0.06)])
        r.ell(w * 0.64, h * 0.14, s * 0.14, s * 0.06, "#43c45a", stroke=INK, lw=1.5)
    elif kind == "orange":
        r.circle(w / 2, h / 2, s * 0.42, "#ff9f1c", "#e07a0a", stroke=INK, lw=3)
        r.dots(w / 2, h / 2, s * 0.3, s * 0.3, 8, 3, 1.5, "#c86a0a")
        r.ell(w * 0.56, h * 0.12, s * 0.12, s * 0.05, "#43c45a", stroke=INK, lw=1.5)
    elif kind == "pear":
        r.poly("#b5d93a", [(w / 2, h * 0.12), (w * 0.72, h * 0.5), (w * 0.84, h * 0.82), (w / 2, h * 0.96),
                           (w * 0.16, h * 0.82), (w * 0.28, h * 0.5)], "#8ab02a", smooth=1, stroke=INK, lw=3)
        r.line("#6b4a1a", 4, [(w / 2, h * 0.14), (w / 2, h * 0.02)])
    else:  # grapes
        for k, (x, y) in enumerate([(0.35, 0.3), (0.55, 0.3), (0.45, 0.48), (0.65, 0.48), (0.3, 0.5), (0.5, 0.66),
                                    (0.4, 0.82), (0.6, 0.8)]):
            r.circle(w * x, h * y, s * 0.14, "#8a4ad1", "#6a2ab0", stroke=INK, lw=2)
        r.line("#6b4a1a", 4, [(w * 0.45, h * 0.18), (w * 0.5, h * 0.04)])
    return r


def bowl(w, h, front):
    r = R()
    if front:
        r.poly("#ffffff", [(4, h * 0.2), (w - 4, h * 0.2), (w * 0.78, h - 6), (w * 0.22, h - 6)], "#d8e8f8",
               smooth=0, stroke=INK, lw=3)
        r.stripes(10, h * 0.35, w - 20, h * 0.2, 12, 4, "#3d8be8")
    else:
        r.ell(w / 2, h * 0.3, w / 2 - 4, h * 0.25, "#c8d8e8", stroke=INK, lw=3)
    return r


def fountain(w, h, frame):
    """A garden fountain whose water jets rise and fall over six frames."""
    r = R()
    t = frame / 6.0
    jet = h * (0.32 + 0.08 * math.sin(t * 2 * math.pi))
    for dx in (-1, 0, 1):
        top = h * 0.42 - jet * (1.0 if dx == 0 else 0.6)
        r.curve("#8fd0ffd0", 6 if dx == 0 else 4, (w / 2, h * 0.45), (w / 2 + dx * w * 0.1, top),
                (w / 2 + dx * w * 0.3, top), (w / 2 + dx * w * 0.38, h * 0.62))
    r.dots(w / 2, h * 0.3, w * 0.35, h * 0.2, 10, frame + 1, 3, "#d8f0ffd0")
    r.ell(w / 2, h * 0.8, w * 0.46, h * 0.12, "#c0c8d0", "#8a96a0", stroke=INK, lw=3)
    r.ell(w / 2, h * 0.76, w * 0.4, h * 0.07, "#5ab4ff", stroke=INK, lw=2)
    r.rect(w / 2 - 14, h * 0.46, 28, h * 0.3, "#c0c8d0", stroke=INK, lw=3)
    r.ell(w / 2, h * 0.46, w * 0.18, h * 0.05, "#c0c8d0", stroke=INK, lw=3)
    r.rect(w * 0.1, h * 0.86, w * 0.8, h * 0.12, "#a0a8b0", r=6, stroke=INK, lw=3)
    return r


def tree(w, h, leaves="#43a03a", seed=1, fruit_colour=None):
    r = R()
    r.rect(w / 2 - w * 0.07, h * 0.5, w * 0.14, h * 0.5 - 4, "#8a5a2a", stroke=INK, lw=3)
    for k, (x, y, s) in enumerate([(0.5, 0.28, 0.32), (0.3, 0.4, 0.24), (0.7, 0.4, 0.24), (0.5, 0.12, 0.2)]):
        r.blob(w * x, h * y, w * s, h * s * 0.9, seed + k, leaves, shade(leaves, -0.2), stroke=INK, lw=3, rough=0.15)
    if fruit_colour:
        r.dots(w / 2, h * 0.3, w * 0.35, h * 0.2, 7, seed, w * 0.04, fruit_colour)
    return r


def bush(w, h, colour="#3f9a3a", flowers=None, seed=1):
    r = R()
    for k, x in enumerate((0.25, 0.5, 0.75)):
        r.blob(w * x, h * 0.6, w * 0.28, h * 0.38, seed + k, colour, shade(colour, -0.2), stroke=INK, lw=3, rough=0.15)
    if flowers:
        r.dots(w / 2, h * 0.5, w * 0.4, h * 0.3, 9, seed, 5, flowers)
    return r


def fence(w, h, colour="#ffffff"):
    r = R()
    r.rect(0, h * 0.35, w, 12, colour, stroke=INK, lw=2)
    r.rect(0, h * 0.7, w, 12, colour, stroke=INK, lw=2)
    x = 6
    while x < w - 20:
        r.poly(colour, [(x, h - 2), (x, 14), (x + 10, 2), (x + 20, 14), (x + 20, h - 2)], stroke=INK, lw=2)
        x += 34
    return r


def bench(w, h, colour="#c98a4a"):
    r = R()
    r.rect(8, 4, w - 16, h * 0.22, colour, stroke=INK, lw=3, r=4)
    r.rect(8, h * 0.3, w - 16, h * 0.18, colour, stroke=INK, lw=3, r=4)
    r.rect(4, h * 0.5, w - 8, h * 0.16, shade(colour, 0.1), stroke=INK, lw=3, r=4)
    for x in (18, w - 30):
        r.rect(x, h * 0.6, 12, h * 0.4 - 4, "#555555", stroke=INK, lw=2)
    return r


def car(w, h, colour="#e84a4a"):
    r = R()
    r.poly(shade(colour, 0.1), [(w * 0.22, h * 0.42), (w * 0.34, h * 0.12), (w * 0.7, h * 0.12), (w * 0.84, h * 0.42)],
           stroke=INK, lw=3)
    r.poly("#bfe6ff", [(w * 0.3, h * 0.4), (w * 0.38, h * 0.18), (w * 0.5, h * 0.18), (w * 0.5, h * 0.4)],
           stroke=INK, lw=2)
    r.poly("#bfe6ff", [(w * 0.54, h * 0.4), (w * 0.54, h * 0.18), (w * 0.67, h * 0.18), (w * 0.77, h * 0.4)],
           stroke=INK, lw=2)
    r.rect(w * 0.04, h * 0.4, w * 0.92, h * 0.36, colour, shade(colour, -0.25), r=h * 0.12, stroke=INK, lw=3)
    for x in (0.24, 0.76):
        r.circle(w * x, h * 0.78, h * 0.16, "#333333", stroke=INK, lw=3)
        r.circle(w * x, h * 0.78, h * 0.07, "#c0c0c0")
    r.rect(w * 0.9, h * 0.5, w * 0.06, h * 0.08, "#ffe04a", r=3)
    r.rect(w * 0.04, h * 0.5, w * 0.05, h * 0.08, "#ff6a3d", r=3)
    return r


def animal(w, h, kind, eyes_closed_only=False):
    """A friendly farm animal seen from the side; `eyes_closed_only` draws just its shut eyes."""
    r = R()
    colour = {"horse": "#b0703a", "cow": "#ffffff", "pig": "#f7a8c0"}[kind]
    hx, hy = w * 0.8, h * 0.3
    if eyes_closed_only:
        r.line(INK, 4, [(hx - w * 0.03, hy - h * 0.03), (hx + w * 0.03, hy - h * 0.03)])
        r.circle(hx, hy - h * 0.03, w * 0.03, colour)
        r.line(INK, 3, [(hx - w * 0.025, hy - h * 0.03), (hx + w * 0.025, hy - h * 0.03)])
        return r
    for x in (0.2, 0.32, 0.56, 0.68):
        r.rect(w * x, h * 0.6, w * 0.07, h * 0.36, shade(colour, -0.1), stroke=INK, lw=3, r=4)
        r.rect(w * x, h * 0.9, w * 0.07, h * 0.07, "#4a3a2a", r=3)
    r.ell(w * 0.45, h * 0.55, w * 0.32, h * 0.2, colour, shade(colour, -0.15), stroke=INK, lw=3)
    r.poly(colour, [(w * 0.66, h * 0.45), (w * 0.74, h * 0.2), (w * 0.84, h * 0.22), (w * 0.78, h * 0.55)],
           stroke=INK, lw=3)
    r.ell(hx, hy, w * 0.1, h * 0.1, colour, stroke=INK, lw=3)
    r.ell(hx + w * 0.07, hy + h * 0.06, w * 0.06, h * 0.06, shade(colour, 0.3), stroke=INK, lw=2)
    r.circle(hx, hy - h * 0.03, w * 0.02, INK)
    r.poly(colour, [(hx - w * 0.04, hy - h * 0.08), (hx - w * 0.02, hy - h * 0.16), (hx + w * 0.01, hy - h * 0.08)],
           stroke=INK, lw=2)
    if kind == "horse":
        r.poly("#5a3a1a", [(w * 0.68, h * 0.2), (w * 0.78, h * 0.16), (w * 0.74, h * 0.45), (w * 0.64, h * 0.45)],
               stroke=INK, lw=2)
        r.curve("#5a3a1a", 10, (w * 0.14, h * 0.5), (w * 0.04, h * 0.55), (w * 0.06, h * 0.75), (w * 0.1, h * 0.8))
    elif kind == "cow":
        r.blob(w * 0.4, h * 0.5, w * 0.1, h * 0.07, 3, "#333333")
        r.blob(w * 0.55, h * 0.6, w * 0.07, h * 0.06, 4, "#333333")
    else:
        r.curve(shade(colour, -0.2), 4, (w * 0.13, h * 0.5), (w * 0.06, h * 0.44), (w * 0.1, h * 0.38), (w * 0.06, h * 0.34))
    return r


def pumpkin(w, h, face=True):
    r = R()
    for k, x in enumerate((0.3, 0.7, 0.5)):
        r.ell(w * x, h * 0.58, w * 0.26, h * 0.36, "#ff8a1c", "#e0640a", stroke=INK, lw=3)
    r.rect(w / 2 - 6, h * 0.08, 12, h * 0.16, "#3f8a2a", r=3, stroke=INK, lw=2)
    if face:
        r.poly("#ffe04a", [(w * 0.3, h * 0.48), (w * 0.4, h * 0.36), (w * 0.44, h * 0.5)])
        r.poly("#ffe04a", [(w * 0.7, h * 0.48), (w * 0.6, h * 0.36), (w * 0.56, h * 0.5)])
        r.poly("#ffe04a", [(w * 0.28, h * 0.64), (w * 0.72, h * 0.64), (w * 0.6, h * 0.8), (w * 0.4, h * 0.8)])
    return r


def ghost(w, h):
    r = R()
    r.poly("#ffffffe8", [(w * 0.2, h * 0.95), (w * 0.2, h * 0.35), (w * 0.5, h * 0.04), (w * 0.8, h * 0.35),
                         (w * 0.8, h * 0.95), (w * 0.65, h * 0.82), (w * 0.5, h * 0.95), (w * 0.35, h * 0.82)],
           smooth=1, stroke=INK, lw=3)
    r.ell(w * 0.4, h * 0.38, w * 0.05, h * 0.07, INK)
    r.ell(w * 0.6, h * 0.38, w * 0.05, h * 0.07, INK)
    r.ell(w * 0.5, h * 0.55, w * 0.06, h * 0.05, INK)
    return r


def bat(w, h):
    r = R()
    r.poly("#3a2a4a", [(w * 0.5, h * 0.4), (w * 0.2, h * 0.1), (w * 0.02, h * 0.5), (w * 0.16, h * 0.44),
                       (w * 0.24, h * 0.7), (w * 0.36, h * 0.58), (w * 0.5, h * 0.8), (w * 0.64, h * 0.58),
                       (w * 0.76, h * 0.7), (w * 0.84, h * 0.44), (w * 0.98, h * 0.5), (w * 0.8, h * 0.1)],
           stroke=INK, lw=2)
    r.circle(w * 0.45, h * 0.46, 3, "#ffe04a")
    r.circle(w * 0.55, h * 0.46, 3, "#ffe04a")
    return r


def candle(w, h, colour="#f4f1e6"):
    r = R()
    r.glow(w / 2, h * 0.15, w * 0.5, "#ffd23f80")
    r.poly("#ff9f1c", [(w / 2, h * 0.02), (w * 0.62, h * 0.18), (w / 2, h * 0.26), (w * 0.38, h * 0.18)], smooth=1)
    r.rect(w * 0.3, h * 0.26, w * 0.4, h * 0.62, colour, shade(colour, -0.15), r=4, stroke=INK, lw=2)
    r.ell(w / 2, h * 0.92, w * 0.42, h * 0.06, "#c0a060", stroke=INK, lw=2)
    return r


def spider(w, h):
    r = R()
    r.line("#ffffffa0", 1.5, [(w / 2, 0), (w / 2, h * 0.4)])
    for k in (-1, 1):
        for j in range(4):
            y = h * (0.45 + j * 0.08)
            r.line(INK, 3, [(w / 2, y), (w / 2 + k * w * 0.3, y - h * 0.1), (w / 2 + k * w * 0.42, y + h * 0.1)])
    r.ell(w / 2, h * 0.58, w * 0.18, h * 0.16, "#3a2a4a", stroke=INK, lw=2)
    r.circle(w * 0.45, h * 0.55, 3, "#ffffff")
    r.circle(w * 0.55, h * 0.55, 3, "#ffffff")
    return r


def fish(w, h, colour="#ff8a3d", seed=1):
    r = R()
    r.poly(shade(colour, -0.15), [(w * 0.2, h / 2), (w * 0.02, h * 0.15), (w * 0.02, h * 0.85)], stroke=INK, lw=3)
    r.ell(w * 0.55, h / 2, w * 0.38, h * 0.36, colour, shade(colour, -0.2), stroke=INK, lw=3)
    r.stripes(w * 0.35, h * 0.2, w * 0.3, h * 0.6, 16, 5, "#ffffff90", vertical=1)
    r.circle(w * 0.78, h * 0.42, h * 0.09, "#ffffff", stroke=INK, lw=2)
    r.circle(w * 0.8, h * 0.42, h * 0.04, INK)
    r.poly(shade(colour, -0.2), [(w * 0.5, h * 0.16), (w * 0.6, h * 0.02), (w * 0.66, h * 0.18)], stroke=INK, lw=2)
    return r


def jellyfish(w, h, colour="#f58fd0"):
    r = R()
    for k in range(5):
        x = w * (0.22 + k * 0.14)
        r.curve(alpha(colour, 0.9), 4, (x, h * 0.45), (x - 8, h * 0.6), (x + 8, h * 0.75), (x, h * 0.95))
    r.poly(alpha(colour, 0.85), [(w * 0.1, h * 0.48), (w * 0.2, h * 0.12), (w * 0.5, h * 0.02), (w * 0.8, h * 0.12),
                                 (w * 0.9, h * 0.48)], smooth=1, stroke=INK, lw=2)
    r.circle(w * 0.4, h * 0.3, 4, INK)
    r.circle(w * 0.6, h * 0.3, 4, INK)
    return r


def bubbles(w, h, seed=1):
    r = R()
    rnd = random.Random(seed)
    for _ in range(6):
        s = rnd.uniform(0.1, 0.22) * w
        x, y = rnd.uniform(s, w - s), rnd.uniform(s, h - s)
        r.circle(x, y, s, "#ffffff30", stroke="#ffffffd0", lw=3)
        r.circle(x - s * 0.35, y - s * 0.35, s * 0.22, "#ffffffd0")
    return r


def seaweed(w, h, colour="#3fae6a", seed=1):
    r = R()
    rnd = random.Random(seed)
    for k in range(3):
        x = w * (0.25 + 0.25 * k)
        r.curve(INK, 16, (x, h), (x - 20, h * 0.66), (x + 20, h * 0.33), (x + rnd.uniform(-10, 10), 6))
        r.curve(colour, 11, (x, h), (x - 20, h * 0.66), (x + 20, h * 0.33), (x + rnd.uniform(-10, 10), 6))
    return r


def shell(w, h, colour="#ffb3c8"):
    r = R()
    r.poly(colour, [(w * 0.5, h * 0.95), (w * 0.05, h * 0.45), (w * 0.2, h * 0.15), (w * 0.5, h * 0.05),
                    (w * 0.8, h * 0.15), (w * 0.95, h * 0.45)], shade(colour, -0.2), smooth=1, stroke=INK, lw=3)
    for k in range(-2, 3):
        r.line(shade(colour, -0.3), 2, [(w / 2, h * 0.9), (w / 2 + k * w * 0.16, h * 0.15)])
    return r


def chest(w, h, colour="#a0642a", open_lid=False):
    r = R()
    r.rect(6, h * 0.4, w - 12, h * 0.56, colour, shade(colour, -0.2), r=6, stroke=INK, lw=3)
    r.rect(6, h * 0.12, w - 12, h * 0.3, shade(colour, 0.1), r=14, stroke=INK, lw=3)
    if open_lid:
        r.dots(w / 2, h * 0.42, w * 0.3, h * 0.06, 10, 2, 7, "#ffd23f")
    r.rect(w / 2 - 12, h * 0.36, 24, 26, "#ffd23f", r=4, stroke=INK, lw=2)
    r.rect(w * 0.2, h * 0.12, 10, h * 0.84, "#ffd23f")
    r.rect(w * 0.8 - 10, h * 0.12, 10, h * 0.84, "#ffd23f")
    return r


def coral(w, h, colour="#ff6a8a", seed=1):
    r = R()
    rnd = random.Random(seed)
    def branch(x, y, length, a, depth):
        if depth == 0:
            return
        x2, y2 = x + math.cos(a) * length, y + math.sin(a) * length
        r.line(INK, 4 + depth * 3 + 4, [(x, y), (x2, y2)])
        r.line(colour, 4 + depth * 3, [(x, y), (x2, y2)])
        branch(x2, y2, length * 0.7, a - rnd.uniform(0.3, 0.6), depth - 1)
        branch(x2, y2, length * 0.7, a + rnd.uniform(0.3, 0.6), depth - 1)
    branch(w / 2, h - 4, h * 0.36, -math.pi / 2, 3)
    return r


def labelled(recipe, w, h, text, y=None):
    recipe.label(w / 2, y if y is not None else h - 14, text, 14, fit=min(w - 10, len(text) * 10 + 10))
    return recipe
