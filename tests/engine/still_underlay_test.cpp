// The window copies what keeps still under what moves from a picture of its own: it takes in the still
// part once a screen has settled, lets go of it the moment a part of it starts to move or the screen
// changes, and every frame shows what a whole redraw shows.
#include "draw_test_fixture.h"

#include "engine/backend/sdl_offscreen.h"
#include "engine/backend/still_underlay.h"
#include "engine/core/draw_record.h"

namespace {

using namespace drawtest;

constexpr int kW = 200, kH = 150;

struct StillAndMoving : DrawStage {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    Sprite *floor = nullptr, *chair = nullptr, *pulse = nullptr;
    std::unique_ptr<SdlOffscreen> shown = target();
    StillUnderlay underlay{shown->sdlRenderer()};
    DrawRecord before, now;
    int frame = 0;

    StillAndMoving() {
        floor = scene->addChild(Sprite::createWithTexture(solid(kW, kH, {90, 90, 120, 255})));
        floor->setAnchorPoint({0, 0});
        // Big enough that only keeping still for a while lets it into the picture.
        chair = scene->addChild(Sprite::createWithTexture(quarters(60, 60, kRed, kGreen, kBlue, kWhite)));
        chair->setPosition(60, 70);
        pulse = scene->addChild(Sprite::createWithTexture(solid(20, 20, {255, 255, 0, 200})));
        pulse->setPosition(75, 75);
        drawTree(scene.get(), before);
        before.replay(shown->renderer());
    }

    std::unique_ptr<SdlOffscreen> target() {
        std::string error;
        auto t = SdlOffscreen::create(kW, kH, error);
        EXPECT_TRUE(t) << error;
        t->setDesignSize({kW, kH});
        t->clear({0, 0, 0, 255});
        return t;
    }

    // Frames in which the yellow square pulses (and `alsoMoves`, if any, moves a pixel), each drawn as
    // the window draws it and checked against a whole redraw.
    void play(int frames, Sprite* alsoMoves = nullptr) {
        for (int i = 0; i < frames; ++i, ++frame) {
            pulse->setOpacity(uint8_t(120 + (frame % 2) * 100));
            if (alsoMoves) alsoMoves->setPositionX(alsoMoves->getPositionX() + 1);
            now.clear();
            drawTree(scene.get(), now);
            underlay.follow(now, before, kW, kH);
            underlay.drawBoxes(now, now.changedSince(before, kW, kH), kW, kH);
            before.swap(now);
            auto whole = target();
            drawTree(scene.get(), whole->renderer());
            ASSERT_TRUE(shown->readPixels().rgba == whole->readPixels().rgba) << "frame " << frame;
        }
    }
};

TEST(StillUnderlay, HoldsWhatKeepsStillAndLetsGoOfWhatStartsToMove) {
    StillAndMoving s;
    s.play(40);
    EXPECT_EQ(s.underlay.count(), 2u) << "the floor and the chair under the pulsing square";

    s.play(1, s.chair);
    EXPECT_EQ(s.underlay.count(), 0u) << "a moving chair is not copied from the picture";
    s.play(40, s.chair);
    EXPECT_EQ(s.underlay.count(), 1u) << "the floor alone keeps still";

    // Another screen: everything changes at once.
    s.floor->setTexture(solid(kW, kH, {20, 140, 40, 255}, "grass"));
    s.play(1);
    EXPECT_EQ(s.underlay.count(), 0u);
    s.play(40);
    EXPECT_EQ(s.underlay.count(), 2u);
}

TEST(StillUnderlay, AThingThatMovesIntoTheHeldPlacesIsNotCopied) {
    // The chair goes: the pulsing square takes its place in the drawing order, inside the held part.
    StillAndMoving s;
    s.play(40);
    ASSERT_EQ(s.underlay.count(), 2u);
    s.scene->removeChild(s.chair);
    s.play(1);
    EXPECT_EQ(s.underlay.count(), 0u);
    s.play(40);
    EXPECT_EQ(s.underlay.count(), 1u);
}

} // namespace
