"""The picture puzzles: the frames and trays, and for each puzzle one whole picture from which its place
images and loose pieces are cut, so that a solved puzzle shows the whole picture again, every piece where
it belongs, with no gap and nothing twice.

The whole picture "%dPuzzelPicture.png" covers the design screen (1024 x 768, drawn at its centre), so it
shows each part where the popup shows it. Puzzles 1 to 3 cut a scene along the lines halfway between the
targets: every place image has the scene's size and is centred on the puzzle's position, and the loose
piece is its cut-out, shrunk to fit between its neighbours in the tray. Puzzles 4 to 8 stack parts, each
centred on its target; a piece is its part with the parts stacked above it taken out, so that it shows
only what is seen of it in the whole."""
import math

from art import INK, R, shade, alpha
import furniture as f
from shared_art import crab, house, starfish

P = "PuzzelView"
SCREEN = (1024, 768)

# Scene position and piece targets of the cut pictures (design coordinates, y up), and tray places.
CUT = {
    1: ((501, 445), [(543, 498), (335, 281), (462, 288), (507, 244), (646, 293)],
        [(738, 94), (250, 102), (535, 106), (371, 107), (612, 107)]),
    2: ((498, 430), [(273, 453), (368, 370), (397, 509), (527, 406), (640, 398), (754, 362)],
        [(774, 107), (230, 104), (351, 107), (475, 118), (597, 115), (689, 109)]),
    3: ((500, 413), [(684, 411), (678, 546), (539, 480), (419, 479), (277, 471)],
        [(752, 103), (470, 103), (616, 108), (330, 107), (222, 103)]),
}
# The stacked puzzles: each piece's target and tray scale (as the game places them).
STACKED = {
    4: [((502, 450), 0.25), ((432, 470), 0.8), ((577, 470), 0.8), ((513, 366), 0.5)],
    5: [((502.52, 615.82), 0.45), ((704.47, 450.84), 0.45), ((299.14, 449.42), 0.45), ((308.5, 355), 0.33),
        ((703, 357), 0.33), ((509, 401), 0.33)],
    6: [((570.79, 340.39), 0.56), ((478.81, 431.88), 0.56), ((457.01, 332.83), 0.56), ((554.19, 422.4), 0.56),
        ((501.57, 509.16), 0.56), ((542.34, 552.3), 0.56), ((448.47, 546.61), 0.56)],
    7: [((447.53, 347.59), 0.7), ((507.73, 428.18), 0.7), ((585.48, 334.31), 0.7), ((405.1, 300.2), 1.0),
        ((577.9, 506.87), 0.4), ((421.45, 512.09), 0.45), ((501.1, 608.8), 0.6)],
    8: [((517, 300), 0.32), ((514, 337), 0.4), ((514, 380), 0.4), ((512, 422), 0.4), ((514, 538), 0.4)],
}
TRAY_GAP = 8  # room left between two loose pieces side by side in a tray
TRAY_HEIGHT = 150  # the most a loose piece may stand in the tray


