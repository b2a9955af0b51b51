"""The rooms: every level's background (a wall, a floor and a palette of its own) and its scenery.

The floor meets the wall at design y 420 (picture row 348), where the dirt layouts put the line
between wall stains and floor dirt."""
import math
import random

from art import INK, R, shade, alpha
import furniture as f
import puzzles
from shared_art import mannequin_stand, toilet

HORIZON = 348


def room_background(wall, wall2, floor, floor2, pattern="stripes", floor_kind="planks", seed=1, extras=None):
    r = R()
    r.rect(0, 0, 1024, HORIZON, wall, wall2)
    if pattern == "stripes":
        r.stripes(0, 0, 1024, HORIZON, 48, 14, alpha(shade(wall, 0.25), 0.6), vertical=1)
    elif pattern == "dots":
        r.dots(512, HORIZON / 2, 560, HORIZON / 2, 160, seed, 6, alpha(shade(wall, 0.3), 0.7))
    elif pattern == "tiles":
        r.checker(0, 0, 1024, HORIZON, 64, alpha(shade(wall, 0.2), 0.7))
    elif pattern == "bricks":
        for row in range(0, HORIZON, 40):
            off = 0 if (row // 40) % 2 == 0 else 40
            r.stripes(0, row, 1024, 40, 40, 3, alpha(shade(wall, -0.2), 0.6))
            for x in range(-off, 1024, 80):
                r.line(alpha(shade(wall, -0.2), 0.6), 3, [(x, row), (x, row + 40)])
    elif pattern == "stars":
        for k in range(40):
            rnd = random.Random(seed + k)
            r.star(rnd.uniform(0, 1024), rnd.uniform(0, HORIZON - 20), 10, 4, 5, alpha(shade(wall, 0.35), 0.7))
    r.rect(0, 0, 1024, 18, shade(wall2, -0.15), stroke=INK, lw=2)
    r.rect(0, HORIZON * 0.62, 1024, 10, alpha(shade(wall2, -0.2), 0.8))
    r.rect(0, HORIZON - 24, 1024, 24, shade(wall2, -0.25), stroke=INK, lw=2)
    r.rect(0, HORIZON, 1024, 768 - HORIZON, floor, floor2)
    if floor_kind == "planks":
        r.stripes(0, HORIZON, 1024, 768 - HORIZON, 52, 3, alpha(shade(floor, -0.3), 0.6))
        for row in range(6):
            rnd = random.Random(seed * 10 + row)
            for _ in range(3):
                x = rnd.uniform(0, 1024)
                y = HORIZON + row * 52 + 26
                r.line(alpha(shade(floor, -0.3), 0.6), 3, [(x, y), (x, y + 52)])
    elif floor_kind == "tiles":
        r.checker(0, HORIZON, 1024, 768 - HORIZON, 70, alpha(shade(floor, -0.15), 0.8))
    elif floor_kind == "grass":
        r.grain(900, seed, alpha(shade(floor, -0.25), 0.6), size=3)
    elif floor_kind == "sand":
        r.grain(700, seed, alpha(shade(floor, -0.2), 0.6), size=2.5)
    elif floor_kind == "carpet":
        r.grain(500, seed, alpha(shade(floor, 0.2), 0.5), size=3)
    r.rect(0, HORIZON, 1024, 16, "#00000025")
    if extras:
        r.extend(extras)
    return r


def outdoor_background(sky, sky2, ground, ground2, seed=1, night=False):
    r = R()
    r.rect(0, 0, 1024, HORIZON + 40, sky, sky2)
    if night:
        r.circle(860, 90, 50, "#fff6c0")
        r.dots(512, 150, 520, 150, 60, seed, 2.5, "#ffffffc0")
    else:
        r.circle(880, 90, 56, "#ffe04a")
        for x, y in ((180, 90), (520, 60), (720, 150)):
            r.blob(x, y, 80, 30, seed + x, "#ffffffd0")
    r.ell(250, HORIZON + 60, 420, 120, shade(ground, 0.1))
    r.ell(820, HORIZON + 70, 380, 110, shade(ground, -0.05))
    r.rect(0, HORIZON, 1024, 768 - HORIZON, ground, ground2)
    # Specks belong to the grass; in the sky they would look like dirt no tool can clean.
    r.push()
    r.clip(0, HORIZON, 1024, 768 - HORIZON)
    r.grain(700, seed, alpha(shade(ground, -0.25), 0.5), size=3)
    r.pop()
    return r


def sea_background(seed=1):
    r = R()
    r.bg("#5ac8f0", "#1a5fa0")
    for k in range(6):
        r.line("#ffffff20", 30, [(k * 200 - 100, 0), (k * 200 + 60, 768)])
    r.rect(0, 600, 1024, 168, "#f2d9a0", "#d9b070")
    r.grain(500, seed, "#c09a5a90", size=3)
    r.dots(512, 300, 520, 280, 40, seed, 6, "#ffffff40")
    return r


# Palettes of the rooms: wall, wall shade, floor, floor shade, wallpaper, floor kind.
ROOMS = {
    1: ("#bfe8f0", "#8fd0e0", "#e8f0f8", "#c8d8e8", "tiles", "tiles"),
    2: ("#f7c8e0", "#e8a0c8", "#c98a4a", "#a0642a", "dots", "planks"),
    3: ("#ffe8a8", "#f2c870", "#b0703a", "#8a5020", "stripes", "planks"),
    4: ("#fff0c8", "#f2d890", "#f2f2f2", "#d0d0d8", "tiles", "tiles"),
    5: ("#c8e8c0", "#a0d098", "#c98a4a", "#a0642a", "stripes", "planks"),
    8: ("#d8c8f8", "#b8a0e8", "#8fb8e8", "#6a98d0", "stars", "carpet"),
    9: ("#e0b070", "#c08a48", "#d9b070", "#b08a4a", "bricks", "sand"),
    10: ("#e0b070", "#c08a48", "#d9b070", "#b08a4a", "bricks", "sand"),
    11: ("#c0c8d0", "#98a0a8", "#8a8a90", "#6a6a70", "bricks", "tiles"),
    12: ("#4a3a6a", "#2a1a4a", "#5a4a3a", "#3a2a1a", "stars", "planks"),
    13: ("#3a4a6a", "#1a2a4a", "#4a3a2a", "#2a1a10", "stars", "planks"),
    14: ("#5a3a5a", "#3a1a3a", "#4a4a3a", "#2a2a1a", "stars", "planks"),
    15: ("#ffd8b0", "#f2b080", "#c98a4a", "#a0642a", "dots", "planks"),
    16: ("#b0e0ff", "#80c0f0", "#f2e0c0", "#d8c098", "stripes", "carpet"),
    18: ("#a8e8e0", "#70c8c0", "#f2d9a0", "#d9b070", "dots", "sand"),
    19: ("#a8e8e0", "#70c8c0", "#f2d9a0", "#d9b070", "dots", "sand"),
    20: ("#f8d0f0", "#e0a8d8", "#f2d9a0", "#d9b070", "dots", "sand"),
    21: ("#a8d8f0", "#70b8e0", "#f2d9a0", "#d9b070", "dots", "sand"),
    22: ("#f0e0c0", "#d8c098", "#c98a4a", "#a0642a", "stripes", "planks"),
}


def background_folder(level):
    return "BgItems" if level <= 11 else "HalloweenViews" if level <= 14 else "Lvl15_22"


def background(level):
    if level in (6, 7):
        return outdoor_background("#8fd8ff", "#d8f4ff", "#6fcf4a", "#4aa03a", seed=level)
    if level == 17:
        return sea_background(17)
    wall, wall2, floor, floor2, pattern, kind = ROOMS[level]
    extras = R()
    if level in (1, 9, 10, 15, 16):
        extras.place(f.window(180, 190, shade(wall2, -0.3)), 420, 40)
    if level in (18, 19, 20, 21, 22):  # portholes of the sea-side house
        for x in (300, 700):
            extras.circle(x, 120, 56, "#5ac8f0", "#1a6fb0", stroke="#d9a520", lw=12)
            extras.place(f.fish(60, 36, "#ffd23f"), x - 40, 110)
    if level == 11:  # the garage door
        extras.rect(380, 40, 300, 290, "#c0c8d0", "#98a0a8", stroke=INK, lw=4)
        extras.stripes(380, 40, 300, 290, 36, 3, "#7a828a")
    if level in (12, 13, 14):
        # The Halloween rooms have a night window, cobwebs and pumpkins painted in; 13 and 14 have no
        # scenery sprites of their own.
        extras.place(f.window(200, 240, "#6a2a8a", night=True), 700 - (level - 12) * 240, 50)
        extras.web(40, 30, 110, 2, "#ffffffa0", seed=level)
        extras.web(990, 30, 90, 2, "#ffffffa0", seed=level + 1)
        if level != 12:
            extras.place(f.pumpkin(160, 160), 80 + (level - 13) * 600, 300)
            extras.place(f.candle(70, 140), 300 + (level - 13) * 300, 220)
            extras.place(f.bat(120, 70), 420, 80)
            extras.place(f.cabinet(260, 220, "#6a4a3a", doors=2), 650 - (level - 13) * 400, 140)
    return room_background(wall, wall2, floor, floor2, pattern, kind, seed=level, extras=extras)


def at(recipe, x, y):
    """Draws a recipe whose origin is its own top-left corner at (x, y) of another picture."""
    r = R()
    return r.place(recipe, x, y)


def level_items():
    """(name, folder, width, height, recipe) of every room's scenery, level by level."""
    B = "BgItems"
    items = [
        # Level 1, the bathroom.
        ("1desk.png", B, 180, 200, f.cabinet(180, 200, "#ffffff", doors=2, drawers=1)),
        ("1door.png", B, 220, 520, f.door(220, 520, "#8fb8e8")),
        ("1Mirrror.png", B, 150, 220, f.mirror(150, 220, "#3db5a8")),
        ("1Self.png", B, 300, 90, f.shelf(300, 90, "#ffffff", seed=1)),
        ("1Shadow.png", B, 300, 60, R().ell(150, 30, 146, 26, "#00000040")),
        ("1Tab.png", B, 300, 300, bathtub(300, 300)),
        ("1Toilate.png", B, 220, 300, toilet(220, 300)),
        ("1Towel.png", B, 120, 200, hanging_towel(120, 200)),
        ("1WashBase.png", B, 200, 260, wash_basin(200, 260)),
        ("1ZoomBg1.png", B, 1024, 768, zoom_backdrop()),
        ("1ZoomBg2.png", B, 620, 600, toilet_bowl_close(620, 600, "rim")),
        ("1ZoomBg3.png", B, 560, 560, toilet_bowl_close(560, 560, "bowl")),
        ("1ZoomBg4.png", B, 400, 420, toilet_bowl_close(400, 420, "water")),
    ]
    for k in (1, 2, 3):
        items.append((f"1flush{k}.png", B, 300, 300, flush_swirl(300, 300, k)))
    # Level 2, a girl's bedroom.
    items += [
        ("2BgItem1.png", B, 420, 260, f.bed(420, 260, "#f58fb8")),
        ("2BgItem2.png", B, 240, 340, f.cabinet(240, 340, "#ffffff", doors=2)),
        ("2BgItem3.png", B, 240, 260, f.window(240, 260, "#b35ad1")),
        ("2BgItem4.png", B, 120, 260, f.lamp(120, 260, "#f25ca2")),
        ("2BgItem5.png", B, 160, 140, f.toy_box(160, 140, "#43c45a")),
        ("2BgItem6.png", B, 360, 120, f.rug(360, 120, "#b35ad1")),
        ("2BgItem7.png", B, 110, 130, f.teddy(110, 130)),
    ]
    # Level 3, the living room: slot 8 is the picture (3BgItem8 whole, 3BgItem9 broken); 2..6 get tilted.
    items += [
        ("3BgItem1.png", B, 420, 220, f.sofa(420, 220, "#3db5a8")),
        ("3BgItem2.png", B, 120, 100, f.picture(120, 100, 1, "#e84a4a")),
        ("3BgItem3.png", B, 120, 60, f.book(120, 60, "#3d8be8", "BOOK")),
        ("3BgItem4.png", B, 300, 110, f.shelf(300, 110, f.WOOD, seed=3, things=False)),
        ("3BgItem5.png", B, 120, 60, f.book(120, 60, "#43c45a", "BOOK")),
        ("3BgItem6.png", B, 120, 60, f.book(120, 60, "#f2b233", "BOOK")),
        ("3BgItem7.png", B, 110, 110, f.clock(110, 110, "#b35ad1")),
        ("3BgItem8.png", B, 220, 170, puzzle_picture(220, 170, 3, "#d9a520")),
        ("3BgItem9.png", B, 220, 170, f.picture(220, 170, 0, broken=True)),
        ("3BgItem10.png", B, 140, 300, f.lamp(140, 300, "#ffd23f")),
        ("3BgItem11.png", B, 120, 200, f.plant(120, 200, seed=3)),
        ("3BgItem12.png", B, 240, 260, f.window(240, 260, "#f2b233")),
        ("3BgItem13.png", B, 260, 130, f.table(260, 130, f.WOOD)),
        ("3BgItem14.png", B, 120, 150, f.vase(120, 150, "#e84a4a", seed=3)),
        ("3BgItem15.png", B, 520, 160, f.rug(520, 160, "#e84a4a")),
    ]
    # Level 4, the kitchen.
    items += [
        ("4BgItem1.png", B, 200, 360, f.fridge(200, 360)),
        ("4BgItem2.png", B, 220, 220, f.stove(220, 220)),
        ("4BgItem3.png", B, 460, 200, f.cabinet(460, 200, "#f2b233", doors=4, drawers=2)),
        ("4BgItem4.png", B, 240, 220, f.window(240, 220, "#43c45a")),
        ("4BgItem5.png", B, 420, 110, f.shelf(420, 110, "#ffffff", things=False)),
        ("4BgItem6.png", B, 280, 150, f.table(280, 150, f.WOOD, "#e84a4a")),
        ("4BgItem7.png", B, 120, 120, f.clock(120, 120, "#e84a4a")),
        ("4Bowl.png", B, 200, 90, f.bowl(200, 90, False)),
        ("4Bowl1.png", B, 200, 110, f.bowl(200, 110, True)),
        ("4Panel.png", B, 150, 460, side_panel(150, 460, "#43c45a")),
    ]
    for k, colour in enumerate(["#c0c8d0", "#e84a4a", "#3d8be8", "#f2b233"], start=1):
        items.append((f"4Spoon{k}.png", B, 60, 150, f.spoon(60, 150, colour)))
    for k, (colour, text) in enumerate([("#e84a4a", "KETCHUP"), ("#f2d43c", "OIL"), ("#43c45a", "SOAP"),
                                         ("#3d8be8", "MILK"), ("#b35ad1", "JUICE"), ("#ff8a3d", "HONEY")], start=1):
        items.append((f"4Bottle{k}.png", B, 70, 120, f.bottle(70, 120, colour, text)))
    for k, kind in enumerate(["apple", "orange", "pear", "grapes"], start=1):
        items.append((f"4Fruit{k}.png", B, 80, 80, f.fruit(80, 80, kind)))
    # Level 5, the sitting room with two pictures to mend (5BgItem4 whole, 41 broken; 5 and 51).
    items += [
        ("5BgItem1.png", B, 130, 130, f.clock(130, 130, "#43c45a")),
        ("5BgItem2.png", B, 110, 200, f.plant(110, 200, seed=5)),
        ("5BgItem3.png", B, 460, 230, f.sofa(460, 230, "#f25ca2")),
        ("5BgItem4.png", B, 240, 180, puzzle_picture(240, 180, 1, "#d9a520")),
        ("5BgItem41.png", B, 240, 180, f.picture(240, 180, 2, broken=True)),
        ("5BgItem5.png", B, 200, 240, puzzle_picture(200, 240, 2, "#3db5a8")),
        ("5BgItem51.png", B, 200, 240, f.picture(200, 240, 3, "#3db5a8", broken=True)),
        ("5BgItem6.png", B, 130, 150, f.vase(130, 150, "#f2b233", seed=5)),
        ("5BgItem7.png", B, 240, 260, f.window(240, 260, "#3d8be8")),
        ("5BgItem8.png", B, 140, 300, f.lamp(140, 300, "#43c45a")),
        ("5BgItem9.png", B, 280, 130, f.table(280, 130, f.WOOD, "#3db5a8")),
    ]
    # Level 6, the garden with its fountain.
    items += [
        ("6BgItem1.png", B, 300, 360, f.tree(300, 360, seed=6, fruit_colour="#e84a4a")),
        ("6BgItem2.png", B, 1024, 120, f.fence(1024, 120)),
        ("6BgItem3.png", B, 280, 140, f.bush(280, 140, flowers="#f25ca2", seed=6)),
        ("6BgItem4.png", B, 260, 130, f.bench(260, 130)),
    ]
    for k in range(1, 7):
        items.append((f"6Fountain{k}.png", B, 260, 300, f.fountain(260, 300, k)))
    # Level 7, the vegetable garden: the plants perk up (7BgItem4 frames) under the shower pipe.
    items += [
        ("7BgItem1.png", B, 1024, 120, f.fence(1024, 120, "#e8d8b0")),
        ("7BgItem2.png", B, 300, 360, f.tree(300, 360, "#5fbf4a", seed=7, fruit_colour="#ff9f1c")),
        ("7BgItem3.png", B, 300, 150, f.bush(300, 150, "#3f9a3a", flowers="#ffd23f", seed=7)),
        ("7Pipe.png", B, 1300, 80, garden_pipe(1300, 80)),
    ]
    for k, name in enumerate(["7BgItem4.png", "7BgItem42.png", "7BgItem43.png", "7BgItem44.png"]):
        items.append((name, B, 400, 200, flower_bed(400, 200, k)))
    for k in range(5, 11):
        items.append((f"7PipeAni{k}.png", B, 300, 340, shower_water(300, 340, k)))
    # Level 8, the bedroom under the stars; level 9 the barn with a pig; 10 the horse; 11 the garage.
    items += [
        ("8BgItem1.png", B, 440, 260, f.bed(440, 260, "#3d8be8")),
        ("8BgItem2.png", B, 240, 260, f.window(240, 260, "#b35ad1", night=True)),
        ("9BgItem1.png", B, 300, 220, f.animal(300, 220, "pig")),
        ("9BgItem2.png", B, 300, 220, f.animal(300, 220, "pig", eyes_closed_only=True)),
        ("10Horse.png", B, 560, 440, f.animal(560, 440, "horse")),
        ("10HorseEb.png", B, 560, 440, f.animal(560, 440, "horse", eyes_closed_only=True)),
        ("11BgItem1.png", B, 640, 300, f.car(640, 300, "#e84a4a")),
        ("11BgItem2.png", B, 360, 150, f.shelf(360, 150, "#8a8a90", seed=11)),
    ]
    # Levels 12 to 14, the Halloween rooms: slots 4 and 5 of level 12 hold its two puzzles.
    H = "HalloweenViews"
    items += [
        ("12BgItem1.png", H, 220, 220, f.pumpkin(220, 220)),
        ("12BgItem2.png", H, 160, 220, f.ghost(160, 220)),
        ("12BgItem3.png", H, 80, 160, f.candle(80, 160)),
        ("12BgItem4.png", H, 220, 200, silhouette_picture(220, 200, f.pumpkin(120, 110, face=False), 120, 110, "#6a2a8a")),
        ("12BgItem5.png", H, 240, 200, f.picture(240, 200, 3, "#ff8a1c", broken=True)),
        ("12BgItem51.png", H, 240, 200, halloween_picture(240, 200)),
    ]
    # Level 15, the study; level 16, the nursery (slot 10 is puzzle 7: 16BgItem11, mended 16BgItem12).
    L = "Lvl15_22"
    items += [
        ("15BgItem1.png", L, 260, 360, f.cabinet(260, 360, f.WOOD, doors=2, drawers=1)),
        ("15BgItem2.png", L, 300, 140, f.table(300, 140, "#a0642a", "#3d8be8")),
        ("15BgItem3.png", L, 220, 170, silhouette_picture(220, 170, f.teddy(90, 110), 90, 110, "#a0642a")),
        ("15BgItem4.png", L, 140, 300, f.lamp(140, 300, "#ff8a3d")),
        ("15BgItem5.png", L, 120, 200, f.plant(120, 200, seed=15)),
        ("15BgItem6.png", L, 240, 260, f.window(240, 260, "#e84a4a")),
        ("16BgItem1.png", L, 420, 240, f.bed(420, 240, "#ffd23f")),
        ("16BgItem2.png", L, 200, 160, f.toy_box(200, 160, "#e84a4a")),
        ("16BgItem3.png", L, 240, 260, f.window(240, 260, "#43c45a")),
        ("16BgItem4.png", L, 130, 150, f.teddy(130, 150, "#f2b233")),
        ("16BgItem6.png", L, 100, 100, f.ball(100, 100)),
        ("16BgItem7.png", L, 300, 120, f.shelf(300, 120, "#ffffff", seed=16)),
        ("16BgItem8.png", L, 120, 260, f.lamp(120, 260, "#3d8be8")),
        ("16BgItem9.png", L, 400, 130, f.rug(400, 130, "#43c45a")),
        ("16BgItem10.png", L, 120, 120, f.clock(120, 120, "#f25ca2")),
        ("16BgItem11.png", L, 220, 220, f.picture(220, 220, 2, "#3d8be8", broken=True)),
        ("16BgItem12.png", L, 220, 220, snowman_picture(220, 220)),
        # Level 17, the aquarium: fish swim across, jellyfish and bubbles rise, a glass frame over all.
        ("17BgItem1.png", L, 1024, 768, aquarium_frame()),
        ("17BgItem2.png", L, 160, 100, f.fish(160, 100, "#ff8a3d")),
        ("17BgItem3.png", L, 130, 80, f.fish(130, 80, "#ffd23f")),
        ("17BgItem4.png", L, 120, 140, f.jellyfish(120, 140)),
        ("17BgItem5.png", L, 100, 140, f.bubbles(100, 140, 5)),
        ("17BgItem6.png", L, 90, 160, f.seaweed(90, 160, seed=6)),
        # Levels 18 to 22 share the mermaid's sea-side house.
        ("18BgItem1.png", L, 200, 200, f.coral(200, 200, "#ff6a8a", seed=1)),
        ("18BgItem2.png", L, 160, 120, f.shell(160, 120)),
        ("18BgItem3.png", L, 180, 240, f.seaweed(180, 240, seed=3)),
        ("18BgItem4.png", L, 200, 160, f.chest(200, 160)),
        ("18BgItem5.png", L, 160, 300, f.seaweed(160, 300, "#2f8a5a", seed=5)),
        ("18BgItem6.png", L, 220, 180, f.coral(220, 180, "#ff9f1c", seed=6)),
        ("18BgItem8.png", L, 1024, 240, sea_arch(1024, 240)),
        ("20BgItem1.png", L, 240, 320, mannequin_stand(240, 320)),
        ("20BgItem2.png", L, 240, 320, mannequin_stand(240, 320)),
        ("20BgItem3.png", L, 300, 120, f.rug(300, 120, "#f25ca2")),
        ("20shadow1.png", L, 80, 26, R().ell(40, 13, 38, 11, "#00000050")),
        ("20shadow2.png", L, 160, 40, R().ell(80, 20, 76, 16, "#00000050")),
        ("20Panel.png", L, 160, 720, side_panel(160, 720, "#3db5a8")),
        ("22BgItem2.png", L, 200, 240, f.plant(200, 240, "#3d8be8", seed=22)),
        ("22BgItem3.png", L, 260, 200, f.cabinet(260, 200, "#ffffff", doors=2)),
        ("22BgItem4.png", L, 160, 160, f.shell(160, 160, "#ffd0a0")),
        ("22BgItem5.png", L, 240, 300, f.seaweed(240, 300, seed=25)),
        ("22BgItem6.png", L, 200, 200, f.coral(200, 200, "#b35ad1", seed=26)),
    ]
    return items


def silhouette_picture(w, h, thing, tw, th, frame):
    """A frame that holds only the shadow of its picture: the puzzle it opens puts the picture together."""
    r = R().rect(3, 3, w - 6, h - 6, frame, shade(frame, -0.25), r=6, stroke=INK, lw=3)
    r.rect(16, 16, w - 32, h - 32, "#f4ecd8")
    r.push().move((w - tw) / 2, (h - th) / 2).extend(thing).pop()
    r.rect(16, 16, w - 32, h - 32, "#f4ecd8c8")
    r.text(w / 2, h / 2, min(w, h) * 0.3, "#8a7a60", "?")
    return r


def puzzle_picture(w, h, n, frame):
    """A framed picture that shows, small, what its puzzle puts together."""
    pw, ph, pieces = puzzles.cut_layout(n)
    m = max(10, min(w, h) * 0.1)
    k = min((w - 2 * m) / pw, (h - 2 * m) / ph)
    r = R().rect(3, 3, w - 6, h - 6, frame, shade(frame, -0.25), r=6, stroke=INK, lw=3)
    r.rect(m, m, w - 2 * m, h - 2 * m, "#fff8e8")
    r.push().move(w / 2 - pw * k / 2, h / 2 - ph * k / 2).zoom(k).extend(puzzles.cut_picture(n, pw, ph, pieces)).pop()
    return r


def side_panel(w, h, colour):
    r = R()
    r.rect(6, 6, w - 12, h - 12, alpha(colour, 0.9), shade(colour, -0.25), r=26, stroke=INK, lw=4)
    r.rect(16, 16, w - 32, h - 32, "#ffffff40", r=20)
    return r


def bathtub(w, h):
    r = R()
    r.rect(w * 0.7, h * 0.1, 14, h * 0.4, "#c0c8d0", stroke=INK, lw=2)
    r.rect(w * 0.62, h * 0.08, w * 0.14, 16, "#c0c8d0", r=6, stroke=INK, lw=2)
    r.dots(w * 0.62, h * 0.25, 20, 30, 6, 2, 4, "#5ab4ffc0")
    r.rect(6, h * 0.45, w - 12, h * 0.4, "#ffffff", "#d8e8f0", r=40, stroke=INK, lw=3)
    r.rect(0, h * 0.42, w, 22, "#ffffff", r=10, stroke=INK, lw=3)
    r.dots(w / 2, h * 0.42, w * 0.35, 14, 10, 3, 12, "#ffffffe0")
    r.rect(w * 0.12, h * 0.84, 22, h * 0.14, "#d9a520", r=6, stroke=INK, lw=2)
    r.rect(w * 0.88 - 22, h * 0.84, 22, h * 0.14, "#d9a520", r=6, stroke=INK, lw=2)
    return r


def hanging_towel(w, h):
    r = R()
    r.rect(4, 6, w - 8, 12, "#c0c8d0", r=6, stroke=INK, lw=2)
    r.rect(14, 14, w - 28, h - 24, "#ffd23f", "#f2b233", r=10, stroke=INK, lw=3)
    r.stripes(14, h - 60, w - 28, 40, 10, 4, "#ffffff")
    return r


def wash_basin(w, h):
    r = R()
    r.rect(w * 0.42, h * 0.38, w * 0.16, h * 0.58, "#ffffff", "#e0e8f0", stroke=INK, lw=3)
    r.ell(w / 2, h * 0.3, w * 0.46, h * 0.12, "#ffffff", stroke=INK, lw=3)
    r.ell(w / 2, h * 0.28, w * 0.34, h * 0.06, "#bfe8f0")
    r.rect(w * 0.45, h * 0.04, w * 0.1, h * 0.2, "#c0c8d0", r=4, stroke=INK, lw=2)
    r.rect(w * 0.45, h * 0.04, w * 0.26, h * 0.06, "#c0c8d0", r=4, stroke=INK, lw=2)
    return r


def zoom_backdrop():
    r = R().bg("#bfe8f0", "#8fd0e0")
    r.checker(0, 0, 1024, 768, 96, "#ffffff40")
    r.glow(512, 420, 520, "#ffffff80")
    return r


def toilet_bowl_close(w, h, part):
    r = R()
    if part == "rim":
        r.ell(w / 2, h / 2, w / 2 - 6, h / 2 - 6, "#ffffff", "#dde6ee", stroke=INK, lw=6)
    elif part == "bowl":
        r.ell(w / 2, h / 2, w / 2 - 6, h / 2 - 6, "#eef4f8", "#c8d8e4", stroke=INK, lw=4)
    else:
        r.ell(w / 2, h / 2, w / 2 - 4, h / 2 - 4, "#8fd0f0c0", "#5ab4e0c0", stroke="#3d8be8", lw=3)
        r.ell(w * 0.4, h * 0.38, w * 0.16, h * 0.07, "#ffffff80")
    return r


def flush_swirl(w, h, k):
    r = R()
    for j in range(4):
        rr = w * (0.12 + 0.09 * j)
        a0 = k * 40 + j * 70
        r.arc("#3d8be8c0", 10 - j, w / 2, h / 2, rr, a0, a0 + 220)
    r.circle(w / 2, h / 2, w * 0.08, "#1b5fa0c0")
    return r


def garden_pipe(w, h):
    """A long green hose with the shower head at its left end (the game flips it)."""
    r = R()
    r.rect(70, h / 2 - 14, w - 70, 28, "#43c45a", "#2f9e3a", stroke=INK, lw=3)
    r.stripes(70, h / 2 - 14, w - 70, 28, 60, 4, "#2f8a30", vertical=1)
    r.poly("#c0c8d0", [(70, h / 2 - 18), (70, h / 2 + 18), (8, h - 4), (8, 4)], stroke=INK, lw=3)
    r.dots(10, h / 2, 4, h * 0.4, 6, 2, 3, "#3a3a44")
    return r


def shower_water(w, h, k):
    r = R()
    rnd = random.Random(k)
    for j in range(14):
        x0 = w * 0.5 + rnd.uniform(-20, 20)
        x1 = rnd.uniform(0, w)
        y1 = h * rnd.uniform(0.7, 1.0)
        r.line("#8fd0ffb0", 4, [(x0, 0), (x1, y1)])
    r.dots(w / 2, h * 0.6, w * 0.45, h * 0.4, 20, k, 4, "#d8f0ffd0")
    return r


def flower_bed(w, h, k):
    """Vegetable and flower plants; frame k perks them up after the shower."""
    r = R()
    r.rect(6, h * 0.7, w - 12, h * 0.28, "#8a5a2a", r=10, stroke=INK, lw=3)
    grow = 0.55 + 0.15 * k
    for j in range(5):
        x = w * (0.12 + 0.19 * j)
        top = h * 0.72 - h * 0.55 * grow
        r.line("#3f9a3a", 5, [(x, h * 0.72), (x + (3 - k) * 4, top)])
        r.blob(x - 14, top + 24, 16, 8, j + 1, "#5fbf4a", stroke=INK, lw=1.5)
        r.star(x + (3 - k) * 4, top, 14 + k * 3, 7 + k, 6, ["#e84a4a", "#ffd23f", "#f25ca2", "#b35ad1", "#ff8a3d"][j],
               stroke=INK, lw=1.5)
    return r


def halloween_picture(w, h):
    r = f.picture(w, h, 3, "#ff8a1c")
    r.place(f.pumpkin(80, 80), w * 0.5 - 40, h * 0.35)
    return r


def snowman_picture(w, h):
    r = R()
    r.rect(3, 3, w - 6, h - 6, "#3d8be8", shade("#3d8be8", -0.25), r=6, stroke=INK, lw=3)
    r.rect(20, 20, w - 40, h - 40, "#bfe6ff")
    r.circle(w / 2, h * 0.68, w * 0.2, "#ffffff", stroke=INK, lw=2)
    r.circle(w / 2, h * 0.4, w * 0.14, "#ffffff", stroke=INK, lw=2)
    r.rect(w * 0.4, h * 0.2, w * 0.2, h * 0.08, "#333333")
    r.poly("#ff8a1c", [(w / 2, h * 0.4), (w * 0.62, h * 0.43), (w / 2, h * 0.44)])
    return r


def aquarium_frame():
    r = R()
    r.rect(0, 0, 1024, 40, "#3a3a44", stroke=INK, lw=3)
    r.rect(0, 728, 1024, 40, "#3a3a44", stroke=INK, lw=3)
    r.rect(0, 0, 30, 768, "#3a3a44")
    r.rect(994, 0, 30, 768, "#3a3a44")
    r.line("#ffffff50", 30, [(120, 60), (40, 700)])
    r.line("#ffffff30", 14, [(180, 60), (100, 700)])
    return r


def sea_arch(w, h):
    r = R()
    r.rect(0, 0, w, h * 0.4, "#3db5a8", shade("#3db5a8", -0.2))
    for k in range(9):
        x = k * w / 8
        r.ell(x, h * 0.4, w / 14, h * 0.22, "#3db5a8", stroke=INK, lw=3)
    r.dots(w / 2, h * 0.2, w / 2, h * 0.15, 30, 8, 8, "#ffffff60")
    for k in range(6):
        r.place(f.shell(60, 45, ["#ffb3c8", "#ffd0a0", "#ffffff"][k % 3]), 60 + k * 170, h * 0.45)
    return r


def entries():
    for level in range(1, 23):
        yield f"{level}Bg.jpg", background_folder(level), 1024, 768, background(level)
    yield from level_items()
