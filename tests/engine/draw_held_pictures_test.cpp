// A window holds each picture once: after its upload the decoded pixels go, and they are decoded again
// only where something else needs them (another renderer, a device that lost its textures).
#include "draw_test_fixture.h"

#include "engine/backend/sdl_offscreen.h"

namespace {

using namespace drawtest;

struct HeldPictures : DrawStage {
    std::unique_ptr<SdlOffscreen> target(bool releaseAfterUpload) {
        std::string error;
        auto t = SdlOffscreen::create(32, 32, error);
        EXPECT_TRUE(t) << error;
        t->setDesignSize({32, 32});
        t->sdlRenderer().releasePixelsAfterUpload(releaseAfterUpload);
        return t;
    }
    static void draw(SdlOffscreen& t, Node* n) {
        t.clear({0, 0, 0, 255});
        drawTree(n, t.renderer());
    }
};

TEST(HeldPictures, AnUploadedPictureLetsGoOfItsPixelsAndIsDecodedAgainOnlyWhereNeeded) {
    HeldPictures stage;
    stage.writePicture("held.png", 20, 20, kGreen);
    auto sprite = Sprite::create("held.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(16, 16);
    const Texture& tex = *sprite->texture();
    const size_t onGpu = 20 * 20 * 4;

    auto window = stage.target(true);
    HeldPictures::draw(*window, sprite.get());
    EXPECT_EQ(tex.decodes(), 1);
    EXPECT_EQ(tex.memoryBytes(), onGpu) << "held once, on the renderer's side";
    HeldPictures::draw(*window, sprite.get());
    EXPECT_EQ(tex.decodes(), 1) << "drawn again from the uploaded copy";
    EXPECT_TRUE(near(at(window->readPixels(), 16, 16), kGreen));

    // Another renderer needs the pixels: decoded again, and kept from then on, so that the two take
    // turns without decoding each time.
    auto other = stage.target(false);
    for (int i = 0; i < 3; ++i) {
        HeldPictures::draw(*other, sprite.get());
        HeldPictures::draw(*window, sprite.get());
    }
    EXPECT_EQ(tex.decodes(), 2);
    EXPECT_TRUE(near(at(other->readPixels(), 16, 16), kGreen));
    EXPECT_TRUE(near(at(window->readPixels(), 16, 16), kGreen));
}

TEST(HeldPictures, ADeviceThatLostItsTexturesHasThePicturesDecodedAndUploadedAgain) {
    HeldPictures stage;
    stage.writePicture("lost.png", 20, 20, kGreen);
    auto sprite = Sprite::create("lost.png");
    sprite->setPosition(16, 16);
    auto window = stage.target(true);
    HeldPictures::draw(*window, sprite.get());
    const uint64_t uploads = window->sdlRenderer().uploads();
    window->sdlRenderer().forgetUploads();
    HeldPictures::draw(*window, sprite.get());
    EXPECT_EQ(window->sdlRenderer().uploads(), uploads + 1);
    EXPECT_EQ(sprite->texture()->decodes(), 2);
    EXPECT_TRUE(near(at(window->readPixels(), 16, 16), kGreen));
}

TEST(HeldPictures, APictureMadeInMemoryKeepsItsPixelsAndAnOffscreenRendererKeepsThemAll) {
    HeldPictures stage;
    // Pixels made in memory (a render target, a particle image) have no file to come back from.
    auto made = Sprite::createWithTexture(solid(8, 8, kRed));
    made->setPosition(16, 16);
    auto window = stage.target(true);
    HeldPictures::draw(*window, made.get());
    EXPECT_EQ(made->texture()->pixels().size(), 8u * 8 * 4);

    // The headless host's renderers keep what they decode, as before.
    stage.writePicture("kept.png", 4, 4, kBlue);
    auto kept = Sprite::create("kept.png");
    kept->setPosition(16, 16);
    auto offscreen = stage.target(false);
    HeldPictures::draw(*offscreen, kept.get());
    EXPECT_EQ(kept->texture()->memoryBytes(), 2u * 4 * 4 * 4);
}

TEST(HeldPictures, APictureOfOneColourDrawsAsTheWholePictureWould) {
    // A one-colour picture goes to the GPU as a single texel; one with any other colour in it whole.
    HeldPictures stage;
    auto window = stage.target(true);
    auto veil = Sprite::createWithTexture(solid(12, 12, {200, 40, 40, 255}));
    veil->setPosition(16, 16);
    veil->setScale(1.5f);
    veil->setRotation(30);
    HeldPictures::draw(*window, veil.get());
    Image shown = window->readPixels();
    EXPECT_TRUE(near(at(shown, 16, 16), {200, 40, 40, 255}));
    EXPECT_TRUE(near(at(shown, 23, 16), {200, 40, 40, 255})) << "over all its turned and grown area";
    EXPECT_TRUE(near(at(shown, 1, 1), kBlack));

    auto four = Sprite::createWithTexture(quarters(16, 16, kRed, kGreen, kBlue, kWhite));
    four->setPosition(16, 16);
    HeldPictures::draw(*window, four.get());
    shown = window->readPixels();
    EXPECT_TRUE(near(at(shown, 11, 21), kRed));
    EXPECT_TRUE(near(at(shown, 21, 21), kGreen));
    EXPECT_TRUE(near(at(shown, 11, 11), kBlue));
    EXPECT_TRUE(near(at(shown, 21, 11), kWhite));
}

TEST(HeldPictures, APictureGoesUpInBandsStraightFromItsFileAndADamagedOneIsNotReadEachFrame) {
    HeldPictures stage;
    // Taller than a band, with a plain top: the texture is made only at the first other colour, and
    // the rows above it are filled in.
    Image tall{8, 72, {}};
    for (int y = 0; y < tall.height; ++y)
        for (int x = 0; x < tall.width; ++x)
            tall.rgba.insert(tall.rgba.end(), {uint8_t(y < 40 ? 255 : 0), uint8_t(y < 40 ? 0 : 255), 0, 255});
    ASSERT_TRUE(writePng(stage.dir + "tall.png", tall));
    std::string error;
    auto window = SdlOffscreen::create(32, 80, error);
    ASSERT_TRUE(window) << error;
    window->setDesignSize({32, 80});
    window->sdlRenderer().releasePixelsAfterUpload(true);
    auto sprite = Sprite::create("tall.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(16, 40);
    window->clear({0, 0, 0, 255});
    drawTree(sprite.get(), window->renderer());
    Image shown = window->readPixels();
    EXPECT_TRUE(near(at(shown, 16, 70), kRed)) << at(shown, 16, 70);
    EXPECT_TRUE(near(at(shown, 16, 45), kRed)) << at(shown, 16, 45);
    EXPECT_TRUE(near(at(shown, 16, 20), kGreen)) << at(shown, 16, 20);
    EXPECT_EQ(sprite->texture()->memoryBytes(), 8u * 72 * 4) << "nothing decoded held beside the texture";

    // The same file cut short after its header was read: nothing drawn, and not read again.
    std::filesystem::resize_file(stage.dir + "tall.png", 60);
    auto cut = std::make_shared<Texture>("cut.png", stage.dir + "tall.png", 8, 72);
    auto broken = Sprite::createWithTexture(cut);
    broken->setPosition(16, 40);
    for (int i = 0; i < 2; ++i) {
        window->clear({0, 0, 0, 255});
        drawTree(broken.get(), window->renderer());
    }
    EXPECT_EQ(cut->decodes(), 1);
    EXPECT_TRUE(near(at(window->readPixels(), 16, 40), kBlack));
}

} // namespace
