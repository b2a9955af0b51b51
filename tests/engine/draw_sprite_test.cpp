// Sprites drawn through the software backend land on the pixels their anchor, scale, rotation, flips
// and parent chain say. The picture has four coloured quarters so that turns and flips show.
#include "draw_test_fixture.h"
#include "engine/backend/sdl_offscreen.h"
#include "engine/core/draw_record.h"

#include <functional>

namespace {

using namespace drawtest;

// Builds a small node tree for each case, draws it off screen and compares single pixels with the
// colours worked out by hand. A Case hangs the sprite it is given into the tree, and its Probes
// name points in design units with y up, some inside the sprite and some just outside its edges.
// Later tests leave this table and check a target whose shape differs from the design area,
// extreme positions and scales, a picture filling a large target, and how often a texture is
// uploaded.
struct Probe {
    float x, y;
    Rgba expect;
};

struct Case {
    const char* name;
    // The function owns the sprite it receives and has to move it into the tree under root;
    // otherwise the sprite is destroyed on return and nothing is drawn.
    std::function<void(Node& root, std::unique_ptr<Sprite> sprite)> place;
    std::vector<Probe> probes;
};

// 20 × 10 units: red top-left, green top-right, blue bottom-left, white bottom-right.
std::unique_ptr<Sprite> fourColours() {
    return Sprite::createWithTexture(quarters(20, 10, kRed, kGreen, kBlue, kWhite));
}

TEST(DrawSprite, LandsOnTheExpectedPixels) {
    const Case cases[] = {
        {"centred on its position",
         [](Node& root, std::unique_ptr<Sprite> s) {
             // With no anchor set the sprite is centred: 20 × 10 units at (50, 50) cover x 40 to
             // 60 and y 45 to 55. The clear probes lie one to two units or so beyond each edge.
             s->setPosition(50, 50);
             root.addChild(std::move(s));
         },
         {{45, 52, kRed},
          {55, 52, kGreen},
          {45, 47, kBlue},
          {55, 47, kWhite},
          {38, 50, kClear},
          {61, 50, kClear},
          {50, 56, kClear},
          {50, 43, kClear}}},
        {"anchor at the bottom-left corner",
         [](Node& root, std::unique_ptr<Sprite> s) {
             // The position now names the bottom-left corner, so the sprite covers x 10 to 30 and
             // y 10 to 20.
             s->setAnchorPoint({0, 0});
             s->setPosition(10, 10);
             root.addChild(std::move(s));
         },
         {{12, 18, kRed},
          {28, 18, kGreen},
          {12, 12, kBlue},
          {28, 12, kWhite},
          {8, 15, kClear},
          {31, 15, kClear},
          {20, 21, kClear},
          {20, 8, kClear}}},
        {"anchor at the top-right corner",
         [](Node& root, std::unique_ptr<Sprite> s) {
             // The sprite hangs left of and below its position, covering x 30 to 50 and y 40 to
             // 50.
             s->setAnchorPoint({1, 1});
             s->setPosition(50, 50);
             root.addChild(std::move(s));
         },
         {{32, 48, kRed},
          {48, 48, kGreen},
          {32, 42, kBlue},
          {48, 42, kWhite},
          {52, 45, kClear},
          {40, 51, kClear},
          {28, 45, kClear}}},
        {"scaled about its anchor",
         [](Node& root, std::unique_ptr<Sprite> s) {
             s->setPosition(50, 50);
             // The size becomes 40 × 30 about the unmoved centre, so the sprite covers x 30 to 70
             // and y 35 to 65. Unequal factors would show the axes being swapped.
             s->setScale(2, 3);
             root.addChild(std::move(s));
         },
         {{32, 63, kRed},
          {68, 63, kGreen},
          {32, 37, kBlue},
          {68, 37, kWhite},
          {28, 50, kClear},
          {71, 50, kClear},
          {50, 66, kClear},
          {50, 33, kClear}}},
        {"turned 90 degrees clockwise",
         [](Node& root, std::unique_ptr<Sprite> s) {
             s->setPosition(50, 50);
             // Positive angles turn clockwise. The middle of the red quarter, at (-5, 2.5) from
             // the centre, goes to (2.5, 5), so red is found at (52, 58). The covered area becomes
             // 10 wide and 20 high.
             s->setRotation(90);
             root.addChild(std::move(s));
         },
         {{52, 58, kRed},
          {52, 42, kGreen},
          {47, 58, kBlue},
          {47, 42, kWhite},
          {43, 50, kClear},
          {56, 50, kClear},
          {50, 61, kClear},
          {50, 38, kClear}}},
        {"turned 180 degrees",
         [](Node& root, std::unique_ptr<Sprite> s) {
             s->setPosition(50, 50);
             // The covered area is the same as without a turn, so the colours alone tell the two
             // apart.
             s->setRotation(180);
             root.addChild(std::move(s));
         },
         {{55, 47, kRed}, {45, 47, kGreen}, {55, 52, kBlue}, {45, 52, kWhite}}},
        {"flipped horizontally",
         [](Node& root, std::unique_ptr<Sprite> s) {
             s->setPosition(50, 50);
             // The flip swaps left and right inside the same area and does not move the sprite.
             s->setFlippedX(true);
             root.addChild(std::move(s));
         },
         {{45, 52, kGreen}, {55, 52, kRed}, {45, 47, kWhite}, {55, 47, kBlue}}},
        {"flipped vertically",
         [](Node& root, std::unique_ptr<Sprite> s) {
             s->setPosition(50, 50);
             s->setFlippedY(true);
             root.addChild(std::move(s));
         },
         {{45, 52, kBlue}, {55, 52, kWhite}, {45, 47, kRed}, {55, 47, kGreen}}},
        {"flipped both ways and turned",
         [](Node& root, std::unique_ptr<Sprite> s) {
             s->setPosition(50, 50);
             // Two flips equal a half turn, so with the quarter turn red ends three quarters
             // round: from (-5, 2.5) to (5, -2.5) and then to (-2.5, -5), which the probe at (47,
             // 42) meets.
             s->setFlippedX(true);
             s->setFlippedY(true);
             s->setRotation(90);
             root.addChild(std::move(s));
         },
         {{52, 58, kWhite}, {52, 42, kBlue}, {47, 58, kGreen}, {47, 42, kRed}}},
        {"through a moved and scaled parent",
         [](Node& root, std::unique_ptr<Sprite> s) {
             // The tree owns the parent and this pointer just refers to it. The parent's scale
             // applies to the child's position as well as its size: the corner lands at 20 + 2 × 5
             // = 30, and the sprite covers x 30 to 70 and y 30 to 50.
             Node* parent = root.addChild(Node::create());
             parent->setPosition(20, 20);
             parent->setScale(2);
             s->setAnchorPoint({0, 0});
             s->setPosition(5, 5);
             parent->addChild(std::move(s));
         },
         {{32, 48, kRed},
          {68, 48, kGreen},
          {32, 32, kBlue},
          {68, 32, kWhite},
          {50, 52, kClear},
          {28, 40, kClear},
          {72, 40, kClear},
          {50, 28, kClear}}},
        {"through a parent turned counter-clockwise",
         [](Node& root, std::unique_ptr<Sprite> s) {
             Node* parent = root.addChild(Node::create());
             parent->setPosition(50, 50);
             // The child stays at the parent's origin, so it turns about (50, 50). The opposite
             // sign sends red to the lower left, where the clockwise case had it at the upper
             // right.
             parent->setRotation(-90);
             parent->addChild(std::move(s));
         },
         {{47, 42, kRed}, {47, 58, kGreen}, {52, 42, kBlue}, {52, 58, kWhite}, {57, 50, kClear}}},
    };
    for (const Case& c : cases) {
        // A fresh engine and root for each case keep earlier sprites out of the picture.
        DrawStage stage;
        auto root = Node::create();
        c.place(*root, fourColours());
        Image img = stage.render(root.get(), 100, 100);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(at(img, p.x, p.y), p.expect)) << c.name << ": at (" << p.x << ", " << p.y << ") "
                                                           << at(img, p.x, p.y) << " expected " << p.expect;
    }
}

