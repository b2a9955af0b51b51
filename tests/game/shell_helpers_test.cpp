// The node, sound and skeleton helpers the screens build with.
#include "shell_harness.h"

#include "engine/core/sprite.h"
#include "engine/platform/audio.h"
#include "engine/platform/image.h"
#include "engine/skeleton/skeleton_node.h"
#include "game/shell/node_helpers.h"
#include "game/shell/skeleton_helpers.h"

#include <fstream>
#include <map>

using namespace shelltest;

namespace {

// The table's initialisers make all three sprites before the first check runs, so the child count
// of 3 belongs to the table as a whole. The fourth argument selects the form: an int is a z-order,
// while a pair of floats is a scale.
TEST(ShellHelpers, CreateSpriteFormsPlaceUnderTheParent) {
    TempFolder data;
    Game game(data.path());
    auto parent = eng::Node::create();
    struct Case {
        const char* name;
        eng::Sprite* made;
        int z;
        eng::Vec2 pos;
        float sx, sy;
    };
    // These raw pointers own nothing; the sprites stay alive as children of `parent`, which has to
    // outlast the loop.
    const Case cases[] = {
        {"position", createSprite(parent.get(), "Strip2.png", {10, 20}), 0, {10, 20}, 1, 1},
        {"z-order", createSprite(parent.get(), "Strip2.png", {999999, 999999}, 7), 7, {999999, 999999}, 1, 1},
        {"scale", createSprite(parent.get(), "Strip2.png", {-5, 300}, 0.5f, 2.0f), 0, {-5, 300}, 0.5f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.made, nullptr);
        EXPECT_EQ(c.made->parent(), parent.get());
        EXPECT_EQ(c.made->imageName(), "Strip2.png");
        EXPECT_EQ(c.made->getLocalZOrder(), c.z);
        EXPECT_EQ(c.made->getPosition(), c.pos);
        EXPECT_EQ(c.made->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
        EXPECT_FLOAT_EQ(c.made->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(c.made->getScaleY(), c.sy);
    }
    EXPECT_EQ(parent->childCount(), 3u);

    // A missing picture gives no sprite, and the game goes on.
    EXPECT_EQ(createSprite(parent.get(), "NoSuchPicture.png", {1, 1}), nullptr);
    // The int and float arguments send the missing picture through the z-order and scale forms
    // too, and the count after them shows that a failed call leaves no half-made child behind.
    EXPECT_EQ(createSprite(parent.get(), "NoSuchPicture.png", {1, 1}, 3), nullptr);
    EXPECT_EQ(createSprite(parent.get(), "NoSuchPicture.png", {1, 1}, 2.0f, 2.0f), nullptr);
    EXPECT_EQ(parent->childCount(), 3u);
    // Without a parent nothing would own it.
    EXPECT_EQ(createSprite(nullptr, "Strip2.png", {1, 1}), nullptr);
}

// Counts what the game asks to play, whether or not the sound is among the built resources yet.
class CountingAudio : public eng::RecordingAudio {
public:
    // Nothing is passed on to the base class, so the call is only counted. The returned id is the
    // running count, which starts at 1 and so is not 0.
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        ++played[file];
        if (loop || pitch != 1.0f || pan != 0.0f || gain != 1.0f) ++unusual;
        return unsigned(++calls);
    }
    // Plays per file name. Reading a name that was not played through `[]` inserts it with 0, so a
    // missing sound shows up as a failed count.
    std::map<std::string, int> played;
    int calls = 0;
    int unusual = 0;
};

// With a chance of 1/7 over 7000 rounds the standard deviation is sqrt(7000 * 1/7 * 6/7), about
// 29.3, so the tolerance of 130 is roughly 4.4 deviations.
TEST(ShellHelpers, PraiseSoundsAreEquallyLikely) {
    TempFolder data;
    Game game(data.path());
    auto audio = std::make_unique<CountingAudio>();
    // Taken before the move, because the engine owns the service afterwards; the pointer is good
    // only while `game` keeps that service.
    CountingAudio* counted = audio.get();
    game.engine().setAudio(std::move(audio));
    const int rounds = 7000;
    for (int i = 0; i < rounds; ++i) SoundAppriciation();
    const char* files[] = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                           "perfect.mp3", "weldone.mp3",   "wow.mp3"};
    int total = 0;
    for (const char* f : files) {
        // 1000 expected each; 4 standard deviations is about 120.
        EXPECT_NEAR(counted->played[f], rounds / 7, 130) << f;
        // Only the seven listed names are added up, so a single play of another file would leave
        // the total at 6999.
        total += counted->played[f];
    }
    EXPECT_EQ(total, rounds) << "a sound outside the seven was played";
    EXPECT_EQ(counted->unusual, 0) << "praise plays once, at pitch 1, pan 0, gain 1";
}

// Two generators with the same seed run in step, which holds only if each praise call draws
// exactly one number. The engine's generator is seeded after the launch, so numbers drawn during
// start-up cannot shift the sequence.
TEST(ShellHelpers, PraiseSoundFollowsTheRandomNumberModuloSeven) {
    TempFolder data;
    Game game(data.path());
    auto audio = std::make_unique<CountingAudio>();
    CountingAudio* counted = audio.get();
    game.engine().setAudio(std::move(audio));
    // The sound for each value of the random number taken modulo 7.
    const char* byValue[] = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                             "perfect.mp3", "weldone.mp3",   "wow.mp3"};
    eng::Random twin(99);
    game.engine().random().seed(99);
    for (int i = 0; i < 200; ++i) {
        // A draw of 16, for example, leaves 2 and expects goodjob.mp3.
        const char* expected = byValue[twin.next() % 7];
        counted->played.clear();
        SoundAppriciation();
        // The size counts distinct names, and the assertion stops the test before `begin()` is
        // dereferenced on an empty map.
        ASSERT_EQ(counted->played.size(), 1u);
        EXPECT_EQ(counted->played.begin()->first, expected) << "call " << i;
    }
}

