// The window draws only where a frame changed: a frame's record against the one before gives the boxes
// to draw again, and drawing those boxes over the old picture gives the picture a whole redraw gives.
#include "draw_test_fixture.h"

#include "engine/backend/sdl_offscreen.h"
#include "engine/backend/still_underlay.h"
#include "engine/core/draw_record.h"

#include <functional>

namespace {

using namespace drawtest;

// Targets and their design size both use these numbers, so one design unit is one pixel and the
// positions below can be read as pixels.
constexpr int kW = 200, kH = 150;

// A small scene that every test changes and draws. The scene owns the sprites; a, b and c only
// point into it, so c must not be used once it has been removed.
struct Frames : DrawStage {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    Sprite *a = nullptr, *b = nullptr, *c = nullptr;
    // Kept here as well as in sprite c, so a case can replace the pixels without touching any
    // property of the sprite.
    std::shared_ptr<Texture> changing = solid(10, 10, kGreen, "changing");

    Frames() {
        scene->addChild(Sprite::createWithTexture(solid(kW, kH, {90, 90, 120, 255})))->setAnchorPoint({0, 0});
        a = scene->addChild(Sprite::createWithTexture(quarters(40, 40, kRed, kGreen, kBlue, kWhite)));
        a->setPosition(50, 50);
        // Half transparent, so its final colour depends on what lies beneath: drawing it again
        // over its own old pixels would give a different colour.
        b = scene->addChild(Sprite::createWithTexture(solid(30, 30, {255, 0, 0, 128})));
        b->setPosition(120, 80);
        b->setRotation(30);
        c = scene->addChild(Sprite::createWithTexture(changing));
        c->setPosition(170, 20);
    }

