"""The cleaning tools (the panel's five, the rooms' own, the rescue kit) and the dustbins.

A tool's picture puts its working end where the game's tip marker sits: the marker offsets are fixed
in the game code, so sizes and the drawn heads here are chosen to match them."""
from art import INK, R, shade, alpha

WOOD = "#c98a4a"


def handle(r, a, b, width=12, colour=WOOD):
    r.line(INK, width + 5, [a, b])
    r.line(colour, width, [a, b])
    r.line(shade(colour, 0.35), width * 0.3, [(a[0] - 2, a[1]), (b[0] - 2, b[1])])


def web_brush(dirty):
    """A long-handled round duster: grip low (anchor 0.4, 0.15), fluffy head at the top."""
    r = R()
    if not dirty:
        handle(r, (48, 212), (53, 76), 11)
        r.rect(38, 62, 30, 22, "#e84a4a", r=5, stroke=INK, lw=3)
        r.blob(53, 38, 46, 34, 3, "#ffcf4a", "#f29a2e", bumps=16, rough=0.18, stroke=INK, lw=3)
        r.blob(46, 30, 22, 14, 4, "#ffe88a")
        for x in (24, 40, 56, 72, 86):
            r.line(shade("#f29a2e", -0.2), 2, [(x, 50), (x + 4, 62)])
    else:
        r.web(53, 36, 40, 1.6, "#ffffffd0", spokes=8, rings=3, seed=5)
        r.dots(53, 38, 38, 26, 7, 6, 3, "#6a6a6a")
    return r


def floor_mop(frame, dirty):
    """A string mop, handle up to the right (anchor 0.87, 0.85), the head at the lower left."""
    r = R()
    sway = 6 if frame else -6
    if not dirty:
        handle(r, (176, 16), (78, 160), 11, "#4f8fe8")
        r.rect(44, 150, 64, 22, "#4f8fe8", r=6, stroke=INK, lw=3)
    colour = "#8a8070" if dirty else "#f4f1e6"
    for k in range(9):
        x = 40 + k * 8
        end = (x - 14 + sway + (k % 3) * 3, 214)
        if not dirty:
            r.line(INK, 9, [(x, 168), end])
            r.line(colour, 6, [(x, 168), end])
        else:
            r.line(alpha("#6b5a40", 0.8), 5, [(x, 186), end])
    if dirty:
        r.blob(64, 200, 36, 12, 7 + frame, alpha("#5a4632", 0.7), rough=0.3)
    return r


def spray(pressed):
    """A trigger spray bottle; the nozzle points left at the top (tip marker and particles there)."""
    r = R()
    r.rect(34, 96, 84, 138, "#5ab4ff", "#2a7fd0", r=18, stroke=INK, lw=3)
    r.rect(44, 140, 64, 56, "#ffffff", r=8, stroke=INK, lw=2)
    r.text(76, 160, 15, "#2a7fd0", "SPRAY", fit=56)
    r.splash(76, 182, 12, 3, "#5ab4ffc0")
    r.rect(56, 70, 40, 30, "#f2f2f2", r=4, stroke=INK, lw=3)
    r.poly("#ff6a3d", [(24, 8), (104, 8), (110, 40), (96, 72), (52, 72), (40, 34), (8, 30), (8, 14)], stroke=INK, lw=3)
    trigger_x = 34 if pressed else 26
    r.poly("#ff6a3d", [(54, 44), (trigger_x, 82), (trigger_x + 10, 90), (66, 56)], stroke=INK, lw=3)
    r.rect(0, 14, 12, 14, "#333333", r=3)
    if pressed:
        for k in range(4):
            r.circle(6 - k * 2, 21 + (k - 1.5) * 6, 3, "#8fd0ff")
    return r


