"""The sea-side house of levels 18 to 20 (items to put back, decorations to choose) and the rescue
levels' hurts: what the child cuts, picks, wipes and scrubs away."""
from art import INK, R, shade, alpha
import furniture as f
from shared_art import crab, starfish

L = "Lvl15_22"


def pearls(w, h):
    r = R()
    import math
    for k in range(11):
        a = math.pi * (0.1 + 0.8 * k / 10)
        r.circle(w / 2 + math.cos(a) * w * 0.4, h * 0.2 + math.sin(a) * h * 0.65, min(w, h) * 0.08, "#ffffff",
                 "#e0e0f0", stroke=INK, lw=1.5)
    return r


def shell_chair(w, h):
    r = f.shell(w, h * 0.8, "#ffb3c8")
    r.rect(w * 0.15, h * 0.7, w * 0.7, h * 0.2, "#ff8fb8", r=12, stroke=INK, lw=3)
    return r


def cake_stand(w, h):
    r = R().rect(w * 0.1, h * 0.7, w * 0.8, h * 0.1, "#ffffff", r=6, stroke=INK, lw=3)
    r.rect(w * 0.45, h * 0.78, w * 0.1, h * 0.18, "#ffffff", stroke=INK, lw=2)
    r.rect(w * 0.2, h * 0.3, w * 0.6, h * 0.4, "#ffb3d0", shade("#ffb3d0", -0.2), r=10, stroke=INK, lw=3)
    r.circle(w / 2, h * 0.24, w * 0.07, "#e84a4a", stroke=INK, lw=2)
    return r


def fish_picture(w, h):
    r = f.picture(w, h, 1, "#3db5a8")
    r.place(f.fish(w * 0.5, h * 0.35, "#ff8a3d"), w * 0.25, h * 0.35)
    return r


def coral_pot(w, h):
    r = f.coral(w, h * 0.75, "#ff6a8a", seed=12)
    r.poly("#3d8be8", [(w * 0.2, h * 0.7), (w * 0.8, h * 0.7), (w * 0.7, h - 4), (w * 0.3, h - 4)], stroke=INK, lw=3)
    return r


# Room items of level 18 (the ghosts show where each goes) and the scale its panel copy is dragged at.
ITEMS_18 = {
    1: (220, 260, lambda w, h: f.mirror(w, h, "#3db5a8"), 2.5),
    2: (200, 200, shell_chair, 2.0),
    3: (180, 150, lambda w, h: f.chest(w, h, open_lid=True), 2.0),
    4: (90, 90, lambda w, h: starfish(w, h, "#ffd23f"), 1.0),
    5: (100, 90, pearls, 1.0),
    6: (180, 180, cake_stand, 2.0),
    7: (80, 80, starfish, 1.0),
    9: (100, 80, lambda w, h: f.shell(w, h, "#ffd0a0"), 1.0),
    10: (100, 80, lambda w, h: f.shell(w, h, "#ffd0a0"), 1.0),
    11: (220, 180, fish_picture, 2.5),
    12: (200, 240, coral_pot, 2.5),
    13: (180, 140, crab, 2.0),
}
# Panel copies: 18Panel9 stands for both shells 9 and 10, so there is no 18Panel10.
PANEL_18 = [1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13]


def lamp_glow(w, h):
    return R().glow(w / 2, h / 2, min(w, h) / 2, "#fff6a0c0").glow(w / 2, h / 2, min(w, h) / 4, "#ffffffd0")


ITEMS_19 = {  # room items 31..34 are "19Item1..4"; the panel copies "19Panel1..4" are dragged at 2.8
    1: (200, 300, lambda w, h: f.lamp(w, h, "#3db5a8")),
    2: (280, 160, lambda w, h: f.table(w, h, "#a0642a", "#ffb3c8")),
    3: (180, 240, lambda w, h: f.chair(w, h, "#3d8be8")),
    4: (280, 120, lambda w, h: f.shelf(w, h, "#ffffff", things=False)),
}
SMALL_19 = {  # "19Panel5..9" are both the panel items and the room items
    5: lambda w, h: f.vase(w, h, "#f25ca2", seed=19), 6: lambda w, h: f.book(w, h, "#43c45a", "BOOK"),
    7: lambda w, h: f.plant(w, h, seed=19), 8: lambda w, h: f.shell(w, h, "#ffb3c8"),
    9: lambda w, h: f.clock(w, h, "#f2b233"),
}


