"""The home screen, the level map with its icons, the Halloween sub-map and the word game's board."""
import random

from art import INK, R, shade, alpha
import furniture as f
import rooms
from shared_art import house, mannequin_stand, toilet

# What each level's icon shows: a thumbnail of the room's main piece of furniture.
ICON_THEMES = {
    1: (110, 150, lambda w, h: toilet(w, h)), 2: (160, 100, lambda w, h: f.bed(w, h)),
    3: (160, 90, lambda w, h: f.sofa(w, h)), 4: (80, 140, lambda w, h: f.fridge(w, h)),
    5: (130, 100, lambda w, h: f.picture(w, h, 2)), 6: (120, 140, lambda w, h: f.fountain(w, h, 2)),
    7: (120, 150, lambda w, h: f.tree(w, h, seed=7, fruit_colour="#ff9f1c")),
    8: (160, 100, lambda w, h: f.bed(w, h, "#3d8be8")), 9: (160, 120, lambda w, h: f.animal(w, h, "pig")),
    10: (160, 120, lambda w, h: f.animal(w, h, "horse")), 11: (160, 80, lambda w, h: f.car(w, h)),
    12: (120, 120, lambda w, h: f.pumpkin(w, h)), 15: (80, 150, lambda w, h: f.lamp(w, h, "#ff8a3d")),
    16: (100, 120, lambda w, h: f.teddy(w, h)), 17: (150, 90, lambda w, h: f.fish(w, h)),
    18: (130, 100, lambda w, h: f.chest(w, h)), 19: (130, 100, lambda w, h: f.shell(w, h)),
    20: (110, 150, lambda w, h: mannequin_stand(w, h)), 21: (150, 90, lambda w, h: f.fish(w, h, "#5ab4ff")),
    22: (120, 120, lambda w, h: maid_face(w, h)),
}


def maid_face(w, h):
    r = R()
    r.circle(w / 2, h / 2, w * 0.34, "#ffd9b8", stroke=INK, lw=3)
    r.poly("#7a4a1a", [(w * 0.16, h * 0.46), (w * 0.5, h * 0.1), (w * 0.84, h * 0.46), (w * 0.7, h * 0.3),
                       (w * 0.3, h * 0.3)], smooth=1, stroke=INK, lw=2)
    r.rect(w * 0.3, h * 0.12, w * 0.4, h * 0.1, "#ffffff", r=5, stroke=INK, lw=2)
    r.circle(w * 0.4, h * 0.52, 4, INK)
    r.circle(w * 0.6, h * 0.52, 4, INK)
    r.arc(INK, 3, w / 2, h * 0.6, w * 0.1, 20, 160)
    return r


def level_icon(level, clean, w=190, h=190):
    """A framed window onto the level: dirty (brown, stained, cobweb) or clean (bright, sparkling),
    with the level's number on a badge."""
    r = R()
    frame = "#43c45a" if clean else "#a0703a"
    r.rect(6, 10, w - 12, h - 12, "#00000040", r=28)
    r.rect(6, 6, w - 12, h - 12, frame, shade(frame, -0.25), r=28, stroke=INK, lw=4)
    r.rect(18, 18, w - 36, h - 36, "#fff8e8" if clean else "#d9c8a8", r=18)
    r.push().clip(18, 18, w - 36, h - 36)
    if level == 0:
        for k, c in enumerate("ABC"):
            r.rect(28 + k * 46, 60, 42, 42, "#ffd23f", r=8, stroke=INK, lw=3)
            r.text(49 + k * 46, 81, 28, INK, c)
        r.text(w / 2, 130, 22, "#3d8be8", "WORDS", stroke="#ffffff", lw=2)
    elif level in (23, 24):
        r.rect(18, 18, w - 36, h - 36, "#c8c8d0")
        r.rect(w / 2 - 34, 70, 68, 56, "#ffd23f", r=8, stroke=INK, lw=3)
        r.arc(INK, 8, w / 2, 70, 22, 180, 360)
        r.text(w / 2, 150, 22, "#555555", "SOON")
    else:
        pal = rooms.ROOMS.get(level, ("#8fd8ff", "#d8f4ff", "#6fcf4a", "#4aa03a", "", ""))
        r.rect(18, 18, w - 36, 100, pal[0], pal[1])
        r.rect(18, 118, w - 36, 60, pal[2], pal[3])
        tw, th, draw = ICON_THEMES[level]
        r.place(draw(tw, th), w / 2 - tw / 2, 150 - th)
        if clean:
            for x, y in ((40, 40), (150, 60), (60, 150)):
                r.star(x, y, 12, 5, 4, "#fff6a0", stroke="#ffffff", lw=1)
        else:
            r.rect(18, 18, w - 36, h - 36, "#6b4a2b50")
            r.blob(60, 150, 26, 14, level, "#5a3f22c0", rough=0.3)
            r.blob(140, 60, 20, 16, level + 3, "#5a3f22b0", rough=0.3)
            r.web(30, 30, 40, 1.5, "#ffffffc0", seed=level, spokes=6, rings=3)
    r.pop()
    if 0 < level < 23:
        r.circle(w - 40, h - 40, 26, "#ff5d8f", stroke="#ffffff", lw=4)
        r.text(w - 40, h - 40, 26, "#ffffff", str(level), stroke=INK, lw=1.5)
    return r