def cut_picture(n, w, h, pieces):
    """The whole picture of a cut puzzle: a scene with one thing of its own on every piece, so that each
    piece shows something a child can match (a sun, a tree, a fish ...)."""
    r = R()
    if n == 1:  # the countryside
        r.rect(0, 0, w, h, "#8fd8ff", "#d8f4ff").rect(0, h * 0.5, w, h * 0.5, "#6fcf4a", "#4aa03a")
        things = [lambda s: R().circle(s / 2, s / 2, s * 0.4, "#ffe04a", stroke=INK, lw=3),
                  lambda s: f.tree(s, s, seed=3, fruit_colour="#e84a4a"), lambda s: f.animal(s, s, "pig"),
                  lambda s: f.bush(s, s, flowers="#f25ca2", seed=4), lambda s: house(s, s)]
    elif n == 2:  # the sea under a rainbow
        r.rect(0, 0, w, h, "#b8e8ff", "#ffffff")
        for k, c in enumerate(["#e84a4a", "#ff9f1c", "#ffd23f", "#43c45a", "#3d8be8", "#b35ad1"]):
            r.arc(c, 18, w / 2, h * 1.1, w * 0.5 - k * 18, 180, 360)
        r.rect(0, h * 0.6, w, h * 0.4, "#3aa8e0", "#1a6fb0")
        things = [lambda s: f.fish(s, s * 0.6, "#ff8a3d"), lambda s: f.shell(s, s * 0.8),
                  lambda s: crab(s, s * 0.8), lambda s: starfish(s, s, "#ffd23f"),
                  lambda s: f.fish(s, s * 0.6, "#b35ad1"), lambda s: f.jellyfish(s, s)]
    else:  # the flower garden
        r.rect(0, 0, w, h, "#c8f0ff", "#ffffff").rect(0, h * 0.55, w, h * 0.45, "#7ad05a", "#4aa03a")
        def flower(colour):
            return lambda s: R().line("#2f8a30", 6, [(s / 2, s), (s / 2, s * 0.45)]).star(
                s / 2, s * 0.4, s * 0.34, s * 0.17, 6, colour, stroke=INK, lw=3).circle(s / 2, s * 0.4, s * 0.1, "#ffe04a")
        things = [flower("#e84a4a"), lambda s: R().circle(s / 2, s / 2, s * 0.38, "#ffe04a", stroke=INK, lw=3),
                  flower("#b35ad1"), flower("#f25ca2"), lambda s: f.vase(s, s, "#3d8be8", seed=9)]
    for k, (x, y, pw, ph) in enumerate(pieces):
        size = min(pw, ph) * 0.86
        r.place(things[k % len(things)](size), x + (pw - size) / 2, y + (ph - size) / 2)
    r.rect(2, 2, w - 4, h - 4, "#00000000", stroke=INK, lw=4)
    return r


def cut_layout(n):
    """Picture size, and each piece's box (x, y, w, h) in picture pixels (y down)."""
    (px, py), targets, trays = CUT[n]
    boxes = []
    for k, (tx, ty) in enumerate(targets):
        near = min(math.hypot(tx - ux, ty - uy) for j, (ux, uy) in enumerate(targets) if j != k)
        half = max(45, min(62, near * 0.5))
        boxes.append((tx - px, py - ty, half))
    w = 2 * max(abs(dx) + half for dx, dy, half in boxes)
    h = 2 * max(abs(dy) + half for dx, dy, half in boxes)
    w, h = int(math.ceil(w / 2) * 2), int(math.ceil(h / 2) * 2)
    pieces = [(w / 2 + dx - half, h / 2 + dy - half, 2 * half, 2 * half) for dx, dy, half in boxes]
    return w, h, pieces


