// The headless host on virtual time: how fast it steps frames on a busy screen (2,000 sprites each
// running a repeating sequence) and on the game's own home screen, one minute of game time per iteration
// (goal: well under a second); and how long each scene of the game and each level takes to build with
// the texture cache kept (warm), and, with the cache emptied first (cold), to build, decode its
// pictures and draw its first frame (pictures are decoded when they are first drawn).
#include "game_session.h"

#include "engine/backend/headless/runner.h"
#include "engine/core/actions.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "game/shell/game_state.h"
#include "game/shell/loading.h"
#include "game/shell/scene_router.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace eng;

constexpr int kMinute = 60 * 60; // frames

// A screen of 2,000 sprites, each moving, turning and growing for ever.
class BusyScreen : public Application {
public:
    bool applicationDidFinishLaunching() override {
        auto scene = Scene::create();
        auto texture = std::make_shared<Texture>("dot.png", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
        for (int i = 0; i < 2000; ++i) {
            Sprite* s = scene->addChild(Sprite::createWithTexture(texture));
            s->setPosition(float(i % 50) * 20, float(i / 50) * 20);
            s->run(repeatForever(seq(moveBy(0.5f, {30, 0}), rotateBy(0.75f, 90), scaleTo(0.4f, 1.5f))));
        }
        director().runWithScene(std::move(scene));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

void busyScreenMinute(benchmark::State& state) {
    Engine engine;
    BusyScreen app;
    app.applicationDidFinishLaunching();
    Runner runner(engine, app, [](const std::string&) {});
    for (auto _ : state)
        for (int i = 0; i < kMinute; ++i) runner.stepFrame();
    state.counters["fps"] =
        benchmark::Counter(double(kMinute), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(busyScreenMinute)->Unit(benchmark::kMillisecond);

// One launch of the real game for every benchmark below.
bench::GameSession& game() {
    static bench::GameSession session(bench::resourcesDir());
    return session;
}

void homeScreenMinute(benchmark::State& state) {
    bench::GameSession& g = game();
    if (!g.ok() || !g.route(0, "Home")) {
        state.SkipWithError("the game's home screen cannot be reached");
        return;
    }
    g.wait(3);
    for (auto _ : state)
        for (int i = 0; i < kMinute; ++i) g.runner().stepFrame();
    state.counters["fps"] =
        benchmark::Counter(double(kMinute), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["nodes"] = double(g.engine().director().nodeCount());
}
BENCHMARK(homeScreenMinute)->Unit(benchmark::kMillisecond);

// Builds the scene of one route (or the loading screen, for code -1) again and again; with `draw`, up
// to its first frame drawn, which decodes the pictures the cold cache does not hold.
void buildScene(benchmark::State& state, bool draw, int code, bool cold) {
    bench::GameSession& g = game();
    if (!g.ok()) {
        state.SkipWithError(g.error().c_str());
        return;
    }
    Director& d = g.engine().director();
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) g.engine().textures().removeAll();
        NextNo = code;
        state.ResumeTiming();
        if (code < 0)
            d.replaceScene(Loading::createScene());
        else
            NextScene1();
        state.PauseTiming();
        // The swap and the old scene's teardown are no part of building.
        const bool built = d.hasPendingScene();
        g.runner().stepFrame();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("no screen is connected to this route");
            break;
        }
        std::string error;
        if (draw && !g.draw(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    const char* screen = code < 0 ? "Loading" : routeScreenName(code) ? routeScreenName(code) : "?";
    std::string label = code == 1 || code == 2 ? screen + (" " + std::to_string(ViewNo)) : screen;
    if (draw) label += cold ? ": built, decoded, drawn" : ": built, drawn";
    state.SetLabel(label);
}
// A build alone decodes nothing, so it is timed warm only.
void buildOnly(benchmark::State& state) {
    buildScene(state, false, int(state.range(0)), false);
}
void buildAndDraw(benchmark::State& state) {
    buildScene(state, true, int(state.range(0)), state.range(1) != 0);
}
BENCHMARK(buildOnly)->ArgName("route")->Args({-1})->Args({0})->Args({100})->Args({101})->Args({111})->Unit(
    benchmark::kMillisecond);
BENCHMARK(buildAndDraw)
    ->ArgNames({"route", "cold"})
    ->ArgsProduct({{-1, 0, 100, 101, 111}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The levels: rooms 1 to 20 (route 1) and the rescues 21 and 22 (route 2), each as it is first shown
// (dirty). Goal: at most 20 ms warm (the build); cold is the build, the decoding and the first frame.
void buildLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    const bool cold = state.range(1) != 0;
    ViewNo = level;
    buildScene(state, cold, level <= 20 ? 1 : 2, cold);
}
BENCHMARK(buildLevel)
    ->ArgNames({"level", "cold"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 22, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
