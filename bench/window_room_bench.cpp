// The window host's frame on the busiest rooms: one frame of the game's update and its drawing into a
// 1024 x 768 window through the engine's window renderer on the machine's OpenGL, presented, as the
// desktop host does each frame (vertical sync off, so a frame takes what it costs). Needs a display
// (Xvfb). The rooms are reached as in bench/room_play.h.
#include "room_play.h"

#include "engine/backend/memory_policy.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/core/draw_order.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool open() {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window = SDL_CreateWindow("room", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                  SDL_WINDOW_SHOWN);
        if (window) renderer = eng::createWindowRenderer(window);
        return renderer != nullptr;
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

void windowFrames(benchmark::State& state, bench::RoomPlay& play, const std::string& label) {
    Window sdl;
    if (!sdl.open()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    eng::SdlRenderer renderer(sdl.renderer);
    renderer.setView({float(kWidth), float(kHeight)}, kWidth, kHeight);
    for (auto _ : state) {
        play.frame();
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        if (eng::Scene* scene = play.scene()) eng::drawTree(scene, renderer, eng::Affine{});
        SDL_RenderPresent(sdl.renderer);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(label + " (" + info.name + ")");
}

void roomAtStart(benchmark::State& state) {
    bench::reachThenMeasure(state, &bench::RoomPlay::roomAtStart, 3, "room 3, trash and all its dirt",
                            windowFrames);
}
BENCHMARK(roomAtStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void soapStage(benchmark::State& state) {
    const int level = int(state.range(0));
    bench::reachThenMeasure(state, &bench::RoomPlay::soapStage, level,
                            "room " + std::to_string(level) + ", the soap held on the lather", windowFrames);
}
BENCHMARK(soapStage)->ArgName("level")->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // As the desktop host does at its start.
    eng::keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