def dress(w, h, colour, pattern):
    r = R()
    r.poly(colour, [(w * 0.36, h * 0.04), (w * 0.64, h * 0.04), (w * 0.7, h * 0.34), (w * 0.94, h * 0.96),
                    (w * 0.06, h * 0.96), (w * 0.3, h * 0.34)], shade(colour, -0.2), stroke=INK, lw=3)
    if pattern == "dots":
        r.dots(w / 2, h * 0.65, w * 0.3, h * 0.25, 10, 3, 6, "#ffffff")
    elif pattern == "stripes":
        r.stripes(w * 0.2, h * 0.5, w * 0.6, h * 0.4, 20, 6, "#ffffffb0")
    elif pattern == "stars":
        for x, y in ((0.4, 0.6), (0.6, 0.7), (0.5, 0.85)):
            r.star(w * x, h * y, 14, 6, 5, "#ffe04a")
    elif pattern == "bow":
        r.poly("#ffffff", [(w * 0.5, h * 0.36), (w * 0.34, h * 0.28), (w * 0.34, h * 0.44)], stroke=INK, lw=2)
        r.poly("#ffffff", [(w * 0.5, h * 0.36), (w * 0.66, h * 0.28), (w * 0.66, h * 0.44)], stroke=INK, lw=2)
    else:
        r.rect(w * 0.2, h * 0.86, w * 0.6, h * 0.06, "#ffffff")
    return r


def hat(w, h, colour, kind):
    r = R()
    if kind == "crown":
        r.poly("#ffd23f", [(w * 0.1, h * 0.9), (w * 0.1, h * 0.3), (w * 0.3, h * 0.6), (w * 0.5, h * 0.1),
                           (w * 0.7, h * 0.6), (w * 0.9, h * 0.3), (w * 0.9, h * 0.9)], stroke=INK, lw=3)
        r.circle(w / 2, h * 0.7, 8, colour)
    elif kind == "witch":
        r.poly(colour, [(w * 0.5, h * 0.04), (w * 0.72, h * 0.8), (w * 0.28, h * 0.8)], stroke=INK, lw=3)
        r.ell(w / 2, h * 0.84, w * 0.46, h * 0.12, colour, stroke=INK, lw=3)
    elif kind == "cap":
        r.ell(w / 2, h * 0.6, w * 0.34, h * 0.36, colour, stroke=INK, lw=3)
        r.rect(w * 0.5, h * 0.7, w * 0.46, h * 0.14, shade(colour, -0.2), r=6, stroke=INK, lw=3)
    elif kind == "flower":
        r.ell(w / 2, h * 0.7, w * 0.46, h * 0.18, colour, stroke=INK, lw=3)
        r.rect(w * 0.26, h * 0.36, w * 0.48, h * 0.36, colour, r=12, stroke=INK, lw=3)
        r.star(w * 0.7, h * 0.4, 16, 8, 6, "#ffffff", stroke=INK, lw=1.5)
    else:
        r.ell(w / 2, h * 0.7, w * 0.46, h * 0.16, colour, stroke=INK, lw=3)
        r.rect(w * 0.3, h * 0.2, w * 0.4, h * 0.5, colour, stroke=INK, lw=3)
        r.rect(w * 0.3, h * 0.52, w * 0.4, h * 0.08, "#ffffff")
    return r


DRESSES = [("#f25ca2", "dots"), ("#3d8be8", "stripes"), ("#b35ad1", "stars"), ("#43c45a", "bow"), ("#ff8a3d", "hem")]
HATS = [("#e84a4a", "crown"), ("#6a2a8a", "witch"), ("#3d8be8", "cap"), ("#f2b233", "flower"), ("#333333", "top")]