def cut_polygon(poly, a, b):
    """The part of a convex polygon nearer to a than to b."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    dx, dy = b[0] - a[0], b[1] - a[1]
    side = lambda p: (p[0] - mx) * dx + (p[1] - my) * dy
    out = []
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        sp, sq = side(p), side(q)
        if sp <= 0:
            out.append(p)
        if (sp < 0) != (sq < 0) and sp != sq:
            t = sp / (sp - sq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def cells(w, h, sites):
    """Splits the w x h picture among the sites: each gets what is nearer to it than to any other."""
    result = []
    for k, s in enumerate(sites):
        poly = [(0, 0), (w, 0), (w, h), (0, h)]
        for j, o in enumerate(sites):
            if j != k:
                poly = cut_polygon(poly, s, o)
        result.append(poly)
    return result


def bounds(poly):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def check_tray(n, trays, sizes):
    """Loose pieces side by side in the tray must not touch: a finger on one would pick up both."""
    order = sorted(range(len(trays)), key=lambda k: trays[k][0])
    for a, b in zip(order, order[1:]):
        room = trays[b][0] - trays[a][0] - (sizes[a][0] + sizes[b][0]) / 2
        if room < TRAY_GAP:
            raise SystemExit(f"puzzle {n}: loose pieces {a + 1} and {b + 1} touch in the tray")
    for k, (w, h) in enumerate(sizes):
        if h > TRAY_HEIGHT:
            raise SystemExit(f"puzzle {n}: loose piece {k + 1} stands higher than the tray")


def loose_scale(n, boxes):
    """One shrink for all loose pieces of a puzzle, as large as the tray lets them be."""
    trays = CUT[n][2]
    order = sorted(range(len(trays)), key=lambda k: trays[k][0])
    s = 1.0
    for a, b in zip(order, order[1:]):
        wide = (boxes[a][2] - boxes[a][0] + boxes[b][2] - boxes[b][0]) / 2
        s = min(s, (trays[b][0] - trays[a][0] - TRAY_GAP - 6) / wide)
    for x0, y0, x1, y1 in boxes:
        s = min(s, (TRAY_HEIGHT - 6) / (y1 - y0))
    return s


def cut_entries(n):
    (px, py), targets, trays = CUT[n]
    w, h, pieces = cut_layout(n)
    picture = cut_picture(n, w, h, pieces)
    polys = cells(w, h, [(w / 2 + tx - px, h / 2 + py - ty) for tx, ty in targets])
    whole = R().push().move(px - w / 2, SCREEN[1] - py - h / 2).clip(0, 0, w, h).extend(picture).pop()
    yield f"{n}PuzzelPicture.png", P, SCREEN[0], SCREEN[1], whole
    boxes = [bounds(poly) for poly in polys]
    s = loose_scale(n, boxes)
    sizes = []
    for k, (poly, (x0, y0, x1, y1)) in enumerate(zip(polys, boxes), start=1):
        place = R().push().op("clip", [v for p in poly for v in p], sharp=1).extend(picture).pop()
        yield f"{n}Puzzel{k}.png", P, w, h, place
        lw, lh = math.ceil((x1 - x0) * s) + 4, math.ceil((y1 - y0) * s) + 4
        sizes.append((lw, lh))
        loose = R().push().move(2, 2).zoom(s).move(-x0, -y0).clip_poly(poly).extend(picture).pop()
        outline = [(2 + (x - x0) * s, 2 + (y - y0) * s) for x, y in poly]
        loose.op("poly", "#00000000", [v for p in outline for v in p], stroke="#ffffff", lw=2)
        yield f"{n}PuzzelPanel{k}.png", P, lw, lh, loose
    check_tray(n, trays, sizes)


def part(w, h, draw):
    return w, h, draw(w, h)


def pumpkin_parts():
    body = lambda w, h: f.pumpkin(w, h, face=False)
    def eye(w, h):
        return R().poly("#ffe04a", [(w * 0.1, h * 0.9), (w * 0.5, h * 0.1), (w * 0.9, h * 0.9)], stroke=INK, lw=3)
    def mouth(w, h):
        return R().poly("#ffe04a", [(4, 4), (w * 0.25, h * 0.3), (w * 0.5, 4), (w * 0.75, h * 0.3), (w - 4, 4),
                                    (w * 0.8, h - 4), (w * 0.2, h - 4)], stroke=INK, lw=3)
    return [part(360, 320, body), part(80, 80, eye), part(80, 80, eye), part(200, 90, mouth)]


def haunted_parts():
    def moon(w, h):
        return R().circle(w / 2, h / 2, w * 0.45, "#fff6c0", "#f2e08a", stroke=INK, lw=3).circle(w * 0.62, h * 0.4, w * 0.1, "#e8d070")
    def house(w, h):
        r = R()
        r.rect(w * 0.15, h * 0.4, w * 0.7, h * 0.58, "#5a4a6a", stroke=INK, lw=4)
        r.poly("#3a2a4a", [(w * 0.05, h * 0.44), (w * 0.5, h * 0.04), (w * 0.95, h * 0.44)], stroke=INK, lw=4)
        for x in (0.25, 0.6):
            r.rect(w * x, h * 0.52, w * 0.15, h * 0.14, "#ffe04a", stroke=INK, lw=2)
        r.rect(w * 0.43, h * 0.72, w * 0.14, h * 0.26, "#2a1a3a", stroke=INK, lw=2)
        return r
    ghost = lambda w, h: f.ghost(w, h)
    pump = lambda w, h: f.pumpkin(w, h)
    return [part(180, 180, moon), part(200, 220, ghost), part(200, 220, ghost), part(240, 220, pump),
            part(240, 220, pump), part(300, 300, house)]


def teddy_parts():
    c = "#c98a4a"
    def foot(w, h):
        return R().ell(w / 2, h / 2, w * 0.45, h * 0.42, c, stroke=INK, lw=3).ell(w / 2, h * 0.55, w * 0.25, h * 0.22, "#f2d0a0")
    def belly(left):
        def draw(w, h):
            r = R().rect(4, 4, w - 8, h - 8, c, shade(c, -0.15), r=30, stroke=INK, lw=3)
            r.ell(w if left else 0, h * 0.55, w * 0.6, h * 0.35, "#f2d0a0")
            return r
        return draw
    def head(w, h):
        r = R().ell(w / 2, h / 2, w * 0.45, h * 0.45, c, stroke=INK, lw=3)
        r.ell(w / 2, h * 0.62, w * 0.18, h * 0.14, "#f2d0a0")
        r.circle(w * 0.36, h * 0.42, 7, INK).circle(w * 0.64, h * 0.42, 7, INK).circle(w / 2, h * 0.58, 7, INK)
        return r
    ear = lambda w, h: R().circle(w / 2, h / 2, w * 0.44, c, stroke=INK, lw=3).circle(w / 2, h / 2, w * 0.22, "#f2d0a0")
    return [part(100, 80, foot), part(90, 150, belly(True)), part(100, 80, foot), part(90, 150, belly(False)),
            part(180, 160, head), part(70, 70, ear), part(70, 70, ear)]


def snowman_parts():
    snow = lambda w, h: R().ell(w / 2, h / 2, w * 0.46, h * 0.44, "#ffffff", "#dde8f0", stroke=INK, lw=3)
    def body(w, h):
        r = snow(w, h)
        for y in (0.3, 0.5, 0.7):
            r.circle(w / 2, h * y, 9, INK)
        return r
    def head(w, h):
        r = R().circle(w / 2, h * 0.6, w * 0.36, "#ffffff", stroke=INK, lw=3)
        r.rect(w * 0.25, h * 0.02, w * 0.5, h * 0.3, "#333333", stroke=INK, lw=2)
        r.rect(w * 0.12, h * 0.28, w * 0.76, h * 0.08, "#333333")
        r.circle(w * 0.4, h * 0.55, 6, INK).circle(w * 0.6, h * 0.55, 6, INK)
        r.poly("#ff8a1c", [(w / 2, h * 0.62), (w * 0.78, h * 0.68), (w / 2, h * 0.7)])
        return r
    def arm(right):
        def draw(w, h):
            a, b = ((8, h - 8), (w - 8, 8)) if right else ((w - 8, h - 8), (8, 8))
            r = R().line("#6b4a1a", 10, [a, b])
            r.line("#6b4a1a", 6, [((a[0] + b[0]) * 0.6, (a[1] + b[1]) * 0.4), ((a[0] + b[0]) * 0.6, 8)])
            return r
        return draw
    def present(w, h):
        r = R().rect(6, 20, w - 12, h - 26, "#e84a4a", stroke=INK, lw=3)
        r.rect(w / 2 - 6, 20, 12, h - 26, "#ffd23f").rect(6, h / 2, w - 12, 12, "#ffd23f")
        r.circle(w / 2 - 10, 16, 10, "#ffd23f", stroke=INK, lw=2).circle(w / 2 + 10, 16, 10, "#ffd23f", stroke=INK, lw=2)
        return r
    return [part(150, 110, snow), part(220, 200, body), part(150, 110, snow), part(90, 90, present),
            part(130, 110, arm(True)), part(130, 110, arm(False)), part(170, 180, head)]


def cake_parts():
    def layer(w, h, colour):
        r = R().rect(4, 4, w - 8, h - 8, colour, shade(colour, -0.2), r=14, stroke=INK, lw=3)
        r.stripes(4, 8, w - 8, 12, 24, 6, "#ffffffa0", vertical=1)
        return r
    def top(w, h):
        r = R()
        for k, x in enumerate((0.3, 0.5, 0.7)):
            r.rect(w * x - 7, h * 0.35, 14, h * 0.55, ["#f25ca2", "#3d8be8", "#43c45a"][k], stroke=INK, lw=2)
            r.poly("#ff9f1c", [(w * x, h * 0.12), (w * x + 8, h * 0.28), (w * x, h * 0.34), (w * x - 8, h * 0.28)])
        r.circle(w / 2, h * 0.9, 14, "#e84a4a", stroke=INK, lw=2)
        return r
    return [part(320, 80, lambda w, h: layer(w, h, "#c98a4a")), part(260, 60, lambda w, h: layer(w, h, "#ffb3d0")),
            part(220, 60, lambda w, h: layer(w, h, "#fff0a0")), part(180, 60, lambda w, h: layer(w, h, "#b8e8ff")),
            part(120, 160, top)]


PARTS = {4: pumpkin_parts, 5: haunted_parts, 6: teddy_parts, 7: snowman_parts, 8: cake_parts}
TRAYS = {4: [(531, 110), (275, 105), (410, 104), (701, 109)],
         5: [(440, 105), (665, 105), (240, 105), (335, 105), (780, 105), (550, 105)],
         6: [(420, 105), (635, 105), (220, 105), (315, 105), (760, 105), (510, 105), None],
         7: [(267.85, 125), (720.59, 125), (494.35, 125), None, None, None, None],
         8: [(312, 170), (540, 186.31), (732, 184.42), None, None]}


def stacked_entries(n):
    """The whole picture stacks the parts on their targets; piece k is part k with the parts above it
    taken out."""
    parts = PARTS[n]()
    # Part k's top-left corner in picture pixels (y down).
    corners = [(tx - w / 2, SCREEN[1] - ty - h / 2) for ((tx, ty), s), (w, h, r) in zip(STACKED[n], parts)]
    whole = R()
    for (x, y), (w, h, recipe) in zip(corners, parts):
        whole.place(R().clip(0, 0, w, h).extend(recipe), x, y)
    yield f"{n}PuzzelPicture.png", P, SCREEN[0], SCREEN[1], whole
    for k, ((x, y), (w, h, recipe)) in enumerate(zip(corners, parts), start=1):
        piece = R().push().extend(recipe).erase()
        for (ux, uy), (uw, uh, above) in zip(corners[k:], parts[k:]):
            piece.place(R().clip(0, 0, uw, uh).extend(above), ux - x, uy - y)
        yield f"{n}Puzzel{k}.png", P, w, h, piece.pop()
    # Waiting pieces take the tray place of any piece that snaps: each must fit wherever it may come.
    trays = TRAYS[n]
    free = [k for k, t in enumerate(trays) if t is None]
    for k, t in enumerate(trays):
        if t is None:
            continue
        for j in [k] + free:
            sizes = [(parts[i][0] * STACKED[n][i][1], parts[i][1] * STACKED[n][i][1]) for i in range(len(parts))]
            placed = [(i, trays[i]) for i in range(len(trays)) if trays[i] is not None and i != k] + [(j, t)]
            check_tray(n, [p for i, p in placed], [sizes[i] for i, p in placed])


def frame(w, h, colour):
    r = R()
    r.rect(8, 14, w - 16, h - 20, "#00000050", r=40)
    r.rect(8, 8, w - 16, h - 20, "#fff4d6", "#ffd98a", r=40, stroke=INK, lw=6)
    r.rect(34, 34, w - 68, h - 72, alpha(colour, 0.35), r=26, stroke=shade(colour, -0.2), lw=4)
    return r


def tray(w, h):
    r = R()
    r.rect(6, 12, w - 12, h - 18, "#00000040", r=30)
    r.rect(6, 6, w - 12, h - 18, "#a0642a", "#7a4a1a", r=30, stroke=INK, lw=5)
    r.rect(22, 20, w - 44, h - 46, "#c98a4a", r=20)
    return r


def entries():
    yield "PopUpPopup.png", P, 740, 600, frame(740, 600, "#8fd8ff")
    yield "PopUpPanel.png", P, 880, 180, tray(880, 180)
    yield "PopUpPopup8.png", P, 620, 600, frame(620, 600, "#ffb3d0")
    yield "PopUpPanel8.png", P, 720, 170, tray(720, 170)
    for n in (1, 2, 3):
        yield from cut_entries(n)
    for n in PARTS:
        yield from stacked_entries(n)