def towel(dirty):
    """A folded towel held at the bottom middle (anchor 0.5, 0)."""
    r = R()
    if not dirty:
        r.rect(10, 20, 120, 122, "#ff8fb8", "#e85a8f", r=16, stroke=INK, lw=3)
        r.rect(10, 20, 120, 34, "#ffb3d0", r=14, stroke=INK, lw=3)
        r.stripes(10, 100, 120, 30, 10, 4, "#ffffff")
        r.line(shade("#e85a8f", -0.2), 2, [(20, 70), (120, 70)])
    else:
        r.blob(50, 80, 30, 20, 3, alpha("#6b4a2b", 0.75), rough=0.35)
        r.blob(92, 110, 24, 16, 4, alpha("#5a4632", 0.7), rough=0.35)
        r.dots(70, 95, 50, 40, 8, 5, 3, alpha("#4a3a2a", 0.8))
    return r


def broom(frame):
    """A broom with the handle up to the left (anchor 0.12, 0.82) and bristles at the lower right."""
    r = R()
    handle(r, (16, 18), (160, 118), 11)
    r.push().move(174, 126).turn(-38 + (5 if frame else -5))
    r.rect(-30, -12, 60, 20, "#e84a4a", r=6, stroke=INK, lw=3)
    r.poly("#f2c14e", [(-28, 6), (28, 6), (40, 52), (-40, 52)], "#d9952e", stroke=INK, lw=3)
    for k in range(-3, 4):
        r.line(shade("#d9952e", -0.3), 2, [(k * 8, 12), (k * 11, 48)])
    r.pop()
    return r


def toilet_brush(w, h, head, grip, colour="#3db5a8"):
    r = R()
    handle(r, grip, head, 10, colour)
    r.circle(head[0], head[1], 30, "#ffffff", "#d9d9d9", stroke=INK, lw=3)
    for k in range(10):
        import math
        a = k * math.pi / 5
        r.line(shade(colour, -0.2), 3, [(head[0] + 18 * math.cos(a), head[1] + 18 * math.sin(a)),
                                        (head[0] + 30 * math.cos(a), head[1] + 30 * math.sin(a))])
    return r


def soap_bottle(w, h):
    """A squeezy soap bottle tilted right, its nozzle at the upper right where the foam comes out."""
    r = R()
    r.push().move(70, 120).turn(35)
    r.rect(-36, -50, 72, 110, "#a3e06a", "#5fae2e", r=18, stroke=INK, lw=3)
    r.rect(-26, -10, 52, 40, "#ffffff", r=6)
    r.text(0, 10, 14, "#5fae2e", "SOAP", fit=44)
    r.rect(-12, -72, 24, 24, "#ffffff", r=4, stroke=INK, lw=3)
    r.poly("#ffffff", [(-6, -72), (6, -72), (4, -96), (-4, -96)], stroke=INK, lw=2)
    r.pop()
    for x, y, s in ((124, 40, 12), (140, 28, 9), (112, 24, 8), (150, 48, 7)):
        r.circle(x, y, s, "#ffffffd0", stroke="#9cc6f0", lw=1.5)
    return r


def paint_roller():
    """A paint roller; the game flips it, so the roller drawn here at the right ends up on the left."""
    r = R()
    handle(r, (10, 58), (62, 70), 12, "#e84a4a")
    r.line(INK, 6, [(62, 70), (80, 70), (80, 20), (96, 20)])
    r.line("#c0c0c0", 3, [(62, 70), (80, 70), (80, 20), (96, 20)])
    r.rect(90, 8, 64, 124, "#fff08a", "#f2c14e", r=14, stroke=INK, lw=3)
    r.stripes(90, 8, 64, 124, 12, 2, "#e0b040")
    r.blob(122, 120, 30, 10, 3, "#ffffff90")
    return r


def jar():
    """A glass jar held at its lid, mouth to the left, to catch bugs."""
    r = R()
    r.push().move(118, 70).turn(-12)
    r.rect(-100, -52, 190, 110, "#d6f0ff80", stroke=INK, lw=4, r=26)
    r.rect(80, -40, 26, 86, "#e84a4a", r=6, stroke=INK, lw=3)
    r.ell(-100, 3, 12, 52, "#ffffff40", stroke=INK, lw=3)
    r.pop()
    return r


