// Frame animation from image files: each picture shows for its time, in order, and a missing frame
// keeps the one before it on screen.
#include "draw_test_fixture.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/gfx/animation.h"

#include <algorithm>

namespace {

using namespace drawtest;

// Writes three small pictures into the stage's folder, runs an empty scene and moves time on by
// fixed steps of a sixtieth of a second, so no real clock affects the result. The tests add a
// sprite to that scene, start an animation on it and check the image name after a counted number
// of frames.
struct AnimStage : DrawStage {
    Scene* scene = nullptr;
    AnimStage() {
        writePicture("Flush1.png", 10, 10, kRed);
        writePicture("Flush2.png", 12, 10, kGreen);
        writePicture("Flush3.png", 14, 10, kBlue);
        auto s = Scene::create();
        // Taken before the move below, which hands the scene to the director and leaves s empty.
        scene = s.get();
        director().runWithScene(std::move(s));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(1.0 / 60.0);
    }
};

TEST(GfxAnimation, ShowsEachFrameForItsTimeAndLoopsWhenRepeated) {
    AnimStage stage;
    Sprite* sprite = stage.scene->addChild(Sprite::create("Flush1.png"));
    ASSERT_TRUE(sprite);
    auto anim = Animation::create({"Flush1.png", "Flush2.png", "Flush3.png"}, 0.15f);
    EXPECT_NEAR(anim->duration(), 0.45, 1e-6);
    sprite->run(repeatForever(animate(anim)));
    struct Step {
        int frames;
        const char* image;
    };
    // 0.15 s is 9 frames; the action takes its first step in the frame after it starts.
    const Step steps[] = {
        {5, "Flush1.png"}, {5, "Flush2.png"}, {9, "Flush3.png"}, {9, "Flush1.png"}, {9, "Flush2.png"}};
    int total = 0;
    // The totals are 5, 10, 19, 28 and 37 frames. With the first step spent on starting, 10 frames
    // make 9/60 = 0.15 s, so each check after the first falls on the very frame where the picture
    // changes.
    for (const Step& s : steps) {
        stage.frames(s.frames);
        total += s.frames;
        EXPECT_EQ(sprite->imageName(), s.image) << "after " << total << " frames";
    }
    EXPECT_EQ(sprite->getContentSize(), Size(12, 10));
}

TEST(GfxAnimation, MissingFrameKeepsThePictureBeforeIt) {
    AnimStage stage;
    Sprite* sprite = stage.scene->addChild(Sprite::create("Flush1.png"));
    ASSERT_TRUE(sprite);
    bool done = false;
    sprite->run(seq(animate(Animation::create({"Flush2.png", "FlushGone.png", "Flush3.png"}, 0.1f)),
                    call([&] { done = true; })));
    // At 6 frames a picture, 9 frames reach 8/60 s, inside the missing picture's turn; 10 more
    // reach 18/60 = 0.3 s, the end.
    stage.frames(9);
    EXPECT_EQ(sprite->imageName(), "Flush2.png");
    stage.frames(10);
    EXPECT_EQ(sprite->imageName(), "Flush3.png");
    EXPECT_TRUE(done);
    const auto& missing = stage.engine.missing().names();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "FlushGone.png"), missing.end());
}

} // namespace
