// One frame's update (the scene runner's mainLoop, no drawing) of 2,000 sprites, each running
// repeatForever(seq(moveBy, rotateBy, scaleTo)), beside a plain loop doing the same arithmetic on 2,000
// structs. The engine's goal is at most three times the plain loop.
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace eng;

constexpr int kSprites = 2000;
constexpr double kFrame = 1.0 / 60.0;
// Steps of different lengths, so that the sprites finish their steps in different frames.
constexpr double kMove = 0.5, kTurn = 0.75, kGrow = 0.4;

void engineFrame(benchmark::State& state) {
    Engine engine;
    auto scene = Scene::create();
    Scene* s = scene.get();
    director().runWithScene(std::move(scene));
    auto texture = std::make_shared<Texture>("dot.png", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = s->addChild(Sprite::createWithTexture(texture));
        sprite->setPosition(float(i % 50) * 20, float(i / 50) * 20);
        sprite->run(repeatForever(seq(moveBy(kMove, {30, 0}), rotateBy(kTurn, 90), scaleTo(kGrow, 1.5f))));
    }
    // Spread the sprites over their cycle, as a real screen would have them.
    for (int i = 0; i < 37; ++i) director().mainLoop(kFrame);
    for (auto _ : state) director().mainLoop(kFrame);
    benchmark::DoNotOptimize(s->children().back()->getPositionX());
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(engineFrame)->Unit(benchmark::kMicrosecond);

// What the actions above compute, written out for plain structs: a three-step cycle whose steps take
// their starting values when they begin and hand their leftover time to the next.
struct Plain {
    float x = 0, y = 0, rotation = 0, scale = 1;
    float fromX = 0, fromRotation = 0, fromScale = 1;
    double elapsed = 0;
    int step = 0;
    bool dirty = false;
};

void startStep(Plain& p) {
    p.fromX = p.x, p.fromRotation = p.rotation, p.fromScale = p.scale;
}

void advance(Plain& p, double dt) {
    static constexpr std::array<double, 3> kLength{kMove, kTurn, kGrow};
    p.elapsed += dt;
    for (;;) {
        double length = kLength[size_t(p.step)];
        float f = p.elapsed >= length ? 1.0f : float(p.elapsed / length);
        switch (p.step) {
        case 0:
            p.x = p.fromX + 30 * f;
            break;
        case 1:
            p.rotation = p.fromRotation + 90 * f;
            break;
        default:
            p.scale = p.fromScale + (1.5f - p.fromScale) * f;
            break;
        }
        p.dirty = true;
        if (p.elapsed < length) return;
        p.elapsed -= length;
        p.step = (p.step + 1) % 3;
        startStep(p);
    }
}

void plainLoop(benchmark::State& state) {
    std::vector<Plain> items(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        items[size_t(i)].x = float(i % 50) * 20, items[size_t(i)].y = float(i / 50) * 20;
        startStep(items[size_t(i)]);
    }
    for (int i = 0; i < 37; ++i)
        for (Plain& p : items) advance(p, kFrame);
    for (auto _ : state) {
        for (Plain& p : items) advance(p, kFrame);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(items.back().x);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(plainLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
