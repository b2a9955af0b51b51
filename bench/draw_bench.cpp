// One frame's drawing of N moving, turning, half-transparent 32 × 32 sprites into a 1024 × 768 off-screen
// target: through the engine (node tree, draw order, SdlRenderer) beside the same quads handed to the
// same SDL renderer in one call, the least that frame can cost. The engine's goal is at most 1.2 times
// the plain one.
#include "bench/sdl_quads.h"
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
using bench::plainQuads;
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

// The same quads by hand, the least any program can hand SDL for this picture: corners turned
// clockwise about the centre (the engine's sense), design y up turned into pixel y down, every quad of
// the frame in one SDL_RenderGeometry call. The fill is the same as the engine's, quad for quad in the
// same order, so this is a lower bound of the engine's frame; before it is timed, its quads are checked
// against those the engine hands its renderer.
// What the engine hands its renderer for one frame, in pixels as SdlRenderer maps them.
class RecordingRenderer : public Renderer {
public:
    void drawTriangles(const Texture*, const Vertex* v, int vertexCount, const int*, int,
                       BlendFunc) override {
        for (int i = 0; i < vertexCount; ++i)
            quads.push_back({{v[i].pos.x, float(kHeight) - v[i].pos.y},
                             {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a},
                             {v[i].uv.x, v[i].uv.y}});
    }
    std::vector<SDL_Vertex> quads;
};

// The fairness check: the plain quads of frame 0 are the engine's, corner for corner (a few thousandths
// of a pixel apart at most, from the order of the arithmetic).
bool sameQuadsAsEngine(int n) {
    Engine engine;
    auto texture = std::make_shared<Texture>("dot.png", kSide, kSide, dotPixels());
    auto root = Node::create();
    for (int i = 0; i < n; ++i) {
        Sprite* s = root->addChild(Sprite::createWithTexture(texture));
        s->setOpacity(128);
        Pose p = pose(i, 0);
        s->setPosition(p.x, p.y);
        s->setRotation(p.rotation);
    }
    RecordingRenderer recorder;
    drawTree(root.get(), recorder);
    std::vector<SDL_Vertex> plain;
    std::vector<int> idx;
    plainQuads(n, 0, 1, plain, idx);
    if (plain.size() != recorder.quads.size()) return false;
    for (size_t i = 0; i < plain.size(); ++i) {
        const SDL_Vertex &a = plain[i], &b = recorder.quads[i];
        if (std::fabs(a.position.x - b.position.x) > 0.01f ||
            std::fabs(a.position.y - b.position.y) > 0.01f || a.tex_coord.x != b.tex_coord.x ||
            a.tex_coord.y != b.tex_coord.y || a.color.a != b.color.a || a.color.r != b.color.r)
            return false;
    }
    return true;
}

void plainSdlDraw(benchmark::State& state) {
    const int n = int(state.range(0));
    if (!sameQuadsAsEngine(n)) {
        state.SkipWithError("the plain quads are not the ones the engine draws");
        return;
    }
    auto target = makeTarget(state);
    if (!target) return;
    SDL_Renderer* sdl = target->sdlRenderer().sdl();
    std::vector<uint8_t> px = dotPixels();
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, px.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear); // as the engine uploads its pictures
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    int frame = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        plainQuads(n, frame, 1, v, idx);
        SDL_RenderGeometry(sdl, texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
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