def map_tile(k):
    """One screen of the level map's landscape. Every tile has the same sky, ground and path height at
    its edges, so that the thirteen tiles (some mirrored) join; what stands on them changes."""
    rnd = random.Random(k)
    r = R()
    r.bg("#8fd8ff", "#e8f8ff")
    for x in (150, 520, 860):
        r.blob(x + rnd.uniform(-40, 40), rnd.uniform(60, 140), 90, 30, k * 10 + x, "#ffffffd0")
    g = "#7ad05a"
    r.ell(260 + k * 40, 370, 420, 130, shade(g, 0.12))
    r.ell(760 - k * 30, 380, 380, 120, shade(g, -0.04))
    r.rect(0, 360, 1024, 408, g, shade(g, -0.2))
    if k in (4, 8):  # a pond in the meadow
        r.ell(512, 420, 260, 50, "#5ac8f0", "#3aa8e0", stroke="#3a8ac0", lw=4)
        r.place(f.fish(60, 36, "#ffd23f"), 470, 405)
    r.curve("#f2e0b0", 60, (0, 600), (300, 480), (700, 720), (1024, 600))
    r.curve("#e0c890", 6, (0, 630), (300, 510), (700, 750), (1024, 630))
    for j in range(5):
        x = rnd.uniform(80, 940)
        y = rnd.choice([330, 360, 700])
        r.place(f.tree(110, 150, seed=k * 7 + j, fruit_colour=rnd.choice([None, "#e84a4a"])), x - 55, y - 150)
    for j in range(8):
        r.star(rnd.uniform(20, 1000), rnd.uniform(400, 760), 7, 3, 5, rnd.choice(["#ffffff", "#ffd23f", "#f25ca2"]))
    r.grain(300, k, alpha(shade(g, -0.3), 0.4), size=3)
    return r


def mermaid_house(w, h, front):
    """A house in a giant seashell; its crest of starfish and pearls is drawn again over the map's
    icons, so it sits at the top where no icon stands."""
    r = R()
    if not front:
        r.place(f.shell(w, h * 0.9, "#ffb3c8"), 0, h * 0.1)
        r.rect(w * 0.4, h * 0.6, w * 0.2, h * 0.3, "#5ab4ff", r=w * 0.1, stroke=INK, lw=3)
        r.circle(w * 0.3, h * 0.5, w * 0.06, "#5ab4ff", stroke=INK, lw=3)
        r.circle(w * 0.7, h * 0.5, w * 0.06, "#5ab4ff", stroke=INK, lw=3)
    else:
        for k, x in enumerate((0.25, 0.5, 0.75)):
            r.star(w * x, h * (0.12 if k == 1 else 0.2), w * 0.07, w * 0.03, 5, ["#ff8a3d", "#ffd23f", "#ff8a3d"][k],
                   stroke=INK, lw=2)
        r.dots(w / 2, h * 0.1, w * 0.3, h * 0.04, 9, 5, 5, "#ffffff")
    return r


