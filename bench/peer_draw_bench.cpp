// Frames a second for the same N sprites (the scene of sprite_scene.h) drawn into a 1024 x 768 window
// through the same OpenGL: by the engine's window renderer as the desktop host sets it up, by SFML
// with one sf::Sprite each, and by SFML with one sf::VertexArray for all. A frame is clear, draw and
// present; vertical sync is off everywhere, so each runs as fast as it can. Needs a display (Xvfb).
// The second argument is the sprites' side in pixels: at 32 the frame is mostly the rasteriser's fill,
// at 2 nearly nothing is filled and the renderers' own work per sprite decides.
// The goals: the engine at least as fast as SFML's sprites; with tiny sprites, at least as fast as
// its vertex array.
#include "bench/sdl_quads.h"
#include "bench/sprite_scene.h"
#include "engine/backend/memory_policy.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

#include <SDL.h>
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using bench::kHeight;
using bench::kSide;
using bench::kWidth;

std::string glRendererName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "unknown OpenGL";
}

void reportFrames(benchmark::State& state, int sprites, const std::string& label) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * sprites);
    state.SetLabel(label);
}

// The window and renderer as the desktop host makes them, less vertical sync.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool open() {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window = SDL_CreateWindow("engine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) renderer = eng::createWindowRenderer(window);
        return renderer != nullptr;
    }
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// How much the 32-pixel dot is scaled to show `side` pixels across.
float scaleFor(benchmark::State& state) {
    return float(state.range(1)) / float(kSide);
}

void engineWindow(benchmark::State& state) {
    const int n = int(state.range(0));
    const float scale = scaleFor(state);
    SdlWindow sdl;
    if (!sdl.open()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
    eng::Engine engine;
    eng::SdlRenderer renderer(sdl.renderer);
    renderer.setView({float(kWidth), float(kHeight)}, kWidth, kHeight);
    auto texture = std::make_shared<eng::Texture>("dot.png", kSide, kSide, bench::dotPixels());
    auto root = eng::Node::create();
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < n; ++i) {
        eng::Sprite* s = root->addChild(eng::Sprite::createWithTexture(texture));
        s->setOpacity(128);
        s->setScale(scale);
        sprites.push_back(s);
    }
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            bench::Pose p = bench::pose(i, frame);
            sprites[size_t(i)]->setPosition(p.x, p.y);
            sprites[size_t(i)]->setRotation(p.rotation);
        }
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        eng::drawTree(root.get(), renderer);
        SDL_RenderPresent(sdl.renderer);
        ++frame;
    }
    reportFrames(state, n, std::string(info.name) + ", " + glRendererName());
}

// The floor under the engine's window renderer: the same quads worked out by hand and handed to the
// same SDL renderer in one call a frame. What the engine adds to it is its own work.
void sdlAlone(benchmark::State& state) {
    const int n = int(state.range(0));
    SdlWindow sdl;
    if (!sdl.open()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    std::vector<uint8_t> px = bench::dotPixels();
    SDL_Texture* texture =
        SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, px.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    int frame = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        bench::plainQuads(n, frame, scaleFor(state), v, idx);
        SDL_RenderGeometry(sdl.renderer, texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
        SDL_RenderPresent(sdl.renderer);
        ++frame;
    }
    SDL_DestroyTexture(texture);
    reportFrames(state, n, glRendererName());
}

// SFML's window with the same texture, filtered the same way; design y up becomes window y down.
struct SfmlScene {
    sf::RenderWindow window{sf::VideoMode(kWidth, kHeight), "sfml", sf::Style::Titlebar | sf::Style::Close};
    sf::Texture texture;
    bool ready() {
        window.setVerticalSyncEnabled(false);
        window.setFramerateLimit(0);
        if (!texture.create(kSide, kSide)) return false;
        texture.update(bench::dotPixels().data());
        texture.setSmooth(true);
        return window.isOpen();
    }
};

void sfmlSprites(benchmark::State& state) {
    const int n = int(state.range(0));
    const float scale = scaleFor(state);
    SfmlScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no SFML window");
        return;
    }
    std::vector<sf::Sprite> sprites(size_t(n), sf::Sprite(scene.texture));
    for (sf::Sprite& s : sprites) {
        s.setOrigin(kSide / 2.0f, kSide / 2.0f);
        s.setColor(sf::Color(255, 255, 255, 128));
        s.setScale(scale, scale);
    }
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            bench::Pose p = bench::pose(i, frame);
            sprites[size_t(i)].setPosition(p.x, float(kHeight) - p.y);
            sprites[size_t(i)].setRotation(p.rotation);
        }
        scene.window.clear(sf::Color::Black);
        for (const sf::Sprite& s : sprites) scene.window.draw(s);
        scene.window.display();
        ++frame;
    }
    reportFrames(state, n, glRendererName());
}

// Every sprite's corners turned on the CPU into one array of quads, drawn in one call.
void sfmlVertexArray(benchmark::State& state) {
    const int n = int(state.range(0));
    const float scale = scaleFor(state);
    SfmlScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no SFML window");
        return;
    }
    sf::VertexArray quads(sf::Quads, size_t(n) * 4);
    static constexpr float kCorner[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
    const sf::Color tint(255, 255, 255, 128);
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            bench::Pose p = bench::pose(i, frame);
            float r = p.rotation * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
            float cx = p.x, cy = float(kHeight) - p.y;
            for (int k = 0; k < 4; ++k) {
                sf::Vertex& v = quads[size_t(i) * 4 + size_t(k)];
                float x = kCorner[k][0], y = kCorner[k][1], px = x * scale, py = y * scale;
                v.position = {cx + px * cs - py * sn, cy + px * sn + py * cs};
                v.texCoords = {(x + 16) * kSide / 32.0f, (y + 16) * kSide / 32.0f};
                v.color = tint;
            }
        }
        scene.window.clear(sf::Color::Black);
        scene.window.draw(quads, &scene.texture);
        scene.window.display();
        ++frame;
    }
    reportFrames(state, n, glRendererName());
}

// Full-size dots at three counts, and tiny ones where the fill is next to nothing.
void peerRows(benchmark::internal::Benchmark* b) {
    b->ArgNames({"sprites", "side"});
    for (int n : {1000, 10000, 50000}) b->Args({n, kSide});
    for (int n : {10000, 50000}) b->Args({n, 2});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(engineWindow)->Apply(peerRows);
BENCHMARK(sdlAlone)->Apply(peerRows);
BENCHMARK(sfmlSprites)->Apply(peerRows);
BENCHMARK(sfmlVertexArray)->Apply(peerRows);

} // namespace

// SDL's video stays up for the whole run, beside SFML's own connection to the same display. The
// process keeps freed memory as the desktop host does, for all three alike.
int main(int argc, char** argv) {
    eng::keepFreedMemoryForReuse();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_peer_draw needs a display (run it under xvfb-run): %s\n", SDL_GetError());
        return 1;
    }
    // SFML draws through the same driver, with as many threads as the desktop host gives the engine,
    // whichever benchmark runs first.
    eng::sizeSoftwareRasteriser(0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
