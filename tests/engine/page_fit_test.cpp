// The picture on a surface resized after launch: the launch proportions, as large as fits, centred,
// and touches on it land where the launch-sized screen had them.
#include "engine/backend/page_fit.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

TEST(PageFit, KeepsTheLaunchProportionsCentredWithBars) {
    struct Case {
        const char* name;
        Size launch;
        int w, h;
        PixelRect expect;
    };
    const Case cases[] = {
        {"unchanged", {1024, 768}, 1024, 768, {0, 0, 1024, 768}},
        {"twice as large", {1024, 768}, 2048, 1536, {0, 0, 2048, 1536}},
        {"wider: bars left and right", {1024, 768}, 1600, 768, {288, 0, 1024, 768}},
        {"turned: bars above and below", {1280, 600}, 600, 900, {0, 309, 600, 281}},
        {"odd sizes round to whole pixels", {1000, 700}, 333, 999, {0, 383, 333, 233}},
        {"no launch size: the whole surface", {0, 0}, 640, 480, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) EXPECT_EQ(letterbox(c.launch, c.w, c.h), c.expect) << c.name;
}

TEST(PageFit, SurfacePointsMapBackOntoTheLaunchScreen) {
    const Size launch{1280, 600};
    const PixelRect picture = letterbox(launch, 600, 900);
    struct Case {
        Vec2 surface, screen;
    };
    const Case cases[] = {
        {{0, 309}, {0, 0}},
        {{600, 590}, {1280, 600}},
        {{300, 449.5f}, {640, 300}},
        {{300, 100}, {640, -446.0f}}, // on the bar above the picture: off the screen
    };
    for (const Case& c : cases) {
        Vec2 p = surfaceToScreen(picture, launch, c.surface);
        EXPECT_NEAR(p.x, c.screen.x, 0.01) << c.surface.x << "," << c.surface.y;
        EXPECT_NEAR(p.y, c.screen.y, 0.5) << c.surface.x << "," << c.surface.y;
    }
}

} // namespace
