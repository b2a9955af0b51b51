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
# The update beside its plain loop once more at -O3, where the plain loop vectorises.
cmake -S . -B "$build-release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build-release" -j"$jobs" --target bench_update >/dev/null
# The peer drawing benchmark is there only when SFML was found; it draws in a window under Xvfb.
peer=0
targets=$(cmake --build "$build" --target help)
if grep -q bench_peer_draw <<<"$targets" && command -v xvfb-run >/dev/null; then
    cmake --build "$build" -j"$jobs" --target bench_peer_draw >/dev/null
    peer=1
fi

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
# The rows that set the engine beside a plain loop run five times, interleaved at random, and give medians.
paired=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
for b in update draw headless rooms; do
    reps=()
    [[ $b == update || $b == draw ]] && reps=("${paired[@]}")
    "$build/bench/bench_$b" "${reps[@]}" --benchmark_format=json --benchmark_out="$out/$b.json" >/dev/null \
        2>"$out/$b.err" || { cat "$out/$b.err" >&2; exit 1; }
done
"$build-release/bench/bench_update" "${paired[@]}" --benchmark_format=json --benchmark_out="$out/update_release.json" \
    >/dev/null 2>"$out/update_release.err" || { cat "$out/update_release.err" >&2; exit 1; }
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
memory_status=0 rest_status=0
"$build/bench/memory_run" --rounds 100 >"$out/memory.txt" 2>"$out/memory.err" || memory_status=$?
if command -v xvfb-run >/dev/null; then
    # The window process at rest (its CPU over 10 s, its kept picture against a full redraw), and its
    # memory through every screen once.
    # A kept picture that differs from a full redraw fails the run, with the figures still in the table.
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/window_rest" >"$out/window_rest.txt" \
        2>"$out/window_rest.err" || rest_status=$?
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/memory_run" --window --rounds 1 \
        >"$out/window_memory.txt" 2>"$out/window_memory.err" || memory_status=$?
fi

python3 - "$out" "$memory_status" "$rest_status" <<'PY'
import json, re, sys
out, memory_status, rest_status = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rows = []
def unit(t, u):
    return {"ns": t / 1e6, "us": t / 1e3, "ms": t, "s": t * 1e3}[u]
import os
medians = {}
for suite in ("update", "update_release", "draw", "headless", "rooms", "window_room"):
    if not os.path.exists(f"{out}/{suite}.json"):
        continue
    data = json.load(open(f"{out}/{suite}.json"))
    # Interleaved repetitions come in random order: their medians are listed by name.
    benchmarks = data["benchmarks"]
    if any(b.get("run_type") == "aggregate" for b in benchmarks):
        benchmarks = sorted(benchmarks, key=lambda b: b["name"])
    for b in benchmarks:
        name = b["name"]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") != "median":
                continue
            name = b["run_name"] + " (median of 5)"
            medians[(suite, b["run_name"])] = unit(b["real_time"], b["time_unit"])
        if b.get("error_occurred"):
            rows.append((f"bench_{suite}", name, "skipped: " + b.get("error_message", "")))
            continue
        ms = unit(b["real_time"], b["time_unit"])
        figure = f"{ms * 1e3:.1f} us" if ms < 1 else f"{ms:.2f} ms"
        if "frame" in b:
            figure = f"{b['frame'] * 1e6:.2f} us a frame, a minute of game time in {ms / 1000:.3f} s"
        elif "fps" in b and suite == "window_room":
            figure += f" a frame, {b['fps']:,.0f} frames/s"
        elif "fps" in b:
            figure += f", {b['fps']:,.0f} frames/s, a minute of game time in {ms / 1000:.3f} s"
        if b.get("label"):
            name += f" ({b['label']})"
        rows.append((f"bench_{suite}", name, figure))
memory = open(f"{out}/memory.txt").read()
def row(suite, line):
    name, _, figure = line.partition(":")
    rows.append((suite, name, figure.strip()))
for line in memory.splitlines():
    row("memory_run", line)