def jar_front():
    r = R()
    r.rect(12, 14, 176, 92, "#ffffff18", r=24)
    r.rect(30, 24, 90, 14, "#ffffff90", r=7)
    r.rect(30, 44, 40, 8, "#ffffff70", r=4)
    return r


def string_mop(dirty):
    """The room's own mop, held at the top right (anchor 0.95, 0.95), head at the lower left."""
    r = R()
    handle(r, (170, 8), (70, 70), 10, "#43c45a")
    r.rect(36, 62, 60, 18, "#43c45a", r=5, stroke=INK, lw=3)
    colour = "#7a6a50" if dirty else "#f4f1e6"
    for k in range(8):
        x = 36 + k * 8
        r.line(INK, 9, [(x, 78), (x - 10 + (k % 3) * 4, 124)])
        r.line(colour, 6, [(x, 78), (x - 10 + (k % 3) * 4, 124)])
    if dirty:
        r.blob(52, 108, 30, 12, 3, alpha("#4a3a2a", 0.8), rough=0.3)
    return r


def blower():
    """A leaf blower: motor at the right with its handle, a long tube blowing out at the left."""
    r = R()
    r.line(INK, 30, [(12, 32), (190, 80)])
    r.line("#ff9f1c", 24, [(12, 32), (190, 80)])
    r.rect(2, 18, 20, 28, "#333333", r=5)
    r.rect(170, 56, 120, 80, "#ff7a1c", "#d9530a", r=20, stroke=INK, lw=3)
    r.circle(230, 96, 24, "#555555", stroke=INK, lw=3)
    r.circle(230, 96, 12, "#999999")
    r.line(INK, 14, [(196, 52), (226, 24), (266, 24), (286, 56)])
    r.line("#333333", 9, [(196, 52), (226, 24), (266, 24), (286, 56)])
    r.label(230, 148, "BLOWER", 13)
    return r


def scrub_brush(colour):
    """A hand scrub brush, held at the bottom; the bristles work just above the grip."""
    r = R()
    r.rect(14, 76, 102, 26, "#f4f1e6", stroke=INK, lw=2)
    for k in range(12):
        r.line("#f4f1e6", 4, [(20 + k * 8, 70), (20 + k * 8, 108)])
    r.rect(8, 36, 114, 42, colour, shade(colour, -0.3), r=16, stroke=INK, lw=3)
    r.rect(40, 8, 50, 34, shade(colour, -0.15), r=14, stroke=INK, lw=3)
    r.rect(48, 102, 34, 38, WOOD, r=8, stroke=INK, lw=3)
    return r


def sponge():
    r = R()
    r.rect(14, 28, 102, 70, "#ffe04a", "#f2b233", r=14, stroke=INK, lw=3)
    r.dots(65, 64, 44, 28, 14, 4, 3.5, "#d9952e")
    for x, y, s in ((30, 24, 12), (54, 14, 9), (84, 20, 11), (104, 30, 8)):
        r.circle(x, y, s, "#ffffffd0", stroke="#9cc6f0", lw=1.5)
    return r


def bin_back(open_lid=False, big=False):
    """The dustbin's back: the dark opening and, above it, the round badge where the count shows."""
    r = R()
    w = 160
    if big:
        r.rect(18, 70, 114, 170, "#2f9e5a", r=14)
        r.ell(75, 74, 62, 20, "#1b3a24", stroke=INK, lw=3)
        if open_lid:
            r.push().move(75, 40).turn(-12)
            r.ell(0, 0, 64, 16, "#43c45a", stroke=INK, lw=3)
            r.rect(-12, -26, 24, 14, "#2f9e5a", r=5, stroke=INK, lw=2)
            r.pop()
        else:
            r.ell(75, 66, 66, 18, "#43c45a", stroke=INK, lw=3)
            r.rect(63, 42, 24, 16, "#2f9e5a", r=5, stroke=INK, lw=2)
        return r
    # The badge behind the count (white digits) sits above the front rim.
    r.circle(75, 56, 28, "#1b2f4a", stroke="#ffffff", lw=4)
    r.rect(20, 80, 120, 190, "#3d8be8", r=14)
    r.ell(80, 90, 66, 22, "#1b2f4a", stroke=INK, lw=3)
    return r


