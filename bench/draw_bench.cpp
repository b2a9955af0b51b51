// One frame's drawing of N moving, turning, half-transparent 32 × 32 sprites into a 1024 × 768 off-screen
// target: through the engine (node tree, draw order, SdlRenderer) beside a plain loop of SDL render
// calls drawing the same quads on the same SDL renderer. The engine's goal is at most 1.2 times the
// plain loop.
#include "bench/sprite_scene.h"
#include "engine/backend/sdl_offscreen.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace eng;

using bench::dotPixels;
using bench::kHeight;
using bench::kSide;
using bench::kWidth;
using bench::pose;
using bench::Pose;

std::unique_ptr<SdlOffscreen> makeTarget(benchmark::State& state) {
    std::string error;
    auto target = SdlOffscreen::create(kWidth, kHeight, error);
    if (!target)
        state.SkipWithError(error.c_str());
    else
        target->setDesignSize({float(kWidth), float(kHeight)});
    return target;
}

void engineDraw(benchmark::State& state) {
    const int n = int(state.range(0));
    Engine engine;
    auto target = makeTarget(state);
    if (!target) return;
    auto texture = std::make_shared<Texture>("dot.png", kSide, kSide, dotPixels());
    auto root = Node::create();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < n; ++i) {
        Sprite* s = root->addChild(Sprite::createWithTexture(texture));
        s->setOpacity(128);
        sprites.push_back(s);
    }
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Pose p = pose(i, frame);
            sprites[size_t(i)]->setPosition(p.x, p.y);
            sprites[size_t(i)]->setRotation(p.rotation);
        }
        target->clear({0, 0, 0, 255});
        drawTree(root.get(), target->renderer());
        SDL_RenderFlush(target->sdlRenderer().sdl());
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The same quads by hand: corners turned clockwise about the centre (the engine's sense), design y up
// turned into pixel y down, one SDL_RenderGeometry call per sprite.
void plainSdlDraw(benchmark::State& state) {
    const int n = int(state.range(0));
    auto target = makeTarget(state);
    if (!target) return;
    SDL_Renderer* sdl = target->sdlRenderer().sdl();
    std::vector<uint8_t> px = dotPixels();
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, px.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear); // as the engine uploads its pictures
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    static constexpr float kCorner[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
    static constexpr float kUv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    int frame = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < n; ++i) {
            Pose p = pose(i, frame);
            float r = p.rotation * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
            SDL_Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                float x = kCorner[k][0], y = kCorner[k][1];
                v[k].position = {p.x + x * cs + y * sn, float(kHeight) - (p.y - x * sn + y * cs)};
                v[k].color = {255, 255, 255, 128};
                v[k].tex_coord = {kUv[k][0], kUv[k][1]};
            }
            SDL_RenderGeometry(sdl, texture, v, 4, kIdx, 6);
        }
        SDL_RenderFlush(sdl);
        ++frame;
    }
    SDL_DestroyTexture(texture);
    state.SetItemsProcessed(state.iterations() * n);
}

// The engine's own share of a frame: the same tree walked, ordered and turned into quads, handed to a
// renderer that only counts them. What is left of engineDraw is SDL's rasterising.
class CountingRenderer : public Renderer {
public:
    void drawTriangles(const Texture*, const Vertex* v, int vertexCount, const int*, int,
                       BlendFunc) override {
        vertices += vertexCount;
        benchmark::DoNotOptimize(v[vertexCount - 1].pos.x);
    }
    int64_t vertices = 0;
};

void engineSubmitOnly(benchmark::State& state) {
    const int n = int(state.range(0));
    Engine engine;
    auto texture = std::make_shared<Texture>("dot.png", kSide, kSide, dotPixels());
    auto root = Node::create();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < n; ++i) {
        Sprite* s = root->addChild(Sprite::createWithTexture(texture));
        s->setOpacity(128);
        sprites.push_back(s);
    }
    CountingRenderer counter;
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Pose p = pose(i, frame);
            sprites[size_t(i)]->setPosition(p.x, p.y);
            sprites[size_t(i)]->setRotation(p.rotation);
        }
        drawTree(root.get(), counter);
        ++frame;
    }
    benchmark::DoNotOptimize(counter.vertices);
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(engineDraw)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(plainSdlDraw)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(engineSubmitOnly)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
