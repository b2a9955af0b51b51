"""Every sound: short synthesised effects, the rubbing loops (each as long as the period after which
the game starts it again), the looping tune and the spoken praise. Written to assets/sounds.txt as
"name | folder | recipe"; every recipe states its length first ("len"), which the tests check."""
import os

S = "Sounds"

# The rubbing sounds, with the period after which the game restarts them.
RUBBING = {
    "webclean.mp3": (0.4, "noise 0 0.4 0.5 lp=5000 hp=900 trem=10 tremd=0.7 att=0.02 rel=0.08 seed=3"),
    "mop.mp3": (1.1, "noise 0 1.1 0.55 lp=1800 hp=120 trem=3.6 tremd=0.8 att=0.05 rel=0.15 seed=4"),
    "waterspray.mp3": (0.65, "noise 0 0.65 0.6 lp=9000 hp=2500 att=0.01 rel=0.2 seed=5 ; "
                              "tone 0 0.05 900 600 0.2 rel=0.04"),
    "towel.mp3": (0.75, "noise 0 0.75 0.5 lp=2600 hp=300 trem=5.3 tremd=0.7 att=0.04 rel=0.12 seed=6"),
    "rub.mp3": (0.6, "noise 0 0.6 0.55 lp=3500 hp=400 trem=6.7 tremd=0.75 att=0.02 rel=0.1 seed=7"),
    "soaprub.mp3": (1.3, "noise 0 1.3 0.45 lp=2200 hp=200 trem=3 tremd=0.8 att=0.05 rel=0.15 seed=8 ; "
                          "tone 0.2 0.08 1400 1900 0.12 ; tone 0.7 0.08 1300 1800 0.12 ; tone 1.1 0.08 1500 2000 0.1"),
    "PaintSfx.mp3": (0.43, "noise 0 0.43 0.5 lp=1500 hp=150 trem=7 tremd=0.6 att=0.02 rel=0.08 seed=9"),
}

EFFECTS = {
    "pickup.mp3": "len 0.2 ; tone 0 0.18 500 900 0.5 wave=2",
    "putback.mp3": "len 0.25 ; tone 0 0.22 800 420 0.45 wave=2",
    "Panelcome.mp3": "len 0.6 ; noise 0 0.55 0.35 lp=3000 hp=300 att=0.2 rel=0.3 seed=11 ; tone 0.05 0.5 300 700 0.2",
    "Particle1.mp3": "len 0.8 ; notes 0 0.09 0.35 \"C6 E6 G6 C7:3\" wave=2 ; noise 0 0.3 0.08 lp=12000 hp=6000 seed=12",
    "Particle2.mp3": "len 2.0 ; notes 0 0.16 0.3 \"G4+C5 C5+E5 E5+G5 G5+C6:2 E5+G5 G5+C6:5\" wave=3",
    "Other button.mp3": "len 0.15 ; tone 0 0.12 1000 700 0.5 wave=1 rel=0.06",
    "Tap Button New.mp3": "len 0.2 ; tone 0 0.16 600 1200 0.5 wave=2 rel=0.08",
    "BlockTap.mp3": "len 0.12 ; tone 0 0.1 1200 1200 0.45 wave=2 rel=0.06",
    "WordDone.mp3": "len 0.6 ; notes 0 0.1 0.4 \"E5 G5 C6:3\" wave=2",
    "WordFailed.mp3": "len 0.5 ; tone 0 0.22 330 300 0.4 wave=3 ; tone 0.24 0.24 260 220 0.4 wave=3",
    "ViewDone.mp3": "len 1.5 ; notes 0 0.14 0.3 \"C5 E5 G5 C6 G5 C6:4\" wave=2",
    "HintTap.mp3": "len 0.5 ; notes 0 0.08 0.35 \"A5 C#6 E6 A6:2\" wave=0",
    "Flush.mp3": "len 2.5 ; noise 0 2.5 0.7 lp=1200 hp=80 att=0.1 rel=1.2 trem=2 tremd=0.4 seed=13 ; "
                 "tone 1.6 0.5 500 200 0.15",
    # Loops: the shower and the blower run until the game stops them.
    "Shower.mp3": "len 3.0 ; noise 0 3.0 0.5 lp=7000 hp=700 att=0.0 rel=0.0 seed=14",
    "BlowerRub.mp3": "len 2.0 ; noise 0 2.0 0.45 lp=2500 hp=150 att=0.0 rel=0.0 seed=15 ; "
                     "tone 0 2.0 110 110 0.2 wave=3 att=0 rel=0",
    "scissor.mp3": "len 0.3 ; noise 0 0.05 0.6 lp=9000 hp=3000 seed=16 ; noise 0.15 0.05 0.6 lp=9000 hp=3000 seed=17",
}

# The tune: eight bars in C major at 120 beats a minute (16 s), ending where it starts.
MELODY = ("C5 E5 G5 E5 F5 A5 G5:2 E5 G5 C6 G5 A5 F5 E5:2 D5 F5 A5 F5 G5 B4 C5:2 "
          "E5 D5 C5 D5 E5 G5 C5:2 C5 E5 G5 E5 F5 A5 G5:2 A5 G5 F5 E5 D5 E5 C5:2 "
          "E5 F5 G5 A5 G5 F5 E5:2 D5 E5 F5 D5 C5:4")
BASS = "C3:2 G3:2 F3:2 C3:2 C3:2 A2:2 F3:2 C3:2 D3:2 G3:2 C3:2 C3:2 C3:2 G3:2 F3:2 C3:2"
CHORDS = ("C4+E4+G4:2 F4+A4+C5:2 C4+E4+G4:2 F4+A4+C5:2 D4+F4+A4:2 G3+B3+D4:2 C4+E4+G4:2 C4+E4+G4:2 "
          "C4+E4+G4:2 F4+A4+C5:2 F4+A4+C5:2 C4+E4+G4:2 G3+B3+D4:2 F4+A4+C5:2 G3+B3+D4:2 C4+E4+G4:2")
MUSIC = (f"len 16 ; notes 0 0.25 0.32 \"{MELODY}\" wave=2 legato=0.8 ; notes 0 0.5 0.3 \"{BASS}\" wave=0 ; "
         f"notes 0 0.5 0.06 \"{CHORDS}\" wave=3 legato=0.95")

PRAISE = {"awsome.mp3": "Awesome!", "excellent.mp3": "Excellent!", "goodjob.mp3": "Good job!", "nice.mp3": "Nice!",
          "perfect.mp3": "Perfect!", "weldone.mp3": "Well done!", "wow.mp3": "Wow!"}


def rows():
    for name, (period, recipe) in RUBBING.items():
        yield name, f"len {period} ; {recipe}"
    yield from EFFECTS.items()
    yield "bgmusic.mp3", MUSIC
    for name, words in PRAISE.items():
        yield name, f"len 1.6 ; speech \"{words}\" pitch=75 speed=150 gain=1.6"


def write_files(assets):
    lines = ["# Every sound the game names: name | folder | recipe (written by tools/authoring/sounds.py).",
             "# Each recipe starts with its length in seconds; the rubbing sounds last their restart period."]
    lines += [f"{name} | {S} | {recipe}" for name, recipe in rows()]
    with open(os.path.join(assets, "sounds.txt"), "w") as fh:
        fh.write("\n".join(lines) + "\n")