    std::unique_ptr<SdlOffscreen> target() {
        std::string error;
        auto t = SdlOffscreen::create(kW, kH, error);
        EXPECT_TRUE(t) << error;
        return t;
    }
    // Clearing first lets one record be used for several frames in turn.
    void record(DrawRecord& r) {
        r.clear();
        drawTree(scene.get(), r);
    }
    // The reference picture: the scene as it stands now, drawn in full on a new target that holds
    // nothing from earlier frames.
    Image whole() {
        auto t = target();
        t->setDesignSize({kW, kH});
        t->clear({0, 0, 0, 255});
        drawTree(scene.get(), t->renderer());
        return t->readPixels();
    }
};

// Adds up the boxes one by one, so the sum is a count of distinct pixels only when no two overlap.
long area(const std::vector<PixelBox>& boxes) {
    long n = 0;
    for (const PixelBox& b : boxes) n += b.area();
    return n;
}

TEST(DrawRecord, BoxesDrawnOverTheOldPictureGiveTheWholeRedrawsPicture) {
    struct Case {
        const char* change;
        std::function<void(Frames&)> apply;
        bool local; // touches a small part of the picture
    };
    const Case cases[] = {
        {"a sprite moves by a fraction of a pixel", [](Frames& f) { f.a->setPosition(52.5f, 49.25f); }, true},
        {"a sprite turns", [](Frames& f) { f.b->setRotation(47); }, true},
        {"a sprite fades", [](Frames& f) { f.b->setOpacity(90); }, true},
        {"a sprite goes away", [](Frames& f) { f.c->removeFromParent(); }, true},
        {"a sprite comes",
         [](Frames& f) {
             f.scene->addChild(Sprite::createWithTexture(solid(12, 12, kWhite)))->setPosition(20, 130);
         },
         false},
        {"a sprite leaves the picture", [](Frames& f) { f.a->setPosition(-500, 50); }, true},
        {"a sprite parked off the picture comes as another changes",
         [](Frames& f) {
             // Order -1 puts the newcomer ahead of the other sprites, so each of them moves one
             // place along in the record. A comparison by place alone would take them all for
             // changed, background included, and fail the area check.
             f.scene->addChild(Sprite::createWithTexture(solid(12, 12, kWhite)), -1)->setPosition(-300, 50);
             f.c->setColor({255, 0, 0});
         },
         true},
        {"a picture changes its pixels",
         [](Frames& f) { f.changing->replacePixels(10, 10, std::vector<uint8_t>(400, 255)); }, true},
        {"two sprites change far apart",
         [](Frames& f) {
             f.a->setScale(1.1f), f.c->setColor({255, 0, 0});
         },
         true},
        {"the background moves", [](Frames& f) { f.scene->children().front()->setPositionX(3); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        // A new scene for each case, so changes do not pile up.
        Frames f;
        DrawRecord before, after;
        f.record(before);
        // This target must receive the old picture before the change is applied, since the boxes
        // are later drawn on top of it.
        auto shown = f.target();
        shown->setDesignSize({kW, kH});
        shown->clear({0, 0, 0, 255});
        drawTree(f.scene.get(), shown->renderer());

        k.apply(f);
        f.record(after);
        const std::vector<PixelBox> boxes = after.changedSince(before, kW, kH);
        // Every case changes something visible, so no boxes means a missed change; the assertion
        // then ends the whole test, later cases included.
        ASSERT_FALSE(boxes.empty());
        if (k.local) {
            // The limit is 200 * 150 / 2 = 15000 pixels.
            EXPECT_LT(area(boxes), kW * kH / 2) << "only the changed part is drawn again";
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].x0 < boxes[j].x1 && boxes[j].x0 < boxes[i].x1 &&
                             boxes[i].y0 < boxes[j].y1 && boxes[j].y0 < boxes[i].y1)
                    << "boxes do not overlap";
        StillUnderlay(shown->sdlRenderer()).drawBoxes(after, boxes, kW, kH);
        // Compared byte for byte, with no tolerance, so even a slight difference at a box's edge
        // fails.
        EXPECT_TRUE(shown->readPixels().rgba == f.whole().rgba);
    }
}

TEST(DrawRecord, AFrameThatChangesNothingHasNothingToDraw) {
    Frames f;
    DrawRecord before, after;
    f.record(before);
    // Set again to what they were: the same picture.
    f.a->setPosition(f.a->getPosition());
    f.b->setOpacity(f.b->getOpacity());
    f.record(after);
    EXPECT_TRUE(after.sameAs(before));
    EXPECT_TRUE(after.changedSince(before, kW, kH).empty());
    // A change wholly off the picture has nothing to draw either.
    f.c->setPosition(-100, -100);
    // Recorded anew with c already outside; against the first record, its leaving (170, 20) would
    // give a box.
    f.record(before);
    f.c->setPosition(-120, -100);
    f.record(after);
    // The record keeps sprites that lie off the picture, so the two differ, while the boxes are
    // limited to the picture and come out empty.
    EXPECT_FALSE(after.sameAs(before));
    EXPECT_TRUE(after.changedSince(before, kW, kH).empty());
}

TEST(DrawRecord, AReplayDrawsWhatTheTreeDraws) {
    Frames f;
    DrawRecord r;
    f.record(r);
    auto t = f.target();
    t->setDesignSize({kW, kH});
    t->clear({0, 0, 0, 255});
    r.replay(t->renderer());
    EXPECT_TRUE(t->readPixels().rgba == f.whole().rgba);
}

} // namespace

TEST(DrawRecord, BoxesAreJoinedWhereAJoinAddsFewPixelsAndNeverOverlap) {
    struct Case {
        const char* what;
        std::vector<PixelBox> boxes;
        // The first number is the most boxes that may remain, the second the most extra pixels a
        // join may add and still be made for its own sake. The neighbours cover 200 pixels and
        // their join 22 * 10 = 220, so 20 extra is just allowed. With -1 no join of separate boxes
        // qualifies, and only the count forces one.
        size_t most;
        long cheap;
        size_t left;
    };
    // In the last case, joining the first two boxes adds 1600 - 800 = 800 pixels and runs into the
    // third, which would leave one box. Joining either with the third adds 1500 - 900 = 600 and
    // leaves two.
    const Case cases[] = {
        {"neighbours join", {{0, 0, 10, 10}, {12, 0, 22, 10}}, SIZE_MAX, 20, 1},
        {"far apart they stay apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, SIZE_MAX, 20, 2},
        {"too many join even when far apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, 1, -1, 1},
        {"the cheapest join comes first", {{0, 0, 10, 40}, {30, 0, 40, 40}, {15, 10, 25, 60}}, 2, -1, 2},
    };
    for (const Case& c : cases) {
        std::vector<PixelBox> boxes = c.boxes;
        joinBoxes(boxes, c.most, c.cheap);
        EXPECT_EQ(boxes.size(), c.left) << c.what;
        // The boxes given do not overlap, so their sum is the exact number of pixels the result
        // has to hold.
        long covered = 0;
        for (const PixelBox& b : c.boxes) covered += b.area();
        EXPECT_GE(area(boxes), covered) << c.what << ": every pixel stays in a box";
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].x0 < boxes[j].x1 && boxes[j].x0 < boxes[i].x1 &&
                             boxes[i].y0 < boxes[j].y1 && boxes[j].y0 < boxes[i].y1)
                    << c.what;
    }
}
