// One frame's update (the scene runner's mainLoop, no drawing) of 2,000 sprites, each running
// repeatForever(seq(moveBy, rotateBy, scaleTo)), beside a plain loop doing the same arithmetic on 2,000
// structs. The engine's goal is at most 1.5 times the plain loop (median of 5), at -O2 and at -O3.
// Before the engine's frames are timed, every sprite is checked to stand exactly where its plain struct
// does, so both sides do the same work.
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace eng;

constexpr int kSprites = 2000;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kMove = 0.5, kTurn = 0.75, kGrow = 0.4;
// One cycle of the three steps lasts 99 frames: sprite i starts in frame i % 99, so that the sprites are
// spread over their cycle, as a real screen would have them, and finish their steps in different frames.
constexpr int kCycleFrames = 99;
// The engine's margin for frame sums that drift by a few ulps.
constexpr double kDue = 1e-7;

Vec2 startPosition(int i) {
    return {float(i % 50) * 20, float(i / 50) * 20};
}

// What the engine's actions below compute and keep, written out for plain structs: a three-step cycle whose
// steps take their starting values when they begin and hand their leftover time to the next. Like the
// engine's actions, a move and a scale work on both axes and a step keeps where it started and how far
// it goes.
struct Plain {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    std::array<float, 2> from{}, delta{};
    double elapsed = 0;
    int step = 0;
    bool dirty = false;
};

void startStep(Plain& p) {
    p.elapsed = 0;
    switch (p.step) {
    case 0:
        p.from = {p.x, p.y}, p.delta = {30, 0};
        break;
    case 1:
        p.from = {p.rotation, 0}, p.delta = {90, 0};
        break;
    default:
        p.from = {p.scaleX, p.scaleY}, p.delta = {1.5f - p.scaleX, 1.5f - p.scaleY};
        break;
    }
}

void show(Plain& p, float f) {
    switch (p.step) {
    case 0:
        p.x = p.from[0] + p.delta[0] * f, p.y = p.from[1] + p.delta[1] * f;
        break;
    case 1:
        p.rotation = p.from[0] + p.delta[0] * f;
        break;
    default:
        p.scaleX = p.from[0] + p.delta[0] * f, p.scaleY = p.from[1] + p.delta[1] * f;
        break;
    }
    p.dirty = true;
}

void advance(Plain& p, double dt) {
    static constexpr std::array<double, 3> kLength{kMove, kTurn, kGrow};
    for (;;) {
        double length = kLength[size_t(p.step)];
        p.elapsed += dt;
        if (p.elapsed + kDue < length) {
            show(p, float(p.elapsed / length));
            return;
        }
        show(p, 1);
        dt = std::max(0.0, p.elapsed - length);
        p.step = (p.step + 1) % 3;
        startStep(p);
    }
}

// Kept out of line, so that a profiler counts one frame of the plain loop as it counts the engine's.
[[gnu::noinline]] void plainFrame(std::vector<Plain>& items, double dt) {
    for (Plain& p : items) advance(p, dt);
}

std::vector<Plain> plainItems() {
    std::vector<Plain> items(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        Vec2 at = startPosition(i);
        items[size_t(i)].x = at.x, items[size_t(i)].y = at.y;
        startStep(items[size_t(i)]);
    }
    for (int frame = 0; frame < kCycleFrames; ++frame)
        for (int i = 0; i < kSprites; ++i)
            if (i % kCycleFrames <= frame) advance(items[size_t(i)], kFrame);
    return items;
}

void plainLoop(benchmark::State& state) {
    std::vector<Plain> items = plainItems();
    for (auto _ : state) {
        plainFrame(items, kFrame);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(items.back().x);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(plainLoop)->Unit(benchmark::kMicrosecond);

// The fairness check: after the same frames, every sprite stands exactly where its plain struct does.
bool sameAsPlain(const std::vector<Sprite*>& sprites) {
    std::vector<Plain> items = plainItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const Plain& p = items[i];
        const Sprite* s = sprites[i];
        if (s->getPositionX() != p.x || s->getPositionY() != p.y || s->getRotation() != p.rotation ||
            s->getScaleX() != p.scaleX || s->getScaleY() != p.scaleY)
            return false;
    }
    return true;
}

void engineFrame(benchmark::State& state) {
    Engine engine;
    auto scene = Scene::create();
    Scene* s = scene.get();
    director().runWithScene(std::move(scene));
    auto texture = std::make_shared<Texture>("dot.png", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = s->addChild(Sprite::createWithTexture(texture));
        sprite->setPosition(startPosition(i));
        sprites.push_back(sprite);
    }
    for (int frame = 0; frame < kCycleFrames; ++frame) {
        for (int i = frame; i < kSprites; i += kCycleFrames)
            sprites[size_t(i)]->run(
                repeatForever(seq(moveBy(kMove, {30, 0}), rotateBy(kTurn, 90), scaleTo(kGrow, 1.5f))));
        director().mainLoop(kFrame);
    }
    if (!sameAsPlain(sprites)) {
        state.SkipWithError("the plain loop does not compute what the actions do");
        return;
    }
    for (auto _ : state) director().mainLoop(kFrame);
    benchmark::DoNotOptimize(s->children().back()->getPositionX());
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(engineFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
