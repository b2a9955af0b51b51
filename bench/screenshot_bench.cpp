// A screenshot of the home screen at the screen sizes `--screen` takes, up to the largest (4096x4096,
// 16 million pixels): time per screenshot (goal at the largest: a few seconds) and the peak resident
// memory of the process after it (goal: about 250 MB). Sizes run smallest first, so each peak is its own.
#include "game_session.h"

#include "engine/backend/screenshot.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

bench::GameSession& game() {
    static bench::GameSession session(bench::resourcesDir());
    return session;
}

void homeScreenshot(benchmark::State& state) {
    bench::GameSession& g = game();
    if (!g.ok() || !g.reach("Home")) {
        state.SkipWithError("the game's home screen cannot be reached");
        return;
    }
    const int w = int(state.range(0)), h = int(state.range(1));
    const std::string file = g.dataDir() + "/shot.png";
    for (auto _ : state) {
        std::string error;
        if (!eng::saveScreenshot(*g.engine().director().getRunningScene(), w, h, file, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["peakMiB"] = double(bench::peakResidentKiB()) / 1024;
    std::error_code ec;
    state.counters["pngMiB"] = double(std::filesystem::file_size(file, ec)) / (1 << 20);
}
BENCHMARK(homeScreenshot)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({4096, 4096})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
