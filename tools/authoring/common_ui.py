"""Buttons, hints, the screen frame, the loading screen, the rate popup and particle sprites."""
from art import INK, R, shade, alpha


def round_button(size, colour, icon):
    """A glossy round button with a white icon drawn by `icon(r, cx, cy, s)`."""
    r = R()
    c = size / 2
    rad = size / 2 - 4
    r.circle(c, c + 3, rad, "#00000040")
    r.circle(c, c, rad, shade(colour, 0.25), shade(colour, -0.2), stroke=INK, lw=3)
    r.ell(c, c - rad * 0.45, rad * 0.6, rad * 0.28, "#ffffff50")
    icon(r, c, c, rad * 0.55)
    return r


def icon_home(r, cx, cy, s):
    r.poly("#ffffff", [(cx - s, cy), (cx, cy - s), (cx + s, cy)], stroke=INK, lw=2)
    r.rect(cx - s * 0.7, cy - 1, s * 1.4, s * 0.9, "#ffffff", stroke=INK, lw=2)
    r.rect(cx - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.6, "#e0893a")


def icon_next(r, cx, cy, s):
    r.poly("#ffffff", [(cx - s * 0.6, cy - s), (cx + s, cy), (cx - s * 0.6, cy + s)], stroke=INK, lw=2)


def icon_replay(r, cx, cy, s):
    r.arc("#ffffff", s * 0.38, cx, cy, s * 0.8, 200, 500)
    r.poly("#ffffff", [(cx - s * 1.15, cy - s * 0.5), (cx - s * 0.35, cy - s * 0.35), (cx - s * 0.95, cy + s * 0.25)])


def icon_close(r, cx, cy, s):
    r.line("#ffffff", s * 0.4, [(cx - s * 0.7, cy - s * 0.7), (cx + s * 0.7, cy + s * 0.7)])
    r.line("#ffffff", s * 0.4, [(cx + s * 0.7, cy - s * 0.7), (cx - s * 0.7, cy + s * 0.7)])


def icon_speaker(on):
    def draw(r, cx, cy, s):
        r.poly("#ffffff", [(cx - s, cy - s * 0.35), (cx - s * 0.45, cy - s * 0.35), (cx + s * 0.1, cy - s * 0.9),
                           (cx + s * 0.1, cy + s * 0.9), (cx - s * 0.45, cy + s * 0.35), (cx - s, cy + s * 0.35)])
        if on:
            r.arc("#ffffff", s * 0.18, cx + s * 0.2, cy, s * 0.55, -45, 45)
            r.arc("#ffffff", s * 0.18, cx + s * 0.2, cy, s * 0.95, -45, 45)
        else:
            r.line("#ff4040", s * 0.25, [(cx + s * 0.35, cy - s * 0.5), (cx + s * 1.05, cy + s * 0.5)])
            r.line("#ff4040", s * 0.25, [(cx + s * 1.05, cy - s * 0.5), (cx + s * 0.35, cy + s * 0.5)])
    return draw


def icon_star(r, cx, cy, s):
    r.star(cx, cy, s * 1.05, s * 0.45, 5, "#ffe04a", stroke=INK, lw=2)


def icon_more(r, cx, cy, s):
    for dx in (-0.5, 0.5):
        for dy in (-0.5, 0.5):
            r.rect(cx + dx * s * 1.1 - s * 0.4, cy + dy * s * 1.1 - s * 0.4, s * 0.8, s * 0.8, "#ffffff", r=s * 0.2)


def icon_share(r, cx, cy, s):
    pts = [(cx + s * 0.7, cy - s * 0.7), (cx - s * 0.7, cy), (cx + s * 0.7, cy + s * 0.7)]
    r.line("#ffffff", s * 0.22, pts)
    for x, y in pts:
        r.circle(x, y, s * 0.33, "#ffffff")


def icon_bulb(r, cx, cy, s):
    r.circle(cx, cy - s * 0.2, s * 0.75, "#fff27a", stroke=INK, lw=2)
    r.rect(cx - s * 0.35, cy + s * 0.45, s * 0.7, s * 0.45, "#c9c9c9", r=3, stroke=INK, lw=2)


