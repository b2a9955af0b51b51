// Sprites take their content size from the real picture file (PNG or JPEG); a missing picture gives no
// node and a `missing` entry, a damaged one gives no node either, and changing the picture changes the size.
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace eng;
namespace fs = std::filesystem;

// A temporary resource folder that the engine searches.
struct Pictures {
    // The engine is built before the constructor body sets its resource root, and is still alive
    // when the destructor body deletes the folder.
    Engine engine;
    fs::path dir;

    Pictures() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string; each
        // fixture gets a folder of its own.
        std::string tmpl = (fs::temp_directory_path() / "glimmer-sprite-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        engine.files().setResourceRoot(dir.string());
    }
    ~Pictures() { fs::remove_all(dir); }
    void png(const std::string& name, int w, int h) {
        // Four bytes per pixel, each 200, a value the decoding test looks for again. Widening w
        // first keeps the product out of int arithmetic.
        Image img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 200)};
        ASSERT_TRUE(writePng((dir / name).string(), img));
    }
    void jpeg(const std::string& name, int w, int h) {
        // Three bytes per pixel here, as JPEG has no alpha channel.
        std::vector<uint8_t> rgb(size_t(w) * h * 3, 90);
        ASSERT_NE(stbi_write_jpg((dir / name).string().c_str(), w, h, 3, rgb.data(), 80), 0);
    }
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // sprite asks for the file.
    void text(const std::string& name, const std::string& content) { std::ofstream(dir / name) << content; }
};

// Each test gets a new fixture, so cached textures and missing names do not carry over to the
// next.
class Sprites : public ::testing::Test, public Pictures {};

TEST_F(Sprites, TakeTheirContentSizeFromThePicture) {
    png("wide.png", 37, 12);
    jpeg("photo.jpg", 20, 33);
    struct {
        const char* file;
        Size size;
    } const cases[] = {{"wide.png", {37, 12}}, {"photo.jpg", {20, 33}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto s = Sprite::create(c.file);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), c.size);
        EXPECT_EQ(s->imageName(), c.file);
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    EXPECT_TRUE(engine.missing().names().empty());
}

TEST_F(Sprites, AMissingPictureGivesNoNodeAndOneMissingEntry) {
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    // Asking twice must not list the name twice; the list below keeps the order of first asking.
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("gone.jpg"), nullptr);
    EXPECT_EQ(engine.missing().names(), (std::vector<std::string>{"nowhere.png", "gone.jpg"}));
    auto scene = Scene::create();
    // The null node goes straight into addChild, which must pass it back and leave the scene
    // without a child.
    EXPECT_EQ(scene->addChild(Sprite::create("nowhere.png")), nullptr) << "call sites go on with no node";
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(Sprites, ADamagedPictureGivesNoNodeAndIsNotCalledMissing) {
    // The file opens with the PNG signature, so it fails in what follows and not at the first
    // bytes.
    text("broken.png", "\x89PNG\r\n\x1a\n but then nothing a decoder could use");
    // An empty file still exists, so it counts as damaged and not as missing.
    text("empty.png", "");
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(Sprite::create("empty.png"), nullptr);
    EXPECT_TRUE(engine.missing().names().empty());
}

