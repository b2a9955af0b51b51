"""The web page's speed in Debian's chromium, headless, drawing WebGL with its software renderer:
what a visitor downloads, how long from opening the page to the home screen, and the frames per
second on the home screen and in room 3.

    /usr/bin/python3 bench/web_bench.py [build-web] [--runs N]

Goal: the download at most 16 MB. The frame rate is the page's own requestAnimationFrame rate, which
the game's loop draws on; the game steps at 60 frames a second when the page keeps up."""
import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import play  # noqa: E402
from browser import Browser, Server  # noqa: E402

PAGE_FILES = ("glimmer.html", "glimmer.js", "glimmer.wasm", "glimmer.data")
GOAL_BYTES = 16 * 1000 * 1000


def download_size(folder):
    return {f: os.path.getsize(os.path.join(folder, f)) for f in PAGE_FILES}


def load_to_home(server):
    """Seconds from asking for the page to its home screen, in a browser with nothing cached; the
    loading screen's own wait (2.5 s at the splash) is part of it."""
    b = Browser(1024, 768)
    try:
        started = time.time()
        b.open(server.url())
        b.wait_for(lambda: b.query("scene") is not None, 60, "the game to start")
        first = time.time() - started
        b.wait_for(lambda: (b.query("scene") or {}).get("class") == "Home", 60, "the home screen")
        return first, time.time() - started
    finally:
        b.close()


# The page's frame rate over a while, and the milliseconds each turn of the game's loop (its frames and
# its drawing calls, in WebAssembly) took of it; the rest of a frame is the browser's, its software GL
# above all.
COUNT_FRAMES = """new Promise(done => {
    let frames = 0, busy = 0, turns = 0, t0 = 0;
    Module.preMainLoop = () => { t0 = performance.now(); };
    Module.postMainLoop = () => { busy += performance.now() - t0; turns++; };
    const start = performance.now();
    function step(now) {
        frames++;
        if (now - start < %d) { requestAnimationFrame(step); return; }
        Module.preMainLoop = Module.postMainLoop = null;
        done([frames * 1000 / (now - start), busy / Math.max(1, turns)]);
    }
    requestAnimationFrame(step);
})"""


def frame_rates(server, seconds):
    b = Browser(1024, 768)
    try:
        b.open(server.url())
        b.wait_scene("Home", 60)
        b.wait(1)
        home = b.evaluate(COUNT_FRAMES % (seconds * 1000))
        play.open_map(b)
        play.tap_map_icon(b, 3)
        b.wait_scene("BathRoom", 30)
        play.bin_at_rest(b)
        room = b.evaluate(COUNT_FRAMES % (seconds * 1000))
        return home, room
    finally:
        b.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", nargs="?", default="build-web")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=5)
    args = parser.parse_args()
    sizes = download_size(args.page)
    server = Server(args.page)
    try:
        loads = [load_to_home(server) for _ in range(args.runs)]
        rates = [frame_rates(server, args.seconds) for _ in range(args.runs)]
    finally:
        server.close()
    total = sum(sizes.values())
    print("| figure | value | goal |")
    print("|---|---|---|")
    for f, n in sizes.items():
        print(f"| {f} | {n / 1e6:.2f} MB | |")
    print(f"| download in all | {total / 1e6:.2f} MB | at most {GOAL_BYTES / 1e6:.0f} MB "
          f"({'met' if total <= GOAL_BYTES else 'missed'}) |")
    print(f"| load to the game's first frame (median of {args.runs}) | "
          f"{statistics.median(l[0] for l in loads):.2f} s | |")
    print(f"| load to the home screen (median of {args.runs}) | {statistics.median(l[1] for l in loads):.2f} s "
          f"| the splash alone waits 2.5 s |")
    for i, where in enumerate(("home screen", "room 3")):
        print(f"| frames per second, {where} (median of {args.runs}) | "
              f"{statistics.median(r[i][0] for r in rates):.1f} | 60 |")
        print(f"| the game's loop per frame, {where} (median of {args.runs}) | "
              f"{statistics.median(r[i][1] for r in rates):.2f} ms | |")


if __name__ == "__main__":
    main()
