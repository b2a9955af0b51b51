// The memory run: the game goes through every screen there is (home, the map, the word game, the
// Halloween sub-map, every room and rescue level 1 to 22, and back) round after round; the resident size
// after the last round must stay within 5 % of that after the tenth and the peak under 150 MiB. Run it in a
// sanitizer build for the leak report at exit. With --window each screen is drawn into a window as
// the desktop host draws it (a display is needed: Xvfb), and the peak must stay under 130 MB.
//   memory_run [--rounds N] [--no-rss-check] [--window]
#include "game_session.h"
#include "window_view.h"

#include "engine/backend/memory_policy.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/texture.h"
#include "engine/platform/event_log.h"
#include "game/shell/game_state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Hop {
    int route;                 // the routing code that opens the screen
    const char* screen;        // its layer class
    const char* tap = nullptr; // an image to tap there afterwards, when the screen is left by a touch
    const char* leadsTo = nullptr;
    double stay; // seconds of play on the screen before leaving it
};

// One round; a tap that leaves a screen takes the child's path, the routes stand in for the taps on
// the map's scrolling icons.
constexpr Hop kRound[] = {
    {.route = 0, .screen = "Home", .tap = "HomePlay.png", .leadsTo = "LevelScreen", .stay = 1.0},
    {.route = 100, .screen = "LevelScreen", .stay = 2.5},
    {.route = 111, .screen = "PlayArea", .tap = "Home.png", .leadsTo = "LevelScreen", .stay = 1.0},
    {.route = 101, .screen = "HalloweenLevelScreen", .stay = 1.5},
};

// After the menus each round plays the first seconds of every level: the rooms 1 to 20, the rescues.
constexpr int kLastRoom = 20, kLastLevel = 22;
constexpr double kLevelStay = 3.0;

Hop levelHop(int level) {
    return level <= kLastRoom ? Hop{.route = 1, .screen = "BathRoom", .stay = kLevelStay}
                              : Hop{.route = 2, .screen = "SaveLife", .stay = kLevelStay};
}

constexpr long kPeakLimitKiB = 150 * 1024;
// The window's process holds each picture once, on the GPU's side (in memory here, under a software
// OpenGL): 130 MB.
constexpr long kWindowPeakLimitKiB = 130'000'000 / 1024;

// The window the screens are drawn into, with --window.
bench::WindowView* window = nullptr;

enum class Visit { Done, LeftOut, Failed };