def bin_front(big=False):
    """The dustbin's front, drawn over anything that falls in."""
    r = R()
    if big:
        r.poly("#43c45a", [(8, 74), (142, 74), (128, 246), (22, 246)], "#2f9e5a", stroke=INK, lw=4)
        r.ell(75, 74, 67, 14, "#1b3a24", stroke=INK, lw=4)
        r.rect(36, 120, 60, 56, "#1b3a24", r=10, stroke="#ffffff", lw=3)
        r.text(75, 204, 15, "#ffffff", "TRASH", fit=80)
        for x in (40, 75, 110):
            r.line(shade("#2f9e5a", -0.25), 4, [(x, 90), (x, 100)])
        return r
    r.poly("#4fa3ff", [(12, 90), (148, 90), (132, 276), (28, 276)], "#2a6fc0", stroke=INK, lw=4)
    r.ell(80, 90, 70, 14, "#1b2f4a00", stroke=INK, lw=5)
    r.rect(6, 82, 148, 16, "#2a6fc0", r=8, stroke=INK, lw=3)
    for x in (46, 80, 114):
        r.line(shade("#2a6fc0", -0.2), 6, [(x, 120), (x - (x - 80) * 0.1, 250)])
    r.star(80, 190, 26, 11, 3, "#ffffff", rot=-90)
    r.text(80, 236, 16, "#ffffff", "TRASH", fit=90)
    return r


def scissors(part):
    """Round-ended children's scissors; the upper blade is a part of its own that snips."""
    r = R()
    if part in ("icon", "body"):
        r.circle(30, 76, 18, "#ff6a3d00", stroke="#ff6a3d", lw=9)
        r.poly("#d9d9d9", [(42, 66), (96, 22), (102, 28), (50, 76)], stroke=INK, lw=3)
    if part in ("icon", "blade"):
        r.circle(30, 32, 18, "#3d8be800", stroke="#3d8be8", lw=9)
        r.poly("#eeeeee", [(42, 40), (98, 74), (94, 82), (48, 52)], stroke=INK, lw=3)
    if part == "icon":
        r.circle(54, 54, 5, INK)
    return r


def tweezers(part):
    r = R()
    if part in ("icon", "body"):
        r.poly("#c0c8d0", [(10, 14), (20, 8), (100, 40), (96, 48)], stroke=INK, lw=3)
    if part in ("icon", "arm"):
        r.poly("#a0a8b0", [(10, 14), (20, 20), (100, 60), (96, 52)] if part == "icon" else
               [(4, 96), (10, 88), (96, 10), (100, 18)], stroke=INK, lw=3)
    return r


def key(w, h):
    r = R()
    r.circle(26, h / 2, 20, "#ffd23f", "#d9a520", stroke=INK, lw=3)
    r.circle(26, h / 2, 8, "#ffffff")
    r.rect(42, h / 2 - 6, w - 52, 12, "#ffd23f", stroke=INK, lw=3)
    r.rect(w - 24, h / 2, 8, 14, "#ffd23f", stroke=INK, lw=2)
    r.rect(w - 42, h / 2, 8, 10, "#ffd23f", stroke=INK, lw=2)
    return r


def fish_food(icon):
    r = R()
    r.rect(22, 24, 60, 74, "#ff8a3d", "#e85a1c", r=10, stroke=INK, lw=3)
    r.rect(28, 14, 48, 16, "#ffffff", r=4, stroke=INK, lw=2)
    r.ell(52, 60, 18, 10, "#5ab4ff", stroke=INK, lw=2)
    r.poly("#5ab4ff", [(66, 60), (76, 52), (76, 68)], stroke=INK, lw=2)
    r.label(52, 88, "FOOD", 11)
    if not icon:
        r.dots(50, 8, 20, 6, 6, 3, 3, "#c8702a")
    return r


