// The bar-type progress bar shows the part of its picture that its percentage, midpoint and change rate
// say, unsqueezed; progressTo runs the percentage over time.
#include "draw_test_fixture.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/gfx/progress_bar.h"

namespace {

using namespace drawtest;

struct Probe {
    float x, y;
    Rgba expect;
};

struct Case {
    const char* name;
    // The midpoint is the place the shown part grows from, in fractions of the picture with (0, 0)
    // at the bottom left. A rate of 1 lets that axis grow with the percentage; a rate of 0 keeps
    // it at full size.
    Vec2 midpoint, rate;
    float percent;
    std::vector<Probe> probes;
};

// A 40 × 40 picture centred at (50, 50), so covering 30..70 on both axes: red top-left, green top-right,
// blue bottom-left, white bottom-right.
TEST(GfxProgressBar, ShowsThePartOfThePictureItsSettingsSay) {
    // At 50 % from the middle the 40 units become 20, so x 40 to 60 shows: 42 and 58 are inside,
    // 38 and 62 outside. At 25 % from the left x 30 to 40 shows. If the whole picture were
    // squeezed into that strip, green would begin at 35, so red at 38 proves that it is cut
    // instead.
    const Case cases[] = {
        {"from the top edge down",
         {0, 1},
         {0, 1},
         50,
         {{35, 65, kRed}, {65, 65, kGreen}, {35, 52, kRed}, {35, 48, kClear}, {65, 35, kClear}}},
        {"from the bottom edge up",
         {0, 0},
         {0, 1},
         50,
         {{35, 35, kBlue}, {65, 35, kWhite}, {35, 48, kBlue}, {35, 52, kClear}, {65, 65, kClear}}},
        {"from the left edge",
         {0, 0.5f},
         {1, 0},
         50,
         {{35, 65, kRed}, {35, 35, kBlue}, {48, 50, kRed}, {52, 65, kClear}, {65, 35, kClear}}},
        {"from the right edge",
         {1, 0.5f},
         {1, 0},
         50,
         {{65, 65, kGreen}, {65, 35, kWhite}, {52, 65, kGreen}, {48, 65, kClear}, {35, 35, kClear}}},
        {"from the middle outwards",
         {0.5f, 0.5f},
         {1, 0},
         50,
         {{42, 65, kRed}, {58, 65, kGreen}, {38, 65, kClear}, {62, 35, kClear}}},
        {"both axes from the bottom-left",
         {0, 0},
         {1, 1},
         50,
         {{35, 35, kBlue}, {48, 48, kBlue}, {52, 35, kClear}, {35, 52, kClear}}},
        {"a quarter from the left is not squeezed",
         {0, 0.5f},
         {1, 0},
         25,
         {{32, 65, kRed}, {38, 65, kRed}, {42, 65, kClear}}},
        {"nothing at 0 %", {0, 1}, {0, 1}, 0, {{50, 69, kClear}, {50, 50, kClear}}},
        {"everything at 100 %", {0, 1}, {0, 1}, 100, {{35, 65, kRed}, {65, 35, kWhite}}},
    };
    for (const Case& c : cases) {
        DrawStage stage;
        auto root = Node::create();
        ProgressBar* bar =
            root->addChild(std::make_unique<ProgressBar>(quarters(40, 40, kRed, kGreen, kBlue, kWhite)));
        bar->setPosition(50, 50);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        // No background colour is passed, so the hidden part must come out fully transparent.
        Image img = stage.render(root.get(), 100, 100);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(at(img, p.x, p.y), p.expect)) << c.name << ": at (" << p.x << ", " << p.y << ") "
                                                           << at(img, p.x, p.y) << " expected " << p.expect;
    }
}

TEST(GfxProgressBar, ProgressToRunsThePercentageOverTime) {
    DrawStage stage;
    stage.writePicture("Logo.png", 8, 8, kRed);
    auto scene = Scene::create();
    // Kept before the move; the director owns the scene from then on and advances the actions of
    // its nodes.
    Scene* s = scene.get();
    director().runWithScene(std::move(scene));
    auto made = ProgressBar::create("Logo.png");
    ASSERT_TRUE(made);
    EXPECT_STREQ(made->typeName(), "ProgressBar");
    EXPECT_EQ(made->imageName(), "Logo.png");
    EXPECT_EQ(made->getContentSize(), Size(8, 8));
    ProgressBar* bar = s->addChild(std::move(made));
    bool called = false;
    // The callback writes to a local variable by reference, so the action must not run after this
    // test's scope ends. It stands second in the sequence and may fire only once the two seconds
    // are over.
    bar->run(seq(progressTo(2.0, 100), call([&] { called = true; })));
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(1.0 / 60.0);
    };
    frames(60);
    // One frame adds 100 / 120 = 0.83 %, more than the tolerance, so a lost or doubled frame would
    // show.
    EXPECT_NEAR(bar->getPercentage(), 50, 0.5);
    EXPECT_FALSE(called);
    frames(60);
    // The end value is reached, not merely approached, and the callback has run by the same frame.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_TRUE(called);
    EXPECT_FALSE(ProgressBar::create("NoSuchLogo.png"));
}

} // namespace
