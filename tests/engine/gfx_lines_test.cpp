// Line nodes: thick segments with round ends in their colour, kept until cleared.
#include "draw_test_fixture.h"
#include "engine/gfx/lines.h"

namespace {

using namespace drawtest;

// A point to sample and whether the black segment should cover it; the red one is checked on its
// own below.
struct Probe {
    float x, y;
    bool inked;
};

// The black segment spans x 20 to 80 with radius 5, so its ends reach 15 and 85. The corner probe
// (16, 55) lies 4 and 5 units from the end point, about 6.4 away, and must stay white.
TEST(GfxLines, SegmentsCoverTheirRadiusWithRoundEnds) {
    DrawStage stage;
    auto root = Node::create();
    Lines* lines = root->addChild(Lines::create());
    EXPECT_STREQ(lines->typeName(), "Lines");
    lines->drawSegment({20, 50}, {80, 50}, 5, {0, 0, 0, 1});
    lines->drawSegment({50, 10}, {50, 30}, 2, {1, 0, 0, 1});
    Image img = stage.render(root.get(), 100, 100, {255, 255, 255, 255});
    const Probe probes[] = {
        {50, 50, true},  {50, 53, true},  {50, 56, false}, {50, 43, false}, // 5 either side of the middle
        {17, 50, true},  {13, 50, false}, {83, 50, true},  {86, 50, false}, // round ends reach 5 beyond
        {16, 55, false}, {83, 55, false},                                   // but not into the corners
    };
    for (const Probe& p : probes) {
        Rgba c = at(img, p.x, p.y);
        // The background has red 255 and the segment 0, so a limit of 64 leaves room for a
        // softened edge.
        EXPECT_EQ(c.r < 64, p.inked) << "at (" << p.x << ", " << p.y << ") " << c;
    }
    EXPECT_TRUE(near(at(img, 50, 20), kRed)) << at(img, 50, 20);
    // 3 units from the axis, beyond this segment's own radius of 2.
    EXPECT_TRUE(near(at(img, 53, 20), kWhite)) << at(img, 53, 20);
}

TEST(GfxLines, OpacityBlendsAndClearRemovesEverySegment) {
    DrawStage stage;
    auto root = Node::create();
    Lines* lines = root->addChild(Lines::create());
    lines->drawSegment({10, 50}, {90, 50}, 5, {0, 0, 0, 1});
    lines->setOpacity(128);
    Image half = stage.render(root.get(), 100, 100, {255, 255, 255, 255});
    // Black at 128/255 over white leaves 255 - 128 = 127.
    EXPECT_TRUE(near(at(half, 50, 50), {127, 127, 127, 255})) << at(half, 50, 50);
    lines->clear();
    EXPECT_EQ(lines->segmentCount(), 0u);
    Image none = stage.render(root.get(), 100, 100, {255, 255, 255, 255});
    EXPECT_TRUE(near(at(none, 50, 50), kWhite)) << at(none, 50, 50);
}

} // namespace
