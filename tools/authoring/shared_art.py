"""Drawings that more than one part of the game shows: the house of the home screen that also stands in a
puzzle, the toilet and the display stand that the level map's icons repeat, the sea creatures of the
sea-side house and of a puzzle. The screens' modules import from here, never from each other's art."""
from art import INK, R, shade
import furniture as f


def house(w, h, wall="#fff0c8", roof="#e84a4a", dirty=False):
    r = R()
    r.rect(w * 0.12, h * 0.42, w * 0.76, h * 0.56, wall, shade(wall, -0.15), stroke=INK, lw=4)
    r.poly(roof, [(w * 0.04, h * 0.46), (w * 0.5, h * 0.06), (w * 0.96, h * 0.46)], shade(roof, -0.2), stroke=INK, lw=4)
    r.rect(w * 0.66, h * 0.1, w * 0.1, h * 0.2, "#a0642a", stroke=INK, lw=3)
    r.rect(w * 0.42, h * 0.68, w * 0.16, h * 0.3, "#8a5a2a", r=8, stroke=INK, lw=3)
    for x in (0.2, 0.64):
        r.place(f.window(w * 0.18, h * 0.2, "#3d8be8"), w * x, h * 0.5)
    r.place(f.window(w * 0.16, h * 0.16, "#f25ca2"), w * 0.42, h * 0.26)
    if dirty:
        r.blob(w * 0.3, h * 0.8, w * 0.1, h * 0.06, 3, "#6b4a2bc0", rough=0.3)
        r.web(w * 0.16, h * 0.46, w * 0.08, 1.5, "#ffffffc0", seed=2)
    return r


def toilet(w, h):
    r = R()
    r.rect(w * 0.2, 6, w * 0.6, h * 0.36, "#ffffff", "#e0e8f0", r=14, stroke=INK, lw=3)
    r.rect(w * 0.62, h * 0.1, w * 0.12, h * 0.05, "#c0c8d0", r=4, stroke=INK, lw=2)
    r.ell(w / 2, h * 0.5, w * 0.46, h * 0.12, "#ffffff", stroke=INK, lw=3)
    r.ell(w / 2, h * 0.5, w * 0.34, h * 0.07, "#bfe8f0")
    r.poly("#ffffff", [(w * 0.06, h * 0.52), (w * 0.94, h * 0.52), (w * 0.72, h * 0.86), (w * 0.28, h * 0.86)],
           "#e0e8f0", stroke=INK, lw=3)
    r.rect(w * 0.28, h * 0.84, w * 0.44, h * 0.14, "#ffffff", r=6, stroke=INK, lw=3)
    return r


def mannequin_stand(w, h):
    """A little display stand where the chosen decoration goes."""
    r = R()
    r.rect(w * 0.1, h * 0.84, w * 0.8, h * 0.14, "#d9a520", r=8, stroke=INK, lw=3)
    r.rect(w / 2 - 8, h * 0.3, 16, h * 0.56, "#c0a060", stroke=INK, lw=2)
    r.ell(w / 2, h * 0.3, w * 0.3, h * 0.06, "#f2e0c0", stroke=INK, lw=2)
    return r


def starfish(w, h, colour="#ff8a3d"):
    r = R().star(w / 2, h / 2, min(w, h) * 0.46, min(w, h) * 0.2, 5, colour, shade(colour, -0.2), stroke=INK, lw=3)
    return r.dots(w / 2, h / 2, w * 0.25, h * 0.25, 6, 3, 2.5, "#ffffffb0")


def crab(w, h):
    r = R()
    for k in (-1, 1):
        for j in range(3):
            r.line(INK, 4, [(w / 2 + k * w * 0.2, h * 0.6 + j * 8), (w / 2 + k * w * 0.45, h * 0.7 + j * 10)])
        r.circle(w / 2 + k * w * 0.38, h * 0.28, w * 0.12, "#e84a4a", stroke=INK, lw=2)
    r.ell(w / 2, h * 0.6, w * 0.32, h * 0.24, "#e84a4a", shade("#e84a4a", -0.2), stroke=INK, lw=3)
    r.circle(w * 0.42, h * 0.42, 6, "#ffffff", stroke=INK, lw=1.5).circle(w * 0.58, h * 0.42, 6, "#ffffff", stroke=INK, lw=1.5)
    r.circle(w * 0.42, h * 0.42, 2.5, INK).circle(w * 0.58, h * 0.42, 2.5, INK)
    return r