TEST_F(Sprites, AnotherPictureBringsItsSize) {
    png("small.png", 10, 10);
    png("large.png", 64, 48);
    auto s = Sprite::create("small.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(100, 100);
    EXPECT_TRUE(s->setTexture("large.png"));
    EXPECT_EQ(s->getContentSize(), Size(64, 48));
    EXPECT_EQ(s->imageName(), "large.png");
    // The anchor is the centre, so the corner is 100 - 64 / 2 = 68 across and 100 - 48 / 2 = 76
    // up.
    EXPECT_EQ(s->getBoundingBox(), Rect(68, 76, 64, 48)) << "the box follows the new size";
    EXPECT_FALSE(s->setTexture("absent.png"));
    EXPECT_EQ(s->imageName(), "large.png") << "a missing picture leaves the sprite as it was";
    EXPECT_EQ(engine.missing().names(), std::vector<std::string>{"absent.png"});
}

TEST_F(Sprites, ShareOneTexturePerPicture) {
    png("shared.png", 8, 8);
    auto a = Sprite::create("shared.png");
    auto b = Sprite::create("shared.png");
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(engine.textures().size(), 1u);
    // Both sprites must let go first, since a texture still held by one of them counts as in use.
    a.reset();
    b.reset();
    engine.textures().removeUnused();
    EXPECT_EQ(engine.textures().size(), 0u);
}

TEST_F(Sprites, UnusedPicturesBeyondTheBudgetGoLongestUnaskedFirst) {
    // Four decoded pictures of 1,600 bytes each; the budget keeps two unused ones.
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) png(name, 20, 20);
    // 20 x 20 pixels of 4 bytes are 1,600 bytes.
    engine.textures().setUnusedBudget(2 * 1600);
    // Held until the end of the test, which keeps a.png in use and outside the budget.
    auto shown = Sprite::create("a.png");
    // Each sprite dies with its statement and leaves its texture unused in the cache. Calling
    // pixels() forces the decoding, without which the picture would cost nothing. When d is
    // loaded, b and c take 3,200 bytes, just within the budget, so four textures remain.
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) Sprite::create(name)->texture()->pixels();
    ASSERT_EQ(engine.textures().size(), 4u);
    // The order of asking is now c, d, b. Those three take 4,800 bytes, 1,600 too many, so the
    // next load drops c alone.
    Sprite::create("b.png"); // asked again: now the most recent of the unused ones

    Sprite::create("e.png"); // loading a new picture trims first: c goes, b and d stay, a is in use
    EXPECT_TRUE(engine.textures().holds("a.png"));
    EXPECT_TRUE(engine.textures().holds("b.png"));
    EXPECT_FALSE(engine.textures().holds("c.png"));
    EXPECT_TRUE(engine.textures().holds("d.png"));
    EXPECT_TRUE(engine.textures().holds("e.png"));
    // A picture in use stays whatever the budget; one never decoded costs nothing and stays too.
    engine.textures().trimUnused(0);
    EXPECT_TRUE(engine.textures().holds("a.png"));
    EXPECT_TRUE(engine.textures().holds("e.png"));
    EXPECT_FALSE(engine.textures().holds("b.png"));
    EXPECT_FALSE(engine.textures().holds("d.png"));
}

TEST_F(Sprites, APictureNeverDecodedOutlastsATrimHoweverLongAgoItWasAsked) {
    for (const char* name : {"old.png", "used.png"}) png(name, 20, 20);
    // Asked first but not decoded, so dropping it would free no pixel memory; used.png was asked
    // later, yet it is the one to go.
    Sprite::create("old.png");
    Sprite::create("used.png")->texture()->pixels();
    engine.textures().trimUnused(0);
    EXPECT_TRUE(engine.textures().holds("old.png"));
    EXPECT_FALSE(engine.textures().holds("used.png"));
}

TEST_F(Sprites, DecodeTheirPixelsOnlyWhenDrawn) {
    png("lazy.png", 3, 2);
    auto s = Sprite::create("lazy.png");
    ASSERT_NE(s, nullptr);
    // The reference points into the texture, so the sprite has to stay alive while px is read.
    const std::vector<uint8_t>& px = s->texture()->pixels();
    ASSERT_EQ(px.size(), 3u * 2 * 4);
    EXPECT_EQ(px[0], 200);
}

TEST_F(Sprites, FlipsAndColourAreTheirOwn) {
    png("f.png", 4, 4);
    auto s = Sprite::create("f.png");
    EXPECT_FALSE(s->isFlippedX());
    s->setFlippedX(true);
    s->setColor({10, 20, 30});
    s->setOpacity(40);
    EXPECT_TRUE(s->isFlippedX());
    // Flipping one axis must leave the other as it was.
    EXPECT_FALSE(s->isFlippedY());
    EXPECT_EQ(s->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(s->getOpacity(), 40);
}

} // namespace
