// How many threads the window asks of Mesa's software rasteriser: enough for the display's full screen,
// no more than the cores it may use, and never over a count the player set.
#include "engine/backend/sdl_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(DrawThreads, OneAQuarterOfTheLaunchScreenWithinTheCores) {
    struct Case {
        long pixels, cores, threads;
    };
    const Case cases[] = {
        {.pixels = 1024 * 768, .cores = 15, .threads = 4},
        {.pixels = 1024 * 768 + 1, .cores = 15, .threads = 5},
        {.pixels = 1920 * 1080, .cores = 15, .threads = 11},
        {.pixels = 3840 * 2160, .cores = 15, .threads = 15},
        {.pixels = 1024 * 768, .cores = 2, .threads = 2},
        {.pixels = 320 * 240, .cores = 8, .threads = 1},
        {.pixels = 0, .cores = 0, .threads = 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::softwareDrawThreads(c.pixels, c.cores), c.threads)
            << c.pixels << " pixels, " << c.cores << " cores";
}

TEST(DrawThreads, TheWindowSetsTheCountOnceAndKeepsThePlayers) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::string kept = before ? before : "";
    setenv("LP_NUM_THREADS", "3", 1);
    eng::sizeSoftwareRasteriser(0);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
    // This test's display is 320 x 240: one thread.
    unsetenv("LP_NUM_THREADS");
    eng::sizeSoftwareRasteriser(0);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "1");
    if (before)
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
