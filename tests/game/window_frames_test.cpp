// The window draws a frame only where it changed, over a copy of what keeps still. Played on the real
// home screen (a walking sponge, snow, sparkles, a pulsing title) and in room 3 at rest (every piece of
// dirt pulsing), frame after frame drawn only in its changed boxes over the picture before, the picture
// stays the one a whole redraw gives.
#include "support/game_fixture.h"

#include "engine/backend/sdl_offscreen.h"
#include "engine/backend/still_underlay.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/draw_record.h"
#include "engine/core/layer.h"
#include "game/shell/game_state.h"
#include "game/shell/scene_router.h"

#include <gtest/gtest.h>

namespace {

constexpr int kW = 1024, kH = 768;

class WindowFrames : public GameFixture {
protected:
    std::unique_ptr<eng::SdlOffscreen> target() {
        std::string error;
        auto t = eng::SdlOffscreen::create(kW, kH, error);
        EXPECT_TRUE(t) << error;
        t->setDesignSize({kW, kH});
        t->clear({0, 0, 0, 255});
        return t;
    }
    eng::Scene* scene() { return engine->director().getRunningScene(); }

    // Plays `frames` frames drawing only the boxes that changed, each from a copy of what kept still under
    // it, as the window does; every tenth the picture is compared with a whole redraw of that frame. Returns
    // the share of the picture drawn again on average, and in `still` how many commands the copy held at the
    // end.
    double playInPart(int frames, size_t& still) {
        auto shown = target();
        eng::StillUnderlay underlay(shown->sdlRenderer());
        eng::DrawRecord before, now;
        eng::drawTree(scene(), before);
        before.replay(shown->renderer());
        long drawn = 0;
        for (int i = 1; i <= frames; ++i) {
            runner->stepFrame();
            now.clear();
            eng::drawTree(scene(), now);
            const std::vector<eng::PixelBox> boxes = now.changedSince(before, kW, kH);
            for (const eng::PixelBox& b : boxes) drawn += b.area();
            underlay.follow(now, before, kW, kH);
            underlay.drawBoxes(now, boxes, kW, kH);
            before.swap(now);
            if (i % 10) continue;
            // The frame's own record drawn whole, as the window draws a whole frame: a picture first shown
            // in this frame was recorded before its pixels were read, so a fresh draw would trim it.
            auto whole = target();
            before.replay(whole->renderer());
            EXPECT_TRUE(shown->readPixels().rgba == whole->readPixels().rgba) << "frame " << i;
        }
        still = underlay.count();
        return double(drawn) / frames / (kW * kH);
    }
};

TEST_F(WindowFrames, HomeAndARoomAtRestDrawnInPartShowWhatAWholeRedrawShows) {
    launch();
    ASSERT_TRUE(reach("Home"));
    run("wait 2");
    size_t still = 0;
    EXPECT_LT(playInPart(60, still), 0.6) << "the home screen is not drawn whole every frame";
    EXPECT_GE(still, 2u) << "the sky and the house are copied, not drawn again";

    ViewNo = 3;
    NextNo = 1;
    goThroughLoading();
    ASSERT_TRUE(reach("BathRoom"));
    run("wait 2.5");
    EXPECT_LT(playInPart(60, still), 0.4) << "a room at rest is drawn again only around what pulses";
    EXPECT_GE(still, 20u) << "the room's walls and furniture under the pulsing dirt are copied";
}

} // namespace
