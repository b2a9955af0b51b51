"""The word game: letter tiles, the answer boxes, the boards, coins and buttons."""
import os
import re

from art import INK, R, shade, alpha
from common_ui import round_button, icon_home, icon_bulb, pill

HERE = os.path.dirname(os.path.abspath(__file__))
WORDS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "words", "Words.plist")
TILE = 120  # boxes stand 140 apart, and 4-letter rows (scale 0.8) about 105 apart
TILE_COLOURS = ["#ff7a45", "#3d8be8", "#43c45a", "#b35ad1", "#f2b233", "#f25ca2", "#2bb5a8"]


def letters():
    with open(WORDS) as fh:
        text = fh.read()
    return sorted({c for w in re.findall(r"<string>([^<]*)</string>", text) for c in w})


def letter_tile(c):
    colour = TILE_COLOURS[ord(c) % len(TILE_COLOURS)]
    r = R()
    r.rect(6, 10, TILE - 12, TILE - 12, "#00000040", r=22)
    r.rect(6, 6, TILE - 12, TILE - 12, shade(colour, 0.2), shade(colour, -0.2), r=22, stroke=INK, lw=4)
    r.rect(16, 12, TILE - 32, 22, "#ffffff50", r=10)
    r.text(TILE / 2, TILE / 2 + 2, 72, "#ffffff", c, stroke=INK, lw=3)
    return r


def coin(size):
    r = R()
    r.circle(size / 2, size / 2, size / 2 - 2, "#ffd23f", "#e0a020", stroke=INK, lw=max(2, size / 20))
    r.circle(size / 2, size / 2, size * 0.32, "#ffe88a", stroke="#d9a520", lw=2)
    r.star(size / 2, size / 2, size * 0.22, size * 0.1, 5, "#e0a020")
    return r


def entries():
    W = "WordGame"
    for c in letters():
        yield f"{c}.png", W, TILE, TILE, letter_tile(c)
    empty = R().rect(6, 6, TILE - 12, TILE - 12, "#ffffff", "#e8eef4", r=22, stroke="#8a9aa8", lw=4)
    yield "EMPTY.png", W, TILE, TILE, empty
    board = R().bg("#7ad0ff", "#c8f0ff").rect(0, 560, 1024, 208, "#7ad05a", "#4aa03a")
    for x, y in ((140, 110), (560, 80), (900, 150)):
        board.blob(x, y, 90, 30, x, "#ffffffd0")
    board.grain(300, 4, "#3f8a2a60", size=3)
    yield "Main_bg.jpg", W, 1024, 768, board
    score = R().rect(6, 10, 908, 96, "#00000040", r=40)
    score.rect(6, 6, 908, 96, "#fff4d6", "#ffd98a", r=40, stroke=INK, lw=4)
    yield "Score_Bord.png", W, 920, 110, score
    yield "Level.png", W, 86, 50, pill(86, 50, "#3d8be8", "LEVEL", 18)
    yield "Coin.png", W, 48, 48, coin(48)
    yield "Coin_Small.png", W, 36, 36, coin(36)
    wheel = R().circle(230, 214, 206, "#00000030").circle(230, 210, 206, "#fff4d6", "#ffd98a", stroke=INK, lw=5)
    wheel.circle(230, 210, 160, "#ffffff60")
    yield "Book.png", W, 460, 420, wheel
    green = R().rect(6, 10, 508, 464, "#00000040", r=30)
    green.rect(6, 6, 508, 464, "#3f9a5a", "#2a7a44", r=30, stroke="#a0642a", lw=14)
    green.grain(120, 7, "#ffffff20", size=3)
    yield "Green_Bord.png", W, 920, 480, green
    yield "Home.png", W, 100, 100, round_button(100, "#3da5f5", icon_home)
    yield "Hint.png", W, 110, 110, round_button(110, "#f2b233", icon_bulb)
    well = R().rect(10, 16, 580, 240, "#00000040", r=40)
    well.rect(10, 10, 580, 240, "#ff7a45", "#e0502a", r=40, stroke=INK, lw=5)
    for x in (60, 540):
        well.star(x, 60, 34, 14, 5, "#ffe04a", stroke=INK, lw=3)
    well.text(300, 130, 80, "#ffffff", "Well done!", stroke=INK, lw=4, fit=420)
    yield "congrate.png", W, 600, 260, well
    yield "congrateNext.png", W, 240, 100, pill(240, 100, "#43c45a", "NEXT")
