// Render targets draw a node tree off screen and save it as a PNG with alpha in the writable folder;
// the headless screenshot draws a scene at the device's pixel size; the texture cache can be emptied.
#include "draw_test_fixture.h"
#include "engine/backend/screenshot.h"
#include "engine/core/director.h"
#include "engine/gfx/render_texture.h"
#include "engine/platform/event_log.h"

namespace {

using namespace drawtest;

// Anchored at its bottom-left corner, so x and y give that corner and not the centre. A height of
// 0 means as high as it is wide.
std::unique_ptr<Sprite> square(Rgba c, float x, float y, float size = 10, float height = 0) {
    auto s = Sprite::createWithTexture(solid(int(size), int(height > 0 ? height : size), c));
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    return s;
}

TEST(GfxRenderTexture, SavesTheTreeAsAPngWithAlphaAndSaysSo) {
    DrawStage stage;
    auto layer = Node::create();
    layer->addChild(square(kRed, 0, 0));
    layer->addChild(square(kGreen, 20, 10))->setOpacity(128);
    // Shifts red to 5 to 15 on both axes and green to x 25 to 35, y 15 to 25; the probes below use
    // these shifted places.
    layer->setPosition(5, 5); // the tree is placed by its own transform
    auto target = RenderTexture::create(40, 30);
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->render(layer.get()));
    ASSERT_TRUE(target->saveToFile("Glimmerhome.png"));

    std::string error;
    std::optional<Image> saved = decodeImageFile(stage.dir + "Glimmerhome.png", error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->width, 40);
    EXPECT_EQ(saved->height, 30);
    EXPECT_TRUE(near(at(*saved, 10, 10), kRed)) << at(*saved, 10, 10);
    // Opacity ends up in the alpha channel while green stays at 255: the file holds the colour
    // unmultiplied.
    EXPECT_TRUE(near(at(*saved, 30, 20), {0, 255, 0, 128}, 3)) << at(*saved, 30, 20);
    // Where nothing was drawn the target stays transparent.
    EXPECT_EQ(at(*saved, 2, 2).a, 0);
    EXPECT_EQ(at(*saved, 38, 28).a, 0);

    const auto& events = stage.engine.log().events();
    ASSERT_FALSE(events.empty());
    // The save is logged last, under the plain file name without the folder.
    EXPECT_EQ(events.back().kind, "png");
    EXPECT_EQ(events.back().text("file"), "Glimmerhome.png");
}

TEST(GfxRenderTexture, RefusesBadSizesAndNamesOutsideTheWritableFolder) {
    DrawStage stage;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(RenderTexture::create(0, 30));
    auto target = RenderTexture::create(8, 8);
    ASSERT_TRUE(target);
    // Both a path that climbs out of the folder and one into a subfolder are refused, so a name
    // with a folder part does not get through.
    EXPECT_FALSE(target->saveToFile("../escape.png"));
    EXPECT_FALSE(target->saveToFile("sub/dir.png"));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("escape.png"), std::string::npos) << said;
    // A refused save leaves no event, so the log lists no file that was not written.
    EXPECT_TRUE(stage.engine.log().events().empty());
}

TEST(GfxRenderTexture, ShowsItsPictureOnScreen) {
    DrawStage stage;
    auto tree = Node::create();
    tree->addChild(square(kBlue, 0, 0, 20));
    auto root = Node::create();
    RenderTexture* target = root->addChild(RenderTexture::create(20, 20));
    ASSERT_TRUE(target->render(tree.get()));
    target->setPosition(50, 50);
    Image img = stage.render(root.get(), 100, 100);
    EXPECT_TRUE(near(at(img, 50, 50), kBlue)) << at(img, 50, 50);
    // The target is 20 wide and centred on its position, so it covers 40 to 60.
    EXPECT_TRUE(near(at(img, 62, 50), kClear)) << at(img, 62, 50);
}

// The design area (1024 × 768) is stretched over the device's pixels, whatever their shape.
TEST(GfxScreenshot, DrawsTheSceneAtTheScreenSize) {
    // Each axis is scaled on its own: 512 of 1024 becomes 150 of 300 pixels, and 384 of 768
    // becomes 50 of 100. The probes lie on both sides of x = 150 and y = 50.
    DrawStage stage;
    auto scene = Scene::create();
    scene->addChild(square(kRed, 0, 0, 512, 384));  // the bottom-left quarter of the design area
    // Starts at 1004 × 300 / 1024 = 294 and 748 × 100 / 768 = 97, so the last pixel (299, 99)
    // shows it.
    scene->addChild(square(kGreen, 1004, 748, 20)); // the top-right corner
    std::string file = stage.dir + "shot.png", error;
    ASSERT_TRUE(saveScreenshot(*scene, 300, 100, file, error)) << error;
    std::optional<Image> shot = decodeImageFile(file, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 300);
    EXPECT_EQ(shot->height, 100);
    EXPECT_TRUE(near(at(*shot, 140, 45), kRed)) << at(*shot, 140, 45);
    EXPECT_TRUE(near(at(*shot, 160, 45), kBlack)) << at(*shot, 160, 45);
    EXPECT_TRUE(near(at(*shot, 140, 55), kBlack)) << at(*shot, 140, 55);
    EXPECT_TRUE(near(at(*shot, 299, 99), kGreen)) << at(*shot, 299, 99);

    EXPECT_FALSE(saveScreenshot(*scene, 0, 100, file, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(saveScreenshot(*scene, 10, 10, stage.dir + "no/such/folder/shot.png", error));
    // A failed write is reported through the error text, with the file's name in it.
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

TEST(GfxTextureCache, RemoveUnusedKeepsWhatNodesStillShow) {
    DrawStage stage;
    stage.writePicture("Used.png", 4, 4, kRed);
    stage.writePicture("Unused.png", 4, 4, kGreen);
    TextureCache& cache = stage.engine.textures();
    auto root = Node::create();
    Sprite* sprite = root->addChild(Sprite::create("Used.png"));
    ASSERT_TRUE(sprite);
    // The result is not kept, so afterwards the cache alone holds this picture.
    ASSERT_TRUE(cache.get("Unused.png"));
    EXPECT_EQ(cache.size(), 2u);
    // Drops Unused.png; the other stays because the sprite still holds it.
    cache.removeUnused();
    EXPECT_EQ(cache.size(), 1u);
    // Empties the cache even of pictures in use, so the sprite's own hold is what keeps its
    // picture alive.
    cache.removeAll();
    EXPECT_EQ(cache.size(), 0u);
    // A sprite keeps its picture through a purge and still draws.
    sprite->setPosition(50, 50);
    Image img = stage.render(root.get(), 100, 100);
    EXPECT_TRUE(near(at(img, 50, 50), kRed)) << at(img, 50, 50);
}

} // namespace