def pill(w, h, colour, text, size=None):
    r = R()
    r.rect(4, 7, w - 8, h - 10, "#00000040", r=h / 2)
    r.rect(4, 4, w - 8, h - 10, shade(colour, 0.25), shade(colour, -0.2), r=(h - 10) / 2, stroke=INK, lw=3)
    r.text(w / 2, h / 2 - 1, size or h * 0.42, "#ffffff", text, stroke=INK, lw=2, fit=w - 30)
    return r


def hand_icon():
    """A pointing hand whose fingertip is the top-left corner (the hints anchor it at (0, 1))."""
    r = R()
    r.push().move(8, 6).turn(-35)
    r.rect(-4, 0, 16, 46, "#ffd9b8", r=8, stroke=INK, lw=3)
    r.rect(-14, 34, 52, 48, "#ffd9b8", r=16, stroke=INK, lw=3)
    for i in range(3):
        r.line(INK, 2, [(10 + i * 9, 36), (10 + i * 9, 48)])
    r.rect(-12, 80, 48, 18, "#4f8fe8", r=4, stroke=INK, lw=3)
    r.pop()
    return r


def hint_arrow():
    r = R()
    r.poly("#ff6a3d", [(14, 4), (36, 4), (36, 36), (48, 36), (25, 66), (2, 36), (14, 36)], "#ffb13d",
           stroke="#ffffff", lw=4)
    return r


def logo(filled):
    """The maker's logo: a sparkling star over the word GLIMMER, filled or as an outline."""
    r = R()
    if filled:
        r.glow(200, 120, 110, "#fff7b0c0")
        r.star(200, 120, 95, 42, 5, "#ffd23f", "#ff9f1c", stroke=INK, lw=5)
        r.text(200, 255, 66, "#ff5d8f", "GLIMMER", stroke="#ffffff", lw=5)
    else:
        r.star(200, 120, 95, 42, 5, "#ffffff30", stroke="#ffffffc0", lw=5)
        r.text(200, 255, 66, "#ffffff30", "GLIMMER", stroke="#ffffffc0", lw=3)
    return r


def loading_background():
    r = R().bg("#5b3fd1", "#f07cc2")
    r.grain(160, 3, "#ffffff60", size=2)
    for i, (x, y) in enumerate([(120, 110), (880, 160), (300, 640), (760, 600), (930, 420), (90, 420)]):
        r.star(x, y, 20, 8, 5, "#fff6a0a0")
    r.ell(512, 800, 700, 160, "#ffffff30")
    return r


def rate_popup():
    r = R()
    r.rect(10, 16, 680, 494, "#00000050", r=40)
    r.rect(10, 10, 680, 490, "#fff4d6", "#ffd98a", r=40, stroke=INK, lw=5)
    r.rect(40, 110, 620, 300, "#ffffff80", r=26)
    r.text(350, 60, 34, "#7a4a1a", "Do you like Glimmer Home?", fit=560)
    return r


def parent_gate_panel():
    """The grown-ups' board: a cream card with a lighter well behind the keypad."""
    r = R()
    r.rect(10, 16, 780, 594, "#00000050", r=44)
    r.rect(10, 10, 780, 590, "#fff4d6", "#ffd98a", r=44, stroke=INK, lw=5)
    r.rect(44, 300, 712, 280, "#ffffff80", r=28)
    return r


def parent_gate_key():
    """A keypad key; its digit is a label on top, so one picture serves all ten."""
    r = R()
    r.rect(4, 9, 112, 97, "#00000040", r=22)
    r.rect(4, 4, 112, 97, shade("#3da5f5", 0.25), shade("#3da5f5", -0.2), r=22, stroke=INK, lw=3)
    r.rect(16, 12, 88, 26, "#ffffff40", r=12)
    return r


def parent_gate_answer():
    """The box that shows the digits typed so far."""
    r = R()
    r.rect(4, 4, 252, 82, "#ffffff", "#f3ead8", r=20, stroke=INK, lw=4)
    return r


def star_button(lit):
    r = R()
    col = "#ffd23f" if lit else "#d7d0c0"
    r.star(52, 54, 48, 21, 5, col, shade(col, -0.2) if lit else None, stroke=INK, lw=4)
    if lit:
        r.ell(42, 40, 12, 7, "#ffffff90")
    return r


def strip():
    return R().bg("#ffffff")