def title(w, h, text, colour="#ff5d8f", size=None):
    r = R()
    r.text(w / 2, h / 2 + 4, size or h * 0.5, "#00000040", text, fit=w - 20)
    r.text(w / 2, h / 2, size or h * 0.5, colour, text, stroke="#ffffff", lw=6, fit=w - 20)
    return r


def guide_girl(w, h):
    r = R()
    r.ell(w / 2, h * 0.96, w * 0.3, h * 0.03, "#00000040")
    r.poly("#f25ca2", [(w * 0.3, h * 0.45), (w * 0.7, h * 0.45), (w * 0.82, h * 0.85), (w * 0.18, h * 0.85)],
           stroke=INK, lw=3)
    r.rect(w * 0.36, h * 0.84, w * 0.1, h * 0.12, "#ffd9b8", stroke=INK, lw=2)
    r.rect(w * 0.54, h * 0.84, w * 0.1, h * 0.12, "#ffd9b8", stroke=INK, lw=2)
    r.circle(w / 2, h * 0.3, w * 0.2, "#ffd9b8", stroke=INK, lw=3)
    r.poly("#7a4a1a", [(w * 0.28, h * 0.32), (w * 0.5, h * 0.08), (w * 0.72, h * 0.32), (w * 0.6, h * 0.2),
                       (w * 0.4, h * 0.2)], smooth=1, stroke=INK, lw=2)
    r.circle(w * 0.43, h * 0.3, 4, INK)
    r.circle(w * 0.57, h * 0.3, 4, INK)
    r.arc(INK, 3, w / 2, h * 0.34, w * 0.07, 20, 160)
    return r


def play_button(w, h):
    r = R()
    r.circle(w / 2, h / 2 + 6, w * 0.44, "#00000040")
    r.circle(w / 2, h / 2, w * 0.44, "#72d283", "#2f9e3a", stroke=INK, lw=5)
    r.ell(w / 2, h * 0.3, w * 0.26, h * 0.1, "#ffffff60")
    r.poly("#ffffff", [(w * 0.4, h * 0.3), (w * 0.72, h * 0.5), (w * 0.4, h * 0.7)], stroke=INK, lw=4)
    r.text(w / 2, h * 0.82, 22, "#ffffff", "PLAY", stroke=INK, lw=2)
    return r


def play_sparkles(w, h):
    r = R()
    import math
    for k in range(8):
        a = k * math.pi / 4
        r.star(w / 2 + math.cos(a) * w * 0.47, h / 2 + math.sin(a) * h * 0.47, 12, 5, 4, "#fff6a0", stroke="#ffffff", lw=1)
    return r


def arrow_button(w, h, right):
    r = R()
    r.rect(4, 8, w - 8, h - 12, "#00000040", r=24)
    r.rect(4, 4, w - 8, h - 12, "#ff9f1c", "#e0640a", r=24, stroke=INK, lw=4)
    pts = [(w * 0.3, h * 0.25), (w * 0.72, h * 0.47), (w * 0.3, h * 0.69)]
    if not right:
        pts = [(w - x, y) for x, y in pts]
    r.poly("#ffffff", pts, stroke=INK, lw=3)
    return r


def halloween_card(k, clean, w=560, h=420):
    r = R()
    r.rect(8, 14, w - 16, h - 20, "#00000060", r=40)
    r.rect(8, 8, w - 16, h - 20, "#6a2a8a", "#3a1a5a", r=40, stroke="#ff8a1c", lw=8)
    r.rect(40, 40, w - 80, h - 120, "#2a1a4a" if not clean else "#5a4a8a", r=24)
    r.push().clip(40, 40, w - 80, h - 120)
    r.place(f.window(150, 170, "#6a2a8a", night=True), w - 230, 60)
    r.place(f.pumpkin(120, 120, face=True), 80, 160)
    r.place(f.candle(60, 110), 230, 170)
    if clean:
        for x, y in ((120, 80), (300, 110), (420, 240)):
            r.star(x, y, 16, 6, 4, "#fff6a0", stroke="#ffffff", lw=1)
    else:
        r.web(60, 60, 70, 2, "#ffffffb0", seed=k)
        r.blob(330, 250, 50, 24, k, "#6b4a2bd0", rough=0.3)
        r.blob(180, 90, 36, 20, k + 2, "#6b4a2bc0", rough=0.3)
    r.pop()
    r.text(w / 2, h - 52, 40, "#ffffff", f"Level {11 + k}", stroke=INK, lw=3)
    return r