// A small skeleton with two slots and a one-second animation, written for the test.
class SkeletonFiles {
public:
    SkeletonFiles() {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before anything loads it.
        std::ofstream(folder.path() + "/Helper.json")
            << R"({ "skeleton": { "x": -60, "y": 0, "width": 120, "height": 200 },
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "y": 60 } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "body" },
             { "name": "arm", "bone": "arm", "attachment": "arm" } ],
  "skins": [ { "name": "default", "attachments": {
      "body": { "body": { "y": 40, "width": 100, "height": 90 } },
      "arm":  { "arm":  { "width": 16, "height": 44 } } } } ],
  "animations": { "Wave": { "bones": { "arm": { "rotate": [ { "angle": 0 }, { "time": 1.25, "angle": 40 } ] } } } } })";
        std::ofstream(folder.path() + "/Helper.atlas") << "Helper.png\nsize: 64,64\nformat: RGBA8888\n"
                                                          "filter: Linear,Linear\nrepeat: none\n"
                                                          "body\n  xy: 0, 0\n  size: 32, 32\n"
                                                          "arm\n  xy: 32, 0\n  size: 16, 32\n";
        // A 64 by 64 page at four bytes a pixel, 16384 bytes of 255, matching the page size that
        // the atlas declares.
        eng::Image page{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
        eng::writePng(folder.path() + "/Helper.png", page);
    }
    // Its destructor deletes the three files, so this object must live as long as anything that
    // still loads from the folder.
    TempFolder folder;
};

// `files` is declared before `game` and so is destroyed after it, keeping the extra search folder
// in place for the whole run.
TEST(ShellHelpers, SkeletonSlotsAndAnimations) {
    TempFolder data;
    SkeletonFiles files;
    Game game(data.path(), {.extraFolder = files.folder.path().c_str()});
    auto node = eng::SkeletonNode::create("Helper.json", "Helper.atlas");
    ASSERT_NE(node, nullptr);
    eng::SkeletonNode* n = node.get();

    EXPECT_FLOAT_EQ(getSloatOpacity(n, "arm"), 1.0f);
    struct Case {
        int show;
        float alpha;
    };
    // Only exactly 1 shows the slot.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{1, 1}, Case{-1, 0}}) {
        // Each hiding value comes when the slot is at opacity 1, so a call that did nothing would
        // be caught.
        hideSloat(n, "arm", c.show);
        EXPECT_FLOAT_EQ(getSloatOpacity(n, "arm"), c.alpha) << c.show;
    }
    // Still at 1 after the calls on "arm", which shows that hiding acts on the named slot alone.
    EXPECT_FLOAT_EQ(getSloatOpacity(n, "body"), 1.0f);
    setSloatOpacity(n, "body", 0.25f);
    EXPECT_FLOAT_EQ(getSloatOpacity(n, "body"), 0.25f);
    // The length comes from the last key of the rotation, at time 1.25.
    EXPECT_FLOAT_EQ(getAnimationDuration(n, "Wave"), 1.25f);

    // Unknown names and a missing node change nothing and read as 0.
    hideSloat(n, "tail", 1);
    // Writing 1 and then reading 0 tells an ignored write apart from one that was stored under the
    // unknown name.
    setSloatOpacity(n, "tail", 1.0f);
    EXPECT_FLOAT_EQ(getSloatOpacity(n, "tail"), 0.0f);
    EXPECT_FLOAT_EQ(getAnimationDuration(n, "Dance"), 0.0f);
    hideSloat(nullptr, "arm", 1);
    setSloatOpacity(nullptr, "arm", 1.0f);
    EXPECT_FLOAT_EQ(getSloatOpacity(nullptr, "arm"), 0.0f);
    EXPECT_FLOAT_EQ(getAnimationDuration(nullptr, "Wave"), 0.0f);
}

} // namespace