def plate():
    r = R()
    r.ell(220, 120, 212, 90, "#ffffff", "#dfe8f0", stroke=INK, lw=6)
    r.ell(220, 112, 150, 56, "#f4f8fb", stroke="#c9d6e0", lw=4)
    return r


def entries():
    yield "WebBrush.png", "Tools", 120, 220, web_brush(False)
    yield "WebBrush1.png", "Tools", 120, 220, web_brush(True)
    yield "FloorMop.png", "Tools", 200, 220, floor_mop(0, False)
    yield "FloorMop1.png", "Tools", 200, 220, floor_mop(1, False)
    yield "FloorMop2.png", "Tools", 200, 220, floor_mop(0, True)
    yield "FloorMop3.png", "Tools", 200, 220, floor_mop(1, True)
    yield "PanelTool3.png", "Tools", 130, 240, spray(False)
    yield "PanelTool31.png", "Tools", 130, 240, spray(True)
    yield "PanelTool4.png", "Tools", 140, 150, towel(False)
    yield "PanelTool41.png", "Tools", 140, 150, towel(True)
    yield "Broom.png", "Tools", 240, 200, broom(0)
    yield "Broom1.png", "Tools", 240, 200, broom(1)
    yield "1ZoomTool1.png", "Tools", 90, 150, toilet_brush(90, 150, (45, 90), (45, 10))
    yield "1ZoomTool2.png", "Tools", 200, 170, toilet_brush(200, 170, (48, 140), (196, 14), "#f25ca2")
    yield "1ZoomTool4.png", "Tools", 180, 190, soap_bottle(180, 190)
    yield "7PaintTool.png", "Tools", 180, 140, paint_roller()
    yield "4PaintTool.png", "Tools", 180, 140, paint_roller()
    yield "7JarTool.png", "Tools", 240, 160, jar()
    yield "7JarToo1.png", "Tools", 200, 120, jar_front()
    yield "10Supdi.png", "Tools", 180, 130, string_mop(False)
    yield "10Supdi1.png", "Tools", 180, 130, string_mop(True)
    yield "11Blower.png", "Tools", 310, 160, blower()
    yield "10Brush.png", "Tools", 130, 140, scrub_brush("#3d8be8")
    yield "11CarBrush.png", "Tools", 130, 140, scrub_brush("#e84a4a")
    yield "11CarSoap.png", "Tools", 130, 110, sponge()
    yield "dustbeen.png", "DustBinDirts", 160, 280, bin_back()
    yield "dustbeenUp.png", "DustBinDirts", 160, 280, bin_front()
    yield "dustbeen1.png", "DustBinDirts", 150, 250, bin_back(big=True)
    yield "dustbeenUp1.png", "DustBinDirts", 150, 250, bin_back(open_lid=True, big=True)
    yield "dustbeenUp11.png", "DustBinDirts", 150, 250, bin_front(big=True)
    # The rescue kit: panel icons about 100 pixels, the dragged copies a little bigger.
    yield "22Tool1.png", "Lvl15_22", 110, 110, scissors("icon")
    yield "22Tool11.png", "Lvl15_22", 110, 110, scissors("body")
    yield "22Tool12.png", "Lvl15_22", 110, 110, scissors("blade")
    yield "22Tool2.png", "Lvl15_22", 110, 70, tweezers("icon")
    yield "22Tool21.png", "Lvl15_22", 110, 60, tweezers("body")
    yield "22Tool22.png", "Lvl15_22", 110, 110, tweezers("arm")
    yield "22Tool4.png", "Lvl15_22", 110, 60, key(110, 60)
    yield "22Tool41.png", "Lvl15_22", 110, 60, key(110, 60)
    yield "22Tool3.png", "Lvl15_22", 130, 110, sponge()
    yield "22Tool31.png", "Lvl15_22", 130, 110, sponge()
    yield "21Tool161.png", "Lvl15_22", 104, 104, fish_food(True)
    yield "21Tool162.png", "Lvl15_22", 104, 104, fish_food(False)
    yield "22ToolPlate.png", "Lvl15_22", 440, 220, plate()