def black():
    return R().bg("#00000090")


def burn_sprite():
    return R().circle(8, 8, 7, "#ff3030")


def particle_sprite(kind):
    r = R()
    if kind == "star":
        r.glow(32, 32, 32, "#ffffffa0")
        r.star(32, 32, 28, 11, 5, "#ffffff")
    elif kind == "spark":
        r.glow(32, 32, 32, "#ffffff", core=0.15)
    elif kind == "snow":
        r.glow(16, 16, 16, "#ffffff", core=0.4)
    elif kind == "drop":
        r.glow(16, 16, 16, "#ffffff", core=0.5)
    elif kind == "dust":
        r.blob(32, 32, 26, 24, 5, "#ffffffb0", rough=0.25)
    elif kind == "bubble":
        r.circle(32, 32, 28, "#ffffff30", stroke="#ffffffe0", lw=4)
        r.ell(22, 20, 8, 5, "#ffffffd0")
    elif kind == "confetti":
        r.rect(4, 12, 56, 40, "#ffffff", r=6)
    elif kind == "heart":
        r.circle(20, 24, 14, "#ffffff")
        r.circle(44, 24, 14, "#ffffff")
        r.poly("#ffffff", [(7, 30), (57, 30), (32, 58)])
    return r


def entries():
    yield "Strip2.png", "Resources", 2048, 300, strip()
    yield "Black.png", "Resources", 1024, 768, black()
    yield "BurnSprite.png", "Resources", 16, 16, burn_sprite()
    yield "HandIcon.png", "Common", 90, 110, hand_icon()
    yield "hint_Arrow.png", "Common", 50, 70, hint_arrow()
    yield "Setting_home.png", "Common", 110, 110, round_button(110, "#3da5f5", icon_home)
    yield "Setting_next.png", "Common", 110, 110, round_button(110, "#43c45a", icon_next)
    yield "Setting_replay.png", "Common", 110, 110, round_button(110, "#f5a623", icon_replay)
    yield "Setting_close.png", "Common", 90, 90, round_button(90, "#ef4f4f", icon_close)
    yield "Setting_Sound_on.png", "MainScreen", 110, 110, round_button(110, "#8e5cf0", icon_speaker(True))
    yield "Setting_Sound_Off.png", "MainScreen", 110, 110, round_button(110, "#8a8a9a", icon_speaker(False))
    yield "Setting_Rate_Us.png", "MainScreen", 110, 110, round_button(110, "#ff7a45", icon_star)
    yield "Setting_more.png", "MainScreen", 110, 110, round_button(110, "#2bb5a8", icon_more)
    yield "Setting_share.png", "MainScreen", 110, 110, round_button(110, "#f25ca2", icon_share)
    yield "PrivacyPolicy.png", "MainScreen", 150, 64, pill(150, 64, "#5d6bd8", "Privacy", 22)
    yield "NimboLodingBG.jpg", "Common", 1024, 768, loading_background()
    yield "NimboLogo1.png", "Common", 400, 300, logo(True)
    yield "NimboLogo2.png", "Common", 400, 300, logo(False)
    yield "RatePopup.png", "OtherActivities", 700, 520, rate_popup()
    yield "Ratetitle.png", "OtherActivities", 520, 110, R().text(260, 55, 60, "#ff7a45", "Rate us!", stroke="#ffffff", lw=6)
    yield "RateStarBtn1.png", "OtherActivities", 104, 104, star_button(False)
    yield "RateStarBtn2.png", "OtherActivities", 104, 104, star_button(True)
    yield "RateBtn.png", "OtherActivities", 230, 84, pill(230, 84, "#43c45a", "RATE")
    yield "ParentGatePanel.png", "OtherActivities", 800, 620, parent_gate_panel()
    yield "ParentGateKey.png", "OtherActivities", 120, 110, parent_gate_key()
    yield "ParentGateAnswer.png", "OtherActivities", 260, 90, parent_gate_answer()
    for kind in ("star", "spark", "dust", "bubble", "confetti", "heart"):
        yield f"particle_{kind}.png", "Animations", 64, 64, particle_sprite(kind)
    for kind in ("snow", "drop"):
        yield f"particle_{kind}.png", "Animations", 32, 32, particle_sprite(kind)
