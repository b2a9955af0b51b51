// The window at rest: what the window process costs while the game shows a screen nobody touches,
// as CPU time (every thread, the OpenGL driver's too) over 10 s of real time in a 1024 x 768 window,
// the game stepped at 60 Hz by the desktop host's clock and drawn through its window canvas. Then the
// picture the window kept is checked against a full redraw of the same frame, and the pixels that really
// change from frame to frame are counted. Last, the floor: what one 16-pixel square changed every frame
// costs, the least any screen that moves at all can cost. Needs a display (Xvfb).
//   window_rest [--seconds S] [--whole] [--only WORD]
//     --whole: every changed frame drawn whole, for comparison; --only: the screens whose name holds WORD
//     ("home", "room", "map", "floor")
#include "room_play.h"
#include "window_view.h"

#include "engine/backend/frame_clock.h"
#include "engine/backend/memory_policy.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Rest {
    const char* name;
    int room;                     // a room played from its start, or 0
    int route = 0;                // else the screen a route opens, or 0 for the home screen
    const char* screen = nullptr; // that screen's layer class
    double settle = 0;            // seconds of play before the window opens: the screen's opening moves
    double goalCores = 0;         // 0: shown without a goal
};

constexpr Rest kRests[] = {
    {.name = "home screen at rest", .room = 0, .settle = 3, .goalCores = 0.15},
    {.name = "room 3 at rest", .room = 3, .goalCores = 0.5},
    // The map's first showing scrolls over the whole landscape for 10 s; at rest is after that.
    {.name = "the map at rest", .room = 0, .route = 100, .screen = "LevelScreen", .settle = 11},
};

// Plays `seconds` of real time as the desktop host does: input polled, owed steps taken, a frame drawn
// after them, and the wait for the next step slept through.
bool drawWhole = false;

void play(bench::WindowView& window, eng::Engine& engine, double seconds, const std::function<void()>& step,
          const std::function<eng::Scene*()>& scene) {
    eng::FrameClock clock(engine.director().getAnimationInterval());
    const double end = bench::processWallSeconds() + seconds;
    while (bench::processWallSeconds() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
                window.canvas().redrawEverythingNextFrame();
        const int steps = clock.stepsDue();
        for (int i = 0; i < steps; ++i) step();
        if (steps > 0 && drawWhole) window.canvas().redrawEverythingNextFrame();
        if (steps > 0)
            window.draw(scene(), engine);
        else
            clock.waitForNextStep();
    }
}

// The window process's CPU over `seconds` of play, in cores.
double coresOver(bench::WindowView& window, eng::Engine& engine, double seconds,
                 const std::function<void()>& step, const std::function<eng::Scene*()>& scene) {
    const double cpu0 = bench::processCpuSeconds(), wall0 = bench::processWallSeconds();
    play(window, engine, seconds, step, scene);
    return (bench::processCpuSeconds() - cpu0) / (bench::processWallSeconds() - wall0);
}

// The share of the window's pixels that differ from one frame to the next, over a few frames: what a
// redraw of exactly the changed pixels would have to draw.
double changedPixels(bench::RoomPlay& game, bench::WindowView& window) {
    constexpr int kFrames = 30;
    std::vector<uint8_t> before = window.readPicture();
    size_t differ = 0;
    for (int f = 0; f < kFrames; ++f) {
        game.frame();
        window.draw(game.scene(), game.game->engine());
        std::vector<uint8_t> after = window.readPicture();
        for (size_t i = 0; i + 4 <= after.size(); i += 4)
            differ += std::memcmp(&before[i], &after[i], 4) != 0;
        before.swap(after);
    }
    return double(differ) / kFrames / (bench::WindowView::kWidth * bench::WindowView::kHeight);
}

// Where the kept picture differs from the full redraw, for the report: how many pixels, their box and the
// largest difference in any colour; empty where they are the same.
std::string differences(const std::vector<uint8_t>& kept, const std::vector<uint8_t>& whole) {
    if (kept.size() != whole.size()) return " (pictures of different sizes)";
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1, most = 0;
    size_t count = 0;
    for (size_t i = 0; i + 4 <= kept.size(); i += 4) {
        int d = 0;
        for (size_t k = 0; k < 4; ++k) d = std::max(d, std::abs(int(kept[i + k]) - int(whole[i + k])));
        if (d == 0) continue;
        const int x = int(i / 4) % bench::WindowView::kWidth, y = int(i / 4) / bench::WindowView::kWidth;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        most = std::max(most, d);
        ++count;
    }
    if (count == 0) return "";
    char text[128];
    std::snprintf(text, sizeof text, " (%zu pixels from %d,%d to %d,%d, by up to %d levels)", count, x0, y0,
                  x1, y1, most);
    return text;
}