// Opens the hop's screen (for a level, always anew), plays it for its stay, draws it and leaves it by
// its tap when it has one.
Visit visit(bench::GameSession& game, const Hop& hop, int level, int round, std::vector<std::string>& seen) {
    const std::string name = level ? std::string(hop.screen) + " " + std::to_string(level) : hop.screen;
    if (level) ViewNo = level;
    if ((level || game.screen() != hop.screen) && !game.route(hop.route, hop.screen)) {
        if (round == 1) std::fprintf(stderr, "memory_run: %s cannot be reached; left out\n", name.c_str());
        return Visit::LeftOut;
    }
    game.wait(hop.stay);
    // Drawn once, as the device would every frame: the screen's pictures are decoded and kept.
    std::string why;
    if (window) {
        window->draw(game.engine().director().getRunningScene(), game.engine());
    } else if (!game.draw(why)) {
        std::fprintf(stderr, "memory_run: cannot draw %s: %s\n", name.c_str(), why.c_str());
        return Visit::Failed;
    }
    if (hop.tap && game.tapImage(hop.tap) && !game.reach(hop.leadsTo, 15)) {
        std::fprintf(stderr, "memory_run: round %d: tapping %s on %s did not lead to %s\n", round, hop.tap,
                     name.c_str(), hop.leadsTo);
        return Visit::Failed;
    }
    if (round == 1) seen.push_back(name);
    return Visit::Done;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 100;
    bool rssCheck = true, windowed = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-rss-check"))
            rssCheck = false;
        else if (!std::strcmp(argv[i], "--window"))
            windowed = true;
        else {
            std::fprintf(stderr, "usage: memory_run [--rounds N] [--no-rss-check] [--window]\n");
            return 2;
        }
    }
    bench::GameSession game(bench::resourcesDir());
    if (!game.ok()) {
        std::fprintf(stderr, "memory_run: %s\n", game.error().c_str());
        return 2;
    }
    // The window's process keeps freed memory for reuse, as the desktop host does at its start.
    if (windowed) eng::keepFreedMemoryForReuse();
    bench::WindowView view;
    std::string error;
    if (windowed && !view.open(error)) {
        std::fprintf(stderr, "memory_run: no window: %s\n", error.c_str());
        return 2;
    }
    if (windowed) window = &view;
    if (windowed) game.engine().textures().setUnusedBudget(eng::TextureCache::kWindowUnusedBudget);
    const long peakLimit = windowed ? kWindowPeakLimitKiB : kPeakLimitKiB;
    if (!game.reach("Home", 5)) {
        std::fprintf(stderr, "memory_run: the game did not reach its home screen\n");
        return 1;
    }
    std::vector<std::string> seen;
    long afterTen = 0, peakFirst = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const Hop& hop : kRound)
            if (visit(game, hop, 0, round, seen) == Visit::Failed) return 1;
        for (int level = 1; level <= kLastLevel; ++level)
            if (visit(game, levelHop(level), level, round, seen) == Visit::Failed) return 1;
        // The record of platform calls is the test host's, not the game's: it is read and emptied.
        game.engine().log().clear();
        if (round == 1) peakFirst = bench::peakResidentKiB();
        if (round == 10) afterTen = bench::settledResidentKiB();
    }
    const long afterAll = bench::settledResidentKiB();
    std::string screens;
    for (const std::string& s : seen) screens += (screens.empty() ? "" : ", ") + s;
    std::printf("screens: %s\n", screens.c_str());
    std::printf("peak resident after one round: %ld KiB\n", peakFirst);
    // The kernel's high-water mark can read lower later than it did at a busier moment: the higher counts.
    const long peak = std::max(peakFirst, bench::peakResidentKiB());
    std::printf("peak resident over %d rounds: %ld KiB\n", rounds, peak);
    std::printf("game time: %.0f s over %d rounds\n", game.engine().director().time(), rounds);
    if (windowed) {
        std::printf("drawn in a window (%s); resident at the end: %ld KiB\n", view.rendererName().c_str(),
                    bench::settledResidentKiB());
        // Mesa's software OpenGL is code in the process: its driver and the LLVM it compiles shaders with.
        std::printf("of which the OpenGL driver's code (libLLVM, dri): %ld KiB\n",
                    bench::residentOfLibrariesKiB("libLLVM") + bench::residentOfLibrariesKiB("/dri/"));
        std::printf("freed memory handed back: at %d changes of screen, the longest in %.1f ms\n",
                    view.freedMemory().returns(), view.freedMemory().longestReturnMs());
        std::printf("window goal: a peak under 130 MB (%ld KiB): %s\n", kWindowPeakLimitKiB,
                    peak <= kWindowPeakLimitKiB ? "met" : "NOT met");
    }
    if (rssCheck && peak > peakLimit) {
        std::fprintf(stderr, "memory_run: the peak resident size %ld KiB is over %ld KiB\n", peak, peakLimit);
        return 1;
    }
    if (rounds < 10) return 0;
    const double growth = 100.0 * double(afterAll - afterTen) / double(afterTen);
    std::printf("resident after 10 rounds: %ld KiB, after %d rounds: %ld KiB (%+.1f %%)\n", afterTen, rounds,
                afterAll, growth);
    if (rssCheck && growth > 5.0) {
        std::fprintf(stderr, "memory_run: the resident size grew by %.1f %% from round 10 to round %d\n",
                     growth, rounds);
        return 1;
    }
    return 0;
}
