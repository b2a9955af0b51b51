"""The web page played in Debian's chromium, headless, by touches alone, checked through the page's
window.glimmerQuery against what the headless host answers and draws for the same steps.

    /usr/bin/python3 tests/web/browser_test.py build-web build/glimmer OUT_DIR

Exit status 0 when every check held; the screenshots of both hosts stay in OUT_DIR."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import play  # noqa: E402
from browser import Browser, Server  # noqa: E402
from headless import Headless  # noqa: E402

# Root mean square difference of the two pictures shrunk to 64 x 48, 0 to 1: the page and the headless
# host draw through different renderers and text libraries, and the snow, the pulses and the maid move
# on their own clocks. Measured here: the same screen 0.01 to 0.06, the picture mirrored 0.2, another
# screen 0.3, black 0.46.
SAME_PICTURE = 0.1


def check(ok, what):
    if not ok:
        raise AssertionError(what)
    print(f"ok: {what}", flush=True)


def difference(a, b, out):
    small = []
    for path in (a, b):
        s = os.path.join(out, "small-" + os.path.basename(path))
        subprocess.run(["convert", path, "-alpha", "off", "-resize", "64x48!", s], check=True)
        small.append(s)
    r = subprocess.run(["compare", "-metric", "RMSE", *small, "null:"], capture_output=True, text=True)
    return float(r.stderr.split("(")[1].split(")")[0])


def same_picture(page_png, headless_png, out, what):
    d = difference(page_png, headless_png, out)
    check(d <= SAME_PICTURE, f"{what} in the browser looks like the headless host's (difference {d:.3f})")


def to_room_two(driver, out, name):
    """Home, the map by a touch on Play, room 2 by touch drags on the map and a touch on its icon."""
    play.open_map(driver)
    play.tap_map_icon(driver, 2)
    driver.wait_scene("BathRoom", 30)
    play.bin_at_rest(driver)
    driver.screenshot(os.path.join(out, f"{name}-room2.png"))


def headless_reference(program, out):
    h = Headless(program, 1024, 768)
    try:
        h.wait_scene("Home", 30)
        first_store = h.query_text("settings")
        still = {line: h.query_text(line) for line in STILL_QUERIES}
        h.wait(1)
        h.screenshot(os.path.join(out, "headless-home.png"))
        to_room_two(h, out, "headless")
        fit = h.query("globals")
    finally:
        h.close()
    wide = Headless(program, 1280, 600)
    try:
        wide.wait_scene("Home", 30)
        wide_fit = wide.query("globals")
        wide_still = {line: wide.query_text(line) for line in STILL_QUERIES}
    finally:
        wide.close()
    return fit, wide_fit, first_store, still, wide_still


# Answers about what stands still on the home screen: the page's must be the headless host's text.
STILL_QUERIES = ("find image=PrivacyPolicy.png", "missing")


def same_answers(b, expected, where):
    for line, text in expected.items():
        check(b.query_text(line) == text, f"{where}: the page answers `{line}` with the headless host's text")


def fit_of(globals_):
    return {k: globals_[k] for k in ("iSx", "iSy", "iDiffX", "bgS")}


def play_in_browser(server, out, fit, first_store, still):
    b = Browser(1024, 768)
    try:
        started = time.time()
        b.open(server.url())
        b.wait_scene("Home", 60)
        print(f"home after {time.time() - started:.1f} s", flush=True)
        check(b.query("find image=HomePlay.png"), "the home screen shows with its play button")
        check(b.evaluate("[canvas.width, canvas.height].join('x')") == "1024x768",
              "the canvas fills the viewport")
        check(fit_of(b.query("globals")) == fit_of(fit), "the screen fit is the headless host's at 1024x768")
        check(b.query("settings").get("Coins") == 30, "a first visit starts with 30 coins")
        check(b.query_text("settings") == first_store, "the page's settings answer is the headless host's text")
        same_answers(b, still, "1024x768")
        b.wait(1)
        b.screenshot(os.path.join(out, "page-home.png"))

        # Every drag below is the game's: none may scroll, zoom, reload or navigate the page.
        b.evaluate("window.glimmerMarker = 1; history.length")
        to_room_two(b, out, "page")
        check(b.evaluate("window.glimmerMarker") == 1, "the map's touch drags stayed in the game")
        # A tablet short of graphics memory takes the page's WebGL away and gives it back later; the
        # pictures before and after are taken close together, as the room moves little.
        b.screenshot(os.path.join(out, "page-room2-before-loss.png"))
        b.evaluate("window.lost = GLctx.getExtension('WEBGL_lose_context'); lost.loseContext(); "
                   "new Promise(r => setTimeout(() => { lost.restoreContext(); r(); }, 100))")
        b.wait(0.3)
        b.screenshot(os.path.join(out, "page-room2-restored.png"))
        d = difference(os.path.join(out, "page-room2-restored.png"), os.path.join(out, "page-room2-before-loss.png"),
                       out)
        check(d <= SAME_PICTURE, f"room 2 draws again after the browser restored its WebGL ({d:.3f})")
        check(b.evaluate("GlimmerAudio.ctx.state === 'running' && !!GlimmerAudio.music.source"),
              "after the first touches the music plays through Web Audio")
        check(b.evaluate("Promise.all(Object.values(GlimmerAudio.decoded)).then(() => "
                         "Object.keys(GlimmerAudio.decoded).length, () => 0)") >= 2,
              "the browser decoded every sound asked for so far from the game's MP3 files")
        count = play.bin_count(b)
        for k in range(1, 4):
            before = play.bin_count(b)
            play.throw_trash(b, f"2dirt{k}.png")
            b.wait_for(lambda: play.bin_count(b) < before, 5, f"the bin's count to fall below {before}")
            b.wait(1.2)
        check(play.bin_count(b) == count - 3, f"three touch drags threw three pieces: the bin's count fell "
              f"from {count} to {play.bin_count(b)}")

        # The word game's hint by touch: 30 coins buy one.
        b.reload()
        play.open_map(b)
        play.tap_map_icon(b, 0)
        b.wait_scene("PlayArea", 30)
        b.wait_for(lambda: b.query("find image=Hint.png"), 10, "the hint button")
        b.wait(1)
        play.tap_node(b, "image=Hint.png")
        b.wait_for(lambda: b.query("settings").get("Coins") == 0, 10, "the coins to go from 30 to 0")
        check(True, "the word game's hint took the 30 coins")
        kept = b.query("settings")
        # As a parent would reload: after the page has written the purchase to the browser's storage.
        b.wait_for(lambda: b.evaluate("window.glimmerStoreSaved()"), 10, "the store written to the browser")

        b.reload()
        b.wait_scene("Home", 60)
        check(b.query("settings") == kept, "a reload keeps the coins and the whole store")
        check(b.evaluate("window.glimmerMarker") is None, "the reload was a real one")
    finally:
        b.close()


def turn_the_tablet(server, wide_fit, wide_still):
    """A wide page fits as the headless host does on that screen and keeps its proportions when turned;
    the mouse is a finger, Escape the back key, a hidden tab the app in the background."""
    b = Browser(1280, 600)
    try:
        b.open(server.url())
        b.wait_scene("Home", 60)
        check(fit_of(b.query("globals")) == fit_of(wide_fit), "the screen fit is the headless host's at 1280x600")
        same_answers(b, wide_still, "1280x600")
        b.resize(600, 900)
        b.wait_for(lambda: b.evaluate("[canvas.width, canvas.height].join('x')") == "600x900", 5,
                   "the canvas to follow the turned viewport")
        check(fit_of(b.query("globals")) == fit_of(wide_fit), "turning keeps the launch fit")
        b.wait(1)
        b.click(*play.centre(play.one(b, "image=HomePlay.png")))
        b.wait_scene("LevelScreen", 30)
        check(True, "a click on Play in the letterboxed picture opens the map")
        b.query("events")
        b.set_hidden(True)
        kinds = [e["kind"] for e in b.query("events")]
        check("pauseMusic" in kinds and "pauseAll" in kinds, "a hidden tab pauses the music and the effects")
        b.set_hidden(False)
        kinds = [e["kind"] for e in b.query("events")]
        check("resumeMusic" in kinds and "resumeAll" in kinds, "the tab shown again resumes them")
        # The map listens for the back key a moment after it opens.
        b.wait(2.5)
        b.key("Escape")
        b.wait_scene("Home", 30)
        check(True, "Escape on the map is the back key: home again")
    finally:
        b.close()


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    page_dir, program, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    fit, wide_fit, first_store, still, wide_still = headless_reference(program, out)
    server = Server(page_dir)
    try:
        play_in_browser(server, out, fit, first_store, still)
        turn_the_tablet(server, wide_fit, wide_still)
    finally:
        server.close()
    same_picture(os.path.join(out, "page-home.png"), os.path.join(out, "headless-home.png"), out, "the home screen")
    same_picture(os.path.join(out, "page-room2.png"), os.path.join(out, "headless-room2.png"), out, "room 2")
    print("the web page passed", flush=True)


if __name__ == "__main__":
    main()