// The view stretches the design area over the whole target (exact fit): here half the pixels across.
TEST(DrawSprite, DesignAreaIsFittedExactlyToTheTarget) {
    DrawStage stage;
    std::string error;
    auto target = stage.engine.graphics()->createOffscreen(50, 100, error);
    ASSERT_TRUE(target) << error;
    // The target is set up by hand because the stage's render makes the design area equal to the
    // pixel size. Here x is halved and y is kept.
    target->setDesignSize({100, 100});
    target->clear({0, 0, 0, 0});
    auto root = Node::create();
    Sprite* s = root->addChild(fourColours());
    s->setAnchorPoint({0, 0});
    drawTree(root.get(), target->renderer());
    Image img = target->readPixels();
    // The 20 × 10 sprite covers 10 × 10 pixels at the bottom-left.
    EXPECT_TRUE(near(at(img, 2, 7), kRed)) << at(img, 2, 7);
    EXPECT_TRUE(near(at(img, 7, 2), kWhite)) << at(img, 7, 2);
    // This pixel would be white if the width had stayed at 20, so it shows that x was really
    // halved.
    EXPECT_TRUE(near(at(img, 11, 2), kClear)) << at(img, 11, 2);
    EXPECT_TRUE(near(at(img, 2, 11), kClear)) << at(img, 2, 11);
}

} // namespace

