#!/usr/bin/env bash
# The whole benchmark suite in one command: builds what it needs in a release build (default: build),
# runs the update, drawing and headless benchmarks and the memory run, and prints one table.
#   bench/run_all.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-2}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target glimmer bench_update bench_draw bench_headless bench_rooms bench_window_room \
    memory_run window_rest >/dev/null
# The peer drawing benchmark is there only when SFML was found; it draws in a window under Xvfb.
peer=0
targets=$(cmake --build "$build" --target help)
if grep -q bench_peer_draw <<<"$targets" && command -v xvfb-run >/dev/null; then
    cmake --build "$build" -j"$jobs" --target bench_peer_draw >/dev/null
    peer=1
fi

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
for b in update draw headless rooms; do
    "$build/bench/bench_$b" --benchmark_format=json --benchmark_out="$out/$b.json" >/dev/null 2>"$out/$b.err" ||
        { cat "$out/$b.err" >&2; exit 1; }
done
if command -v xvfb-run >/dev/null; then
    # The window host's frame on the busiest rooms, in a window under Xvfb.
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/bench_window_room" \
        --benchmark_format=json --benchmark_out="$out/window_room.json" >/dev/null 2>"$out/window_room.err" ||
        { cat "$out/window_room.err" >&2; exit 1; }
fi
if ((peer)); then
    # Repetitions interleaved at random, so that a busy moment of the machine falls on all three alike.
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/bench_peer_draw" \
        --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true \
        --benchmark_format=json --benchmark_out="$out/peer.json" >/dev/null 2>"$out/peer.err" ||
        { cat "$out/peer.err" >&2; exit 1; }
fi
memory_status=0
"$build/bench/memory_run" --rounds 100 >"$out/memory.txt" 2>"$out/memory.err" || memory_status=$?
if command -v xvfb-run >/dev/null; then
    # The window process at rest (its CPU over 10 s, its kept picture against a full redraw), and its
    # memory through every screen once.
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/window_rest" >"$out/window_rest.txt" \
        2>"$out/window_rest.err" || { cat "$out/window_rest.err" >&2; exit 1; }
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/memory_run" --window --rounds 1 \
        >"$out/window_memory.txt" 2>"$out/window_memory.err" || memory_status=$?
fi

python3 - "$out" "$memory_status" <<'PY'
import json, re, sys
out, memory_status = sys.argv[1], int(sys.argv[2])
rows = []
def unit(t, u):
    return {"ns": t / 1e6, "us": t / 1e3, "ms": t, "s": t * 1e3}[u]
import os
for suite in ("update", "draw", "headless", "rooms", "window_room"):
    if not os.path.exists(f"{out}/{suite}.json"):
        continue
    data = json.load(open(f"{out}/{suite}.json"))
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        name = b["name"]
        if b.get("error_occurred"):
            rows.append((f"bench_{suite}", name, "skipped: " + b.get("error_message", "")))
            continue
        ms = unit(b["real_time"], b["time_unit"])
        figure = f"{ms * 1e3:.1f} us" if ms < 1 else f"{ms:.2f} ms"
        if "fps" in b and suite == "window_room":
            figure += f" a frame, {b['fps']:,.0f} frames/s"
        elif "fps" in b:
            figure += f", {b['fps']:,.0f} frames/s, a minute of game time in {ms / 1000:.3f} s"
        if b.get("label"):
            name += f" ({b['label']})"
        rows.append((f"bench_{suite}", name, figure))
memory = open(f"{out}/memory.txt").read()
for line in memory.splitlines():
    rows.append(("memory_run", line.split(":")[0], line.split(":", 1)[1].strip()))
if memory_status:
    errors = " ".join(line for f in ("memory.err", "window_memory.err") if os.path.exists(f"{out}/{f}")
                      for line in open(f"{out}/{f}").read().splitlines() if line.startswith("memory_run:"))
    rows.append(("memory_run", "status", f"FAILED ({errors})"))
if os.path.exists(f"{out}/window_rest.txt"):
    for line in open(f"{out}/window_rest.txt").read().splitlines():
        rows.append(("window_rest", line.split(":")[0], line.split(":", 1)[1].strip()))
if os.path.exists(f"{out}/window_memory.txt"):
    for line in open(f"{out}/window_memory.txt").read().splitlines():
        if line.startswith("screens:"):
            continue
        rows.append(("memory_run --window", line.split(":")[0], line.split(":", 1)[1].strip()))
w1 = max(len(r[0]) for r in rows)
w2 = max(len(r[1]) for r in rows)
print(f"{'suite':<{w1}}  {'benchmark':<{w2}}  figure")
print(f"{'-' * w1}  {'-' * w2}  {'-' * 40}")
for r in rows:
    print(f"{r[0]:<{w1}}  {r[1]:<{w2}}  {r[2]}")

# The window renderer beside SFML, frames a second from one run; the goals are engine >= sf::Sprite
# and sf::VertexArray <= 1.5 x engine.
try:
    peer = json.load(open(f"{out}/peer.json"))
except FileNotFoundError:
    peer = None
if peer:
    fps, gl = {}, ""
    for b in peer["benchmarks"]:
        if b.get("aggregate_name") != "median" or b.get("error_occurred"):
            continue
        kind, n = b["name"].split("/")[:2]
        fps[(kind, int(n))] = b["fps"]
        if kind.startswith("sfml"):
            gl = b.get("label", gl)
    print(f"\nbench_peer_draw: frames/s in a 1024x768 window under Xvfb ({gl}), median of 5")
    head = ("sprites", "engine", "sf::Sprite", "sf::VertexArray", "engine/sf::Sprite", "sf::VertexArray/engine")
    print("  ".join(f"{h:>{max(len(h), 8)}}" for h in head))
    for n in sorted({n for _, n in fps}):
        e, s, v = (fps.get((k, n), 0) for k in ("engineWindow", "sfmlSprites", "sfmlVertexArray"))
        cells = (f"{n:,}", f"{e:.1f}", f"{s:.1f}", f"{v:.1f}", f"{e / s:.2f}" if s else "-", f"{v / e:.2f}" if e else "-")
        print("  ".join(f"{c:>{max(len(h), 8)}}" for c, h in zip(cells, head)))
PY
# The web page in headless chromium, when web/build.sh has built it and Debian's python has websocket.
if [ -f build-web/glimmer.html ] && /usr/bin/python3 -c 'import websocket' 2>/dev/null; then
    echo
    /usr/bin/python3 bench/web_bench.py build-web
fi
exit "$memory_status"