def entries():
    M, LS, H = "MainScreen", "LevelScreen", "HalloweenViews"
    # Home screen: a sunny street with the house to clean in the middle.
    street = R().bg("#8fd8ff", "#e8f8ff")
    for x, y in ((160, 90), (520, 60), (860, 120)):
        street.blob(x, y, 100, 34, x, "#ffffffd8")
    street.rect(0, 520, 1024, 248, "#7ad05a", "#4aa03a").rect(0, 610, 1024, 90, "#9a9aa8", "#7a7a88")
    street.stripes(0, 650, 1024, 12, 80, 6, "#ffffff", vertical=1)
    for x in (60, 900):
        street.place(f.tree(160, 240, seed=x), x - 80, 300)
    yield "MainBg.jpg", M, 1024, 768, street
    yield "MainScreenHouse.png", M, 560, 460, house(560, 460, dirty=True)
    yield "MainScreenDust.png", M, 300, 120, R().blob(150, 60, 140, 50, 3, "#8a7a60c0", bumps=14, rough=0.25).dots(150, 60, 140, 50, 14, 4, 5, "#6b5a40")
    yield "MainScreenDust2.png", M, 260, 110, R().blob(130, 55, 120, 44, 5, "#7a6a50b0", bumps=14, rough=0.25).dots(130, 55, 120, 44, 12, 6, 5, "#5a4a30")
    yield "MainTitle.png", M, 640, 170, title(640, 170, "Glimmer Home")
    yield "HomePlay.png", M, 220, 220, play_button(220, 220)
    yield "HomePlay2.png", M, 220, 220, play_sparkles(220, 220)
    # Level map.
    for k in range(1, 9):
        yield f"LevelBg{k}.jpg", LS, 1024, 768, map_tile(k)
    yield "LevelHouse.png", LS, 420, 380, house(420, 380, "#ffe0f0", "#3d8be8")
    yield "LevelMermaidHouse.png", LS, 360, 330, mermaid_house(360, 330, False)
    yield "LevelMermaidHouse2.png", LS, 360, 330, mermaid_house(360, 330, True)
    yield "LevelTitle1.png", LS, 460, 120, title(460, 120, "Glimmer Town", "#3d8be8")
    yield "LevelTitle2.png", LS, 420, 110, title(420, 110, "Sea House", "#3db5a8")
    yield "LevelHGirl.png", LS, 200, 300, guide_girl(200, 300)
    for i in [i for i in range(25) if i not in (13, 14)]:
        yield f"Level{i}_0.png", LS, 190, 190, level_icon(i, False)
        yield f"Level{i}_1.png", LS, 190, 190, level_icon(i, True)
    # Halloween sub-map.
    night = R().bg("#1a0f3a", "#4a2a6a")
    night.circle(850, 120, 70, "#fff6c0").dots(512, 200, 520, 200, 60, 9, 2.5, "#ffffffc0")
    night.rect(0, 620, 1024, 148, "#2a1a3a", "#1a0f2a")
    for x in (90, 930):
        night.place(f.pumpkin(120, 110), x - 60, 560)
    night.place(f.bat(140, 80), 200, 90).place(f.bat(100, 60), 640, 160)
    yield "HLevelBG.jpg", H, 1024, 768, night
    yield "HLevelBack.png", H, 100, 130, arrow_button(100, 130, False)
    yield "HLevelNext.png", H, 100, 130, arrow_button(100, 130, True)
    for k in range(1, 5):
        yield f"HLevel{k}_0.png", H, 560, 420, halloween_card(k, False)
        yield f"HLevel{k}_1.png", H, 560, 420, halloween_card(k, True)