def decoration(t, w, h):
    if t <= 5:
        colour, pattern = DRESSES[t - 1]
        return dress(w, h, colour, pattern)
    colour, kind = HATS[t - 6]
    return hat(w, h, colour, kind)


def card(w, h, inner, iw, ih):
    r = R().rect(6, 6, w - 12, h - 12, "#ffffff", "#e8f0f8", r=18, stroke=INK, lw=3)
    return r.place(inner, (w - iw) / 2, (h - ih) / 2)


def hurts():
    def net(w, h):
        """A torn piece of fishing net: a loose grid of cords with knots."""
        r = R()
        for k in range(6):
            x = 10 + k * (w - 20) / 5
            r.curve("#8a6a3a", 4, (x, 6), (x + 6, h * 0.35), (x - 6, h * 0.65), (x + 3, h - 6))
            y = 8 + k * (h - 16) / 5
            r.curve("#8a6a3a", 4, (6, y), (w * 0.35, y + 5), (w * 0.65, y - 5), (w - 6, y + 2))
        r.dots(w / 2, h / 2, w * 0.45, h * 0.45, 14, 4, 3.5, "#5a4020")
        return r
    def shard(w, h, colour):
        return R().poly(alpha(colour, 0.85), [(w * 0.1, h * 0.8), (w * 0.4, h * 0.05), (w * 0.9, h * 0.3), (w * 0.7, h * 0.95)],
                        stroke=INK, lw=2).line("#ffffffc0", 2, [(w * 0.4, h * 0.2), (w * 0.5, h * 0.6)])
    def rope(w, h):
        return R().line(INK, h * 0.6, [(4, h / 2), (w - 4, h / 2)]).line("#c9a05a", h * 0.45, [(4, h / 2), (w - 4, h / 2)])
    yield "21Hurt1.png", L, 140, 100, net(140, 100)
    yield "21Hurt2.png", L, 40, 36, shard(40, 36, "#a0e0ff")
    yield "22Hurt1.png", L, 70, 60, R().blob(35, 30, 30, 24, 3, "#6b4a2bd0", rough=0.3).dots(35, 30, 30, 24, 6, 4, 3, "#4a3a2a")
    yield "22Hurt2.png", L, 70, 60, R().blob(35, 30, 30, 24, 7, "#5a4632d0", rough=0.3).dots(35, 30, 30, 24, 6, 8, 3, "#3a2a1a")
    yield "22Hurt3.png", L, 36, 30, shard(36, 30, "#c98a4a")
    yield "22Hurt4.png", L, 110, 80, R().blob(55, 42, 50, 32, 9, "#9a9080e0", bumps=14, rough=0.25).dots(55, 42, 50, 32, 8, 3, 3, "#6a6050")
    yield "22Hurt5.png", L, 60, 24, rope(60, 24)
    yield "22Hurt6.png", L, 60, 24, rope(60, 24)


def entries():
    for k, (w, h, draw, drag) in ITEMS_18.items():
        yield f"18Item{k}.png", L, w, h, draw(w, h)
        if k in PANEL_18:
            pw, ph = round(w / drag), round(h / drag)
            yield f"18Panel{k}.png", L, pw, ph, draw(pw, ph)
    for k, (w, h, draw) in ITEMS_19.items():
        yield f"19Item{k}.png", L, w, h, draw(w, h)
        pw, ph = round(w / 2.8), round(h / 2.8)
        yield f"19Panel{k}.png", L, pw, ph, draw(pw, ph)
    yield "19Item0.png", L, 240, 240, lamp_glow(240, 240)
    for k, draw in SMALL_19.items():
        yield f"19Panel{k}.png", L, 90, 100, draw(90, 100)
    for t in range(1, 11):
        w, h = (200, 260) if t <= 5 else (180, 130)
        yield f"20Item{t}.png", L, w, h, decoration(t, w, h)
        iw, ih = (70, 90) if t <= 5 else (90, 66)
        yield f"20Panel{t}.png", L, 120, 110, card(120, 110, decoration(t, iw, ih), iw, ih)
    yield from hurts()