namespace {

using namespace drawtest;

// Far beyond the target the software rasteriser's fixed-point numbers overflow; the renderer clips
// first, so a parked sprite draws nothing and a hugely scaled one covers the target.
TEST(DrawSprite, FarAndHugeSpritesDrawRight) {
    struct Case {
        const char* name;
        Vec2 at;
        float scale, rotation;
        Rgba centre;
    };
    // The last case has a half width of 2 × 1e9 units around 1e9, so it spans -1e9 to 3e9 and
    // still covers the target. The second parked sprite is 200 units wide, far too small to reach
    // it.
    const Case cases[] = {
        {"parked far away", {999999, 999999}, 1, 0, kClear},
        {"parked far away and scaled", {-999999, 999999}, 50, 30, kClear},
        {"scaled ten thousand times", {50, 50}, 1e4f, 0, kRed},
        {"scaled ten thousand times and turned", {50, 50}, 1e4f, 30, kRed},
        {"scaled a hundred million times", {50, 50}, 1e8f, 0, kRed},
        {"scaled a hundred million times and turned", {50, 50}, 1e8f, 45, kRed},
        {"a corner a billion units away", {1e9f, 1e9f}, 1e9f, 0, kRed},
    };
    for (const Case& c : cases) {
        DrawStage stage;
        auto root = Node::create();
        Sprite* s = root->addChild(Sprite::createWithTexture(solid(4, 4, kRed)));
        s->setPosition(c.at);
        s->setScale(c.scale);
        s->setRotation(c.rotation);
        Image img = stage.render(root.get(), 100, 100);
        EXPECT_TRUE(near(at(img, 50, 50), c.centre)) << c.name << ": " << at(img, 50, 50);
        // The centre alone could be hit by a small sprite; a pixel near the top-left corner shows
        // that the whole target is covered, or left empty.
        EXPECT_TRUE(near(at(img, 2, 97), c.centre)) << c.name << ": corner " << at(img, 2, 97);
    }
}

// A full-screen background is two triangles of a thousand pixels: both halves must show their own
// part of the picture (the software filler shifts the picture of triangles that large).
TEST(DrawSprite, AFullScreenPictureShowsEveryPartInItsPlace) {
    DrawStage stage;
    auto root = Node::create();
    Sprite* s = root->addChild(Sprite::createWithTexture(quarters(1024, 768, kRed, kGreen, kBlue, kWhite)));
    s->setPosition(512, 384);
    Image img = stage.render(root.get(), 1024, 768);
    // Whichever diagonal divides the picture into triangles, there are probes on both sides of it.
    // The second row lies off the corners, where a shifted picture would put a wrong quarter.
    const Probe probes[] = {{100, 700, kRed},   {924, 700, kGreen}, {100, 60, kBlue},    {924, 60, kWhite},
                            {600, 500, kGreen}, {420, 300, kBlue},  {1000, 400, kGreen}, {700, 100, kWhite}};
    for (const Probe& p : probes)
        EXPECT_TRUE(near(at(img, p.x, p.y), p.expect)) << p.x << ", " << p.y << ": " << at(img, p.x, p.y);
}

} // namespace