// The least a changed frame costs: a window-sized picture at rest with one 16-pixel square on it that
// changes every frame, drawn in part as the game is. Below this no screen that moves at all can go.
bool measureFloor(double seconds) {
    bench::RoomPlay game;
    bench::WindowView window;
    std::string error;
    if (!game.ok() || !window.open(error)) {
        std::fprintf(stderr, "window_rest: no floor: %s\n", game.ok() ? error.c_str() : "no game");
        return false;
    }
    constexpr int kW = bench::WindowView::kWidth, kH = bench::WindowView::kHeight, kSquare = 16;
    std::vector<uint8_t> sky(size_t(kW) * kH * 4), square(size_t(kSquare) * kSquare * 4, 255);
    for (size_t i = 0; i < sky.size(); i += 4)
        sky[i] = 90, sky[i + 1] = 140, sky[i + 2] = 200, sky[i + 3] = 255;
    auto scene = eng::Scene::create();
    scene->addChild(eng::Sprite::createWithTexture(std::make_shared<eng::Texture>("sky", kW, kH, sky)))
        ->setAnchorPoint({0, 0});
    eng::Sprite* dot = scene->addChild(
        eng::Sprite::createWithTexture(std::make_shared<eng::Texture>("square", kSquare, kSquare, square)));
    dot->setPosition(200, 200);
    eng::Engine& engine = game.game->engine();
    auto blink = [dot] { dot->setOpacity(dot->getOpacity() == 255 ? 254 : 255); };
    auto shown = [&scene] { return scene.get(); };
    play(window, engine, 1, blink, shown);
    const double cores = coresOver(window, engine, seconds, blink, shown);
    std::printf("the floor, one 16-pixel square changed every frame: %.3f of a core over %.0f s; %s\n", cores,
                seconds,
                window.canvas().drawsInPart() && !drawWhole ? "drawn in part" : "changed frames drawn whole");
    return true;
}

bool measure(const Rest& rest, double seconds) {
    bench::RoomPlay game;
    bool there = rest.room ? game.roomAtStart(rest.room) : game.ok() && game.game->reach("Home", 5);
    if (there && rest.route) there = game.game->route(rest.route, rest.screen);
    if (!there) {
        std::fprintf(stderr, "window_rest: %s cannot be reached: %s\n", rest.name, game.failure().c_str());
        return false;
    }
    game.game->wait(rest.settle);
    bench::WindowView window;
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr, "window_rest: no window: %s\n", error.c_str());
        return false;
    }
    // The first frames upload the screen's pictures; the rest is what a screen at rest costs.
    eng::Engine& engine = game.game->engine();
    auto step = [&game] { game.frame(); };
    auto scene = [&game] { return game.scene(); };
    play(window, engine, 2, step, scene);
    const uint64_t shownBefore = window.canvas().framesShown(), pixelsBefore = window.canvas().pixelsDrawn();
    const uint64_t stepsBefore = game.game->engine().director().frames();
    const double cores = coresOver(window, engine, seconds, step, scene);
    const uint64_t shown = window.canvas().framesShown() - shownBefore;
    const uint64_t steps = game.game->engine().director().frames() - stepsBefore;
    const double share = shown ? double(window.canvas().pixelsDrawn() - pixelsBefore) / double(shown) /
                                     (bench::WindowView::kWidth * bench::WindowView::kHeight)
                               : 0;
    // The kept picture against the same frame drawn whole.
    std::vector<uint8_t> kept = window.readPicture();
    window.canvas().redrawEverythingNextFrame();
    window.draw(game.scene(), game.game->engine());
    const std::string differ = differences(kept, window.readPicture());
    const double changed = changedPixels(game, window);
    char goal[64] = "no goal";
    if (rest.goalCores > 0)
        std::snprintf(goal, sizeof goal, "goal at most %.2f: %s", rest.goalCores,
                      cores <= rest.goalCores ? "met" : "NOT met");
    std::printf("%s: %.3f of a core over %.0f s (%s); %llu frames drawn of %llu steps, "
                "%.1f %% of the window each (%.1f %% of its pixels really change a frame); %s; picture %s a "
                "full redraw's%s\n",
                rest.name, cores, seconds, goal, (unsigned long long)shown, (unsigned long long)steps,
                100 * share, 100 * changed,
                window.canvas().drawsInPart() && !drawWhole ? "drawn in part" : "changed frames drawn whole",
                differ.empty() ? "equals" : "DIFFERS from", differ.c_str());
    return differ.empty();
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    const char* only = "";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--whole")) {
            drawWhole = true;
        } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: window_rest [--seconds S] [--whole] [--only WORD]\n");
            return 2;
        }
    }
    // As the desktop host does at its start.
    eng::keepFreedMemoryForReuse();
    bool ok = true;
    for (const Rest& rest : kRests)
        if (std::strstr(rest.name, only)) ok = measure(rest, seconds) && ok;
    if (std::strstr("the floor", only)) ok = measureFloor(seconds) && ok;
    return ok ? 0 : 1;
}
