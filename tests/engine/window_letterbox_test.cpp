// The picture's place in a window of any shape, and where a click in the window lands in the game.
#include "engine/backend/letterbox.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

TEST(Letterbox, TheLaunchScreenKeepsItsShapeCentredBetweenBars) {
    struct Case {
        const char* name;
        Size window, launch;
        Letterbox expect;
    };
    // The smaller of the two width and height ratios sets the scale, and fractions are dropped
    // from the bar and rounded in the picture. For 1260 by 560 the height decides: 1024 * 560 /
    // 768 = 746.67 gives 747, and (1260 - 747) / 2 = 256.5 gives 256. A side of zero gives the
    // default Letterbox.
    const Case cases[] = {
        {"same size", {1024, 768}, {1024, 768}, {0, 0, 1024, 768}},
        {"twice the size", {2048, 1536}, {1024, 768}, {0, 0, 2048, 1536}},
        {"wider: bars left and right", {1260, 560}, {1024, 768}, {256, 0, 747, 560}},
        {"taller: bars above and below", {700, 900}, {1024, 768}, {0, 187, 700, 525}},
        {"wide launch in a 4:3 window", {1024, 768}, {1920, 1080}, {0, 96, 1024, 576}},
        {"fullscreen 5:4 from 4:3", {1280, 1024}, {1024, 768}, {0, 32, 1280, 960}},
        {"a sliver of a window", {3, 1000}, {1024, 768}, {0, 499, 3, 2}},
        {"minimised", {0, 0}, {1024, 768}, {}},
        {"no launch screen", {800, 600}, {0, 0}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitLetterbox(c.window, c.launch), c.expect) << c.name;
}

TEST(Letterbox, ClicksAreMappedThroughThePictureAndNotTakenOnTheBars) {
    const Size design{1024, 768};
    const Letterbox box = fitLetterbox({700, 900}, {1024, 768}); // picture from row 187 to 712
    struct Case {
        const char* name;
        Vec2 window;
        std::optional<Vec2> expect;
    };
    // Window y grows downwards and design y upwards, so row 187 is 768 and row 712 is 0. Points
    // exactly on the picture's edges count as inside.
    const Case cases[] = {
        {"top-left corner of the picture", {0, 187}, Vec2{0, 768}},
        {"bottom-right corner", {700, 712}, Vec2{1024, 0}},
        {"centre", {350, 449.5f}, Vec2{512, 384}},
        {"top bar", {350, 100}, std::nullopt},
        {"bottom bar", {350, 800}, std::nullopt},
        {"left of the window", {-1, 400}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Vec2> got = windowToDesign(box, c.window, design);
        // Ends the test on a mismatch, so c.expect is read below only when it holds a value.
        ASSERT_EQ(got.has_value(), c.expect.has_value()) << c.name;
        if (got) {
            EXPECT_NEAR(got->x, c.expect->x, 0.01f) << c.name;
            EXPECT_NEAR(got->y, c.expect->y, 0.01f) << c.name;
        }
    }
    // A finger that slides onto a bar stays on the picture's edge, so it still lifts in the game.
    Vec2 edge = windowToDesignAtEdge(box, {350, 20}, design);
    // x is still scaled, 350 / 700 * 1024 = 512, while row 20 is held at the picture's top row.
    EXPECT_NEAR(edge.x, 512, 0.01f);
    EXPECT_NEAR(edge.y, 768, 0.01f);
    EXPECT_FALSE(windowToDesign(Letterbox{}, {0, 0}, design)) << "a minimised window takes no click";
}

TEST(Letterbox, WindowPointsMapBackOntoTheLaunchScreen) {
    const Size launch{1280, 600};
    const Letterbox picture = fitLetterbox({600, 900}, launch);
    // The points below are worked out for this picture: 600 * 600 / 1280 = 281.25 gives 281 rows.
    ASSERT_EQ(picture, (Letterbox{0, 309, 600, 281}));
    struct Case {
        Vec2 window, screen;
    };
    // Here y grows downwards on both sides, and points on the bars are mapped too.
    const Case cases[] = {
        {{0, 309}, {0, 0}},
        {{600, 590}, {1280, 600}},
        {{300, 449.5f}, {640, 300}},
        {{300, 100}, {640, -446.0f}}, // on the bar above the picture: off the screen
    };
    for (const Case& c : cases) {
        Vec2 p = windowToScreen(picture, launch, c.window);
        EXPECT_NEAR(p.x, c.screen.x, 0.01) << c.window.x << "," << c.window.y;
        // Wider than for x, because (100 - 309) * 600 / 281 is about -446.26.
        EXPECT_NEAR(p.y, c.screen.y, 0.5) << c.window.x << "," << c.window.y;
    }
}

} // namespace