namespace {

using namespace drawtest;

// A picture goes to a renderer once per version of its pixels; a picture last drawn by a renderer that
// is gone is uploaded afresh by the next one, even one made at the same address.
TEST(DrawSprite, PicturesAreUploadedOncePerVersionAndRenderer) {
    DrawStage stage;
    auto texture = solid(8, 8, kRed);
    auto root = Node::create();
    Sprite* s = root->addChild(Sprite::createWithTexture(texture));
    s->setPosition(50, 50);
    // Each round makes a new renderer for the same texture and destroys it at the end, so a later
    // one may get the address of an earlier one.
    for (int round = 0; round < 3; ++round) {
        std::string error;
        auto target = SdlOffscreen::create(100, 100, error);
        ASSERT_TRUE(target) << error;
        target->setDesignSize({100, 100});
        drawTree(root.get(), target->renderer());
        // The second draw has the same pixels and the same renderer, so the count must stay at
        // one.
        drawTree(root.get(), target->renderer());
        EXPECT_EQ(target->sdlRenderer().uploads(), 1u) << "round " << round;
        texture->replacePixels(8, 8, solid(8, 8, kGreen)->pixels());
        target->clear({0, 0, 0, 0});
        drawTree(root.get(), target->renderer());
        // The count runs from the renderer's creation: one upload for red and one for green.
        EXPECT_EQ(target->sdlRenderer().uploads(), 2u) << "round " << round;
        EXPECT_TRUE(near(at(target->readPixels(), 50, 50), kGreen)) << "round " << round;
        texture->replacePixels(8, 8, solid(8, 8, kRed)->pixels());
    }
}

} // namespace

namespace {

using namespace drawtest;

// A sprite draws only the part of its picture that shows anything and a texel around it, and looks the
// same as when the whole picture is drawn.
TEST(DrawSprite, ClearMarginsOfAPictureAreNotDrawn) {
    for (const MarginCase& c : kMarginCases) {
        SCOPED_TRACE(c.name);
        auto trimmed = placePicture(c, marginedPicture(false)),
             whole = placePicture(c, marginedPicture(true));
        DrawRecord trimmedRecord, wholeRecord;
        drawTree(trimmed.get(), trimmedRecord);
        drawTree(whole.get(), wholeRecord);
        ASSERT_EQ(trimmedRecord.commandCount(), 1u);
        // The part drawn is 22 x 12 texels of the 40 x 20.
        const double share = double(trimmedRecord.commandPixels(0, 120, 100).area()) /
                             double(wholeRecord.commandPixels(0, 120, 100).area());
        EXPECT_LT(share, c.rotation == 0 ? 0.45 : 0.6);
        // The software renderer puts corners and texels on whole pixels, so elsewhere an edge may move by
        // one; the window's renderer is checked at every placement (window tests).
        if (c.scale != 1 || c.rotation != 0) continue;
        DrawStage stage;
        EXPECT_EQ(differentPixels(stage.render(trimmed.get(), 120, 100), stage.render(whole.get(), 120, 100)),
                  0);
    }
}

// What shows of a picture is found wherever its pixels come from: memory, new pixels, or a file.
TEST(DrawSprite, APictureKnowsWhichTexelsShow) {
    DrawStage stage;
    using Box = Texture::TexelBox;
    EXPECT_EQ(marginedPicture(false)->shownTexels(), (Box{10, 5, 30, 15}));
    EXPECT_EQ(solid(8, 4, kRed)->shownTexels(), (Box{0, 0, 8, 4}));
    auto clear = solid(8, 4, {255, 255, 255, 0});
    EXPECT_TRUE(clear->shownTexels().empty());
    auto root = Node::create();
    root->addChild(Sprite::createWithTexture(clear));
    DrawRecord record;
    drawTree(root.get(), record);
    EXPECT_EQ(record.commandCount(), 0u) << "a picture that shows nothing is not drawn";
    clear->replacePixels(40, 20, marginedPicture(false)->pixels());
    EXPECT_EQ(clear->shownTexels(), (Box{10, 5, 30, 15}));

    // Four blocks near the corners of a sparse picture are drawn as the four squares that hold them,
    // cut to the box around them.
    const std::vector<Box> squares = sparsePicture(false)->shownParts();
    EXPECT_EQ(squares,
              (std::vector<Box>{{9, 9, 32, 32}, {64, 9, 87, 32}, {9, 64, 32, 87}, {64, 64, 87, 87}}));
    EXPECT_EQ(sparsePicture(true)->shownParts(), (std::vector<Box>{{9, 9, 90, 90}})) << "spots all over it";
    EXPECT_EQ(marginedPicture(false)->shownParts(), (std::vector<Box>{{9, 4, 31, 16}}))
        << "mostly full: one box";

    ASSERT_TRUE(writePng(stage.dir + "margined.png", Image{40, 20, marginedPicture(false)->pixels()}));
    auto file = stage.engine.textures().get("margined.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->shownTexels(), (Box{0, 0, 40, 20})) << "unknown until read: all of it";
    file->pixels();
    EXPECT_EQ(file->shownTexels(), (Box{10, 5, 30, 15}));
}

} // namespace