# A failed program's row: what it said on stderr, or what its failing means where it said nothing.
def failed(suite, files, meaning):
    said = " ".join(line for f in files if os.path.exists(f"{out}/{f}")
                    for line in open(f"{out}/{f}").read().splitlines() if line.startswith(f"{suite}:"))
    rows.append((suite, "status", f"FAILED ({said or meaning})"))
if memory_status:
    failed("memory_run", ("memory.err", "window_memory.err"), "a memory goal is not met")
if os.path.exists(f"{out}/window_rest.txt"):
    for line in open(f"{out}/window_rest.txt").read().splitlines():
        row("window_rest", line)
if rest_status:
    failed("window_rest", ("window_rest.err",), "a kept picture differs from a full redraw's")
if os.path.exists(f"{out}/window_memory.txt"):
    for line in open(f"{out}/window_memory.txt").read().splitlines():
        if line.startswith("screens:"):
            continue
        row("memory_run --window", line)
w1 = max(len(r[0]) for r in rows)
w2 = max(len(r[1]) for r in rows)
print(f"{'suite':<{w1}}  {'benchmark':<{w2}}  figure")
print(f"{'-' * w1}  {'-' * w2}  {'-' * 40}")
for r in rows:
    print(f"{r[0]:<{w1}}  {r[1]:<{w2}}  {r[2]}")

def ratio(suite, engine, plain):
    e, p = medians.get((suite, engine)), medians.get((suite, plain))
    return f"{e / p:.2f}" if e and p else "-"
print(f"\nbench_update engineFrame / plainLoop (medians of 5; goal at most 1.5): "
      f"{ratio('update', 'engineFrame', 'plainLoop')} RelWithDebInfo, "
      f"{ratio('update_release', 'engineFrame', 'plainLoop')} Release")
print("bench_draw engineDraw / plainSdlDraw (medians of 5; goal at most 1.2): " +
      ", ".join(f"{n:,} sprites {ratio('draw', f'engineDraw/{n}', f'plainSdlDraw/{n}')}" for n in (1000, 10000, 50000)))

# The window renderer beside SFML, frames a second, medians of 5; the goals are engine >= sf::Sprite,
# and with tiny sprites (where the renderers' own work decides) engine >= sf::VertexArray.
try:
    peer = json.load(open(f"{out}/peer.json"))
except FileNotFoundError:
    peer = None
if peer:
    fps, gl = {}, ""
    for b in peer["benchmarks"]:
        if b.get("aggregate_name") != "median" or b.get("error_occurred"):
            continue
        m = re.match(r"(\w+)/sprites:(\d+)/side:(\d+)", b["name"])
        if not m:
            continue
        kind, n, side = m.group(1), int(m.group(2)), int(m.group(3))
        fps[(kind, n, side)] = b["fps"]
        if kind.startswith("sfml"):
            gl = b.get("label", gl)
    print(f"\nbench_peer_draw: frames/s in a 1024x768 window under Xvfb ({gl}), median of 5")
    head = ("sprites", "side px", "engine", "SDL alone", "sf::Sprite", "sf::VertexArray", "engine/SDL alone",
            "engine/sf::Sprite", "engine/sf::VertexArray")
    print("  ".join(f"{h:>{max(len(h), 8)}}" for h in head))
    for side in sorted({k[2] for k in fps}, reverse=True):
        for n in sorted({k[1] for k in fps if k[2] == side}):
            e, a, s, v = (fps.get((k, n, side), 0) for k in ("engineWindow", "sdlAlone", "sfmlSprites", "sfmlVertexArray"))
            cells = (f"{n:,}", f"{side}", f"{e:.1f}", f"{a:.1f}", f"{s:.1f}", f"{v:.1f}", f"{e / a:.2f}" if a else "-",
                     f"{e / s:.2f}" if s else "-", f"{e / v:.2f}" if v else "-")
            print("  ".join(f"{c:>{max(len(h), 8)}}" for c, h in zip(cells, head)))
PY
# The web page in headless chromium, when web/build.sh has built it and Debian's python has websocket.
if [ -f build-web/glimmer.html ] && /usr/bin/python3 -c 'import websocket' 2>/dev/null; then
    echo
    /usr/bin/python3 bench/web_bench.py build-web
fi
((memory_status)) && exit "$memory_status"
exit "$rest_status"
