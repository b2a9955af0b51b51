// The skeleton node: the four shipped skeletons load with the slots and animations the game names, their
// damage lies where the rescue levels test, slot alphas and tracks work through the node, unknown names
// are harmless, missing and damaged files give no node, and drawing puts the atlas pictures on screen.
#include "engine/backend/sdl_offscreen.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/renderer.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/skeleton/skeleton_reader.h"
#include "skeleton_test_files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace eng;

// The sources in assets/skeletons, found from this file's place in the tree.
std::string shippedFolder() {
    // Three steps up from this file lead out of tests/engine to the root of the tree. The trailing
    // slash lets callers append a bare file name. Moving this file to another depth breaks the
    // path.
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets/skeletons/")
        .string();
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error, so a wrong path shows up later, as a parse failure.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Both ends are included: numbered("D_", 1, 3) gives D_1, D_2, D_3. If from is greater than to the
// list is empty.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// The lists are put end to end in the order given, with no sorting and no removal of duplicates.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// What the tests demand of one shipped skeleton. The animations list must not be empty, because
// the drawing test plays its first entry. An empty slots list only skips the checks by slot name.
struct Shipped {
    const char* name; // file stem
    std::vector<std::string> animations;
    std::vector<std::string> slots;
};

// The stems are file names and the rest are keys inside the files, so case and underscores must
// match exactly. The maid's list joins up to 1 + 6 + 3 + 5 + 5 = 20 slots. A skeleton added here
// is copied, loaded and drawn by the tests below without further changes, but it needs its own
// .json and .atlas in the assets folder.
const Shipped kShipped[] = {
    {"skeleton", {"Idle"}, {}},
    {"Level_screen", {"Idle", "Tap"}, {}},
    {"Fish", {"Idle", "Unlock", "Eat"}, numbered("", 1, 18)},
    {"Maid",
     {"Idle", "Cry", "Unlock"},
     join(
         {{"Dust_4"}, numbered("D_", 1, 6), numbered("S_", 1, 3), numbered("", 1, 5), numbered("R_", 1, 5)})},
};

// The largest "time" of any key of the animation, read straight from the JSON.
float lastKeyTime(const nlohmann::json& animation) {
    // Starts at 0, and a key without "time" counts as 0, so an animation whose keys all lack a
    // time has length 0.
    float last = 0;
    for (const char* part : {"bones", "slots"}) {
        if (!animation.contains(part)) continue;
        // The nesting is owner (a bone or slot name), then kind of timeline, then the array of
        // keys. Only the two parts named above are read, so times in other parts of an animation
        // do not count towards the expected duration.
        for (const auto& [owner, timelines] : animation[part].items())
            for (const auto& [kind, keys] : timelines.items())
                for (const auto& k : keys) last = std::max(last, k.value("time", 0.0f));
    }
    return last;
}

// The shipped files in a folder of their own, with plain pages of the atlas's size in place of the
// generated pictures; written once, since large pages take a while to encode.
const skeltest::Scratch& shippedCopy() {
    // The folder has to be constructed before the flag below, whose initialiser writes into it.
    // Being static, it is shared by every test of one run of the program, so tests must not change
    // the files in it.
    static const skeltest::Scratch dir;
    // A static initialiser runs once, on the first call, which is what limits the copying to one
    // time. The lambda needs no capture because dir is static too.
    static const bool written = [] {
        for (const Shipped& s : kShipped) {
            for (const char* ext : {".json", ".atlas"}) {
                std::string file = std::string(s.name) + ext;
                dir.write(file, readText(shippedFolder() + file));
            }
            // The atlas is parsed only to learn the name and size of its pages. The blank pages
            // need the same size as the real ones, since the regions are given in page pixels.
            skel::AtlasReadResult atlas =
                skel::parseAtlas(readText(shippedFolder() + s.name + ".atlas"), s.name);
            // An atlas that does not parse gets no pages here and is not reported. The names test
            // parses the same source again and shows the error.
            if (!atlas.atlas) continue;
            for (const skel::AtlasPage& p : atlas.atlas->pages)
                dir.writePage(p.name, p.width, p.height, 255, 255, 255);
        }
        return true;
    }();
    (void)written;
    return dir;
}

// Sets up an engine that finds the copied files. Tests declare it before their nodes, so the nodes
// are destroyed first and the engine outlives them.
struct ShippedFolder {
    Engine engine;
    ShippedFolder() { engine.files().addSearchPath(shippedCopy().dir()); }
    // Takes the file stem shared by the two files and loads at scale 1, so times and lengths can
    // be compared with the JSON directly. The result may be null, which each test checks before
    // using it.
    std::unique_ptr<SkeletonNode> load(const std::string& stem) {
        return SkeletonNode::create(stem + ".json", stem + ".atlas", 1.0f);
    }
};

TEST(SkeletonShipped, NamesDurationsAndRegionsTheGameUses) {
    ShippedFolder folder;
    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(s.name);
        std::string json = readText(shippedFolder() + s.name + ".json");
        skel::SkeletonReadResult read = skel::parseSkeleton(json, s.name, 1);
        ASSERT_TRUE(read.data) << read.error;
        // The text after << is evaluated only when the check fails, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
        skel::AtlasReadResult atlas = skel::parseAtlas(readText(shippedFolder() + s.name + ".atlas"), s.name);
        ASSERT_TRUE(atlas.atlas) << atlas.error;
        EXPECT_TRUE(atlas.warnings.empty());

        auto node = folder.load(s.name);
        ASSERT_TRUE(node);
        EXPECT_STREQ(node->typeName(), "Skeleton");
        // The JSON is parsed a second time, without the skeleton reader, so the durations are
        // compared with an independent reading of the file.
        nlohmann::json doc = nlohmann::json::parse(json);
        for (const std::string& a : s.animations) {
            ASSERT_TRUE(doc["animations"].contains(a)) << a;
            float duration = node->getAnimationDuration(a);
            EXPECT_GT(duration, 0) << a;
            // The duration must be the time of the last key over bone and slot timelines together,
            // not the length of one timeline.
            EXPECT_FLOAT_EQ(duration, lastKeyTime(doc["animations"][a])) << a;
        }
        for (const std::string& name : s.slots) {
            ASSERT_TRUE(node->findSlot(name)) << name;
            EXPECT_FALSE(node->slotAttachment(name).empty()) << name << " shows nothing in the setup pose";
            EXPECT_FLOAT_EQ(node->getSlotAlpha(name), 1) << name;
        }
        // Every attachment has its region, inside its page.
        for (const skel::SlotData& slot : read.data->slots) {
            for (const skel::RegionAttachment& a : slot.attachments) {
                const skel::AtlasRegion* r = atlas.atlas->find(a.region);
                ASSERT_TRUE(r) << a.region;
                const skel::AtlasPage& page = atlas.atlas->pages[size_t(r->page)];
                // A region may end exactly on the page edge, hence "less or equal": one starting
                // at x 448 and 64 wide just fits a page 512 wide.
                EXPECT_LE(r->x + r->width, page.width) << a.region;
                EXPECT_LE(r->y + r->height, page.height) << a.region;
            }
        }
        EXPECT_FALSE(node->setupBounds().empty());
    }
}

// A target of a rescue level: the layer point the level tests and the slot drawn there.
struct Target {
    // A slot may be listed more than once when one picture has to cover several points, as slot 7
    // of the fish does with six.
    const char* slot;
    Vec2 point;
};

// Level 21 puts the fish at (567, 4) at scale 1.1; level 22 the maid at (615 + overflow, 0) at scale 1.2.
const Target kFishTargets[] = {
    {"18", {307, 449}}, {"15", {383, 467}}, {"17", {686, 322}}, {"11", {583, 396}}, {"12", {743, 400}},
    {"13", {378, 431}}, {"14", {561, 518}}, {"1", {490, 248}},  {"7", {339, 449}},  {"7", {489, 554}},
    {"7", {490, 421}},  {"7", {586, 440}},  {"7", {684, 470}},  {"7", {658, 348}},  {"9", {513, 391}},
    {"10", {569, 475}}, {"8", {367, 375}},
};
// These points go with the position 615 used in the test below, that is with an overflow of 0.
// Points, position and scale belong together: changing one means working out the others again.
const Target kMaidTargets[] = {
    {"R_1", {819, 425}}, {"R_2", {758, 384}}, {"R_3", {714, 317}}, {"R_4", {641, 283}},
    {"R_5", {555, 238}}, {"S_1", {867, 463}}, {"S_2", {858, 580}}, {"S_3", {836, 524}},
    {"1", {565, 134}},   {"D_1", {665, 342}}, {"D_2", {617, 247}}, {"D_3", {528, 202}},
    {"D_4", {739, 309}}, {"D_5", {607, 272}}, {"D_6", {602, 289}}, {"Dust_4", {865, 510}},
};

// Whether the point lies on the quad the slot shows now (the node's transform included).
bool slotCovers(const SkeletonNode& node, const std::string& slotName, Vec2 point) {
    const skel::SkeletonData& data = node.data();
    // An unknown slot gives a negative index and a hidden slot a negative attachment. Both must
    // lead to "not covered" before either number is used as an index.
    int s = data.findSlot(slotName);
    int shown = s < 0 ? -1 : node.pose().slots[size_t(s)].attachment;
    if (shown < 0) return false;
    const skel::RegionAttachment& a = data.slots[size_t(s)].attachments[size_t(shown)];
    // Read from right to left: the picture's own placement on its bone, the bone's place in the
    // skeleton, then the node's place in the layer. The order matters, because swapping two
    // transforms gives a different result.
    Affine toLayer = node.nodeToParentTransform() *
                     node.pose().bones[size_t(data.slots[size_t(s)].bone)].world *
                     skel::localTransform(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
    // Taking the point back into the picture's own frame makes the test simple whatever the
    // rotation and scale: there the quad is upright and centred on 0. With a width of 40, a local
    // x of 19 is inside and 21 is outside.
    Vec2 local = toLayer.inverse().apply(point);
    return std::fabs(local.x) <= a.width / 2 && std::fabs(local.y) <= a.height / 2;
}

TEST(SkeletonShipped, DamageLiesWhereTheRescueLevelsTest) {
    ShippedFolder folder;
    struct Creature {
        const char* name;
        const char* animation;
        Vec2 position;
        float scale;
        const Target* targets;
        size_t count;
    };
    const Creature creatures[] = {
        {"Fish", "Idle", {567, 4}, 1.1f, kFishTargets, std::size(kFishTargets)},
        {"Maid", "Cry", {615, 0}, 1.2f, kMaidTargets, std::size(kMaidTargets)},
    };
    for (const Creature& c : creatures) {
        auto node = folder.load(c.name);
        ASSERT_TRUE(node) << c.name;
        node->setPosition(c.position);
        node->setScale(c.scale);
        // Looping keeps the creature moving however short the animation is compared with the time
        // checked below.
        node->setAnimation(1, c.animation, true);
        // All through the animation the creature keeps its damage on the points.
        for (int step = 0; step < 8; ++step) {
            // The points are checked before the step, so the eight rounds look at 0, 0.25 and so
            // on up to 1.75 seconds. The first round sees the pose straight after setAnimation,
            // before any update.
            for (size_t i = 0; i < c.count; ++i) {
                const Target& t = c.targets[i];
                EXPECT_TRUE(slotCovers(*node, t.slot, t.point))
                    << c.name << " slot " << t.slot << " at (" << t.point.x << ", " << t.point.y << "), step "
                    << step;
            }
            node->update(0.25f);
        }
    }
}

TEST(SkeletonNode, SlotAlphaRoundTripsAndOutlivesAnimation) {
    ShippedFolder folder;
    auto fish = folder.load("Fish");
    ASSERT_TRUE(fish);
    fish->setAnimation(1, "Idle", true);
    // Covers both ends of the range, a nearly invisible value and a middle one. The update between
    // setting and reading lets the playing animation run, and it must not overwrite the alpha.
    for (float alpha : {0.0f, 0.03f, 0.5f, 1.0f}) {
        fish->setSlotAlpha("7", alpha);
        fish->update(0.4f);
        EXPECT_FLOAT_EQ(fish->getSlotAlpha("7"), alpha);
    }
    skel::SlotPose* slot = fish->findSlot("9");
    ASSERT_TRUE(slot);
    // Here the alpha is written straight into the slot pose, not through setSlotAlpha, and
    // getSlotAlpha must read the same value. It also has to survive clearing the tracks and
    // starting another animation, so neither may reset it.
    slot->alpha = 0.25f;
    fish->clearTracks();
    fish->setAnimation(1, "Unlock", false);
    EXPECT_FLOAT_EQ(fish->getSlotAlpha("9"), 0.25f);
}

TEST(SkeletonNode, UnknownNamesDoNothingAndReadZero) {
    ShippedFolder folder;
    auto maid = folder.load("Maid");
    ASSERT_TRUE(maid);
    // A known animation goes on track 1 first, so the calls that follow have something to disturb.
    // Neither the unknown name, set or queued, nor the negative track may replace it.
    maid->setAnimation(1, "Cry", true);
    maid->setAnimation(1, "Dance", true);
    maid->addAnimation(1, "Dance", false, 0);
    maid->setAnimation(-1, "Idle", true);
    EXPECT_EQ(maid->currentAnimation(1), "Cry");
    EXPECT_EQ(maid->getAnimationDuration("Dance"), 0.0f);
    EXPECT_EQ(maid->getSlotAlpha("D_9"), 0.0f);
    maid->setSlotAlpha("D_9", 1);
    EXPECT_EQ(maid->findSlot("D_9"), nullptr);
    EXPECT_EQ(maid->slotAttachment("D_9"), "");
    // Track 7 was never used. Clearing it must be harmless, and the update after it shows that the
    // node still plays on.
    maid->clearTrack(7);
    maid->update(0.1f);
    EXPECT_EQ(maid->currentAnimation(1), "Cry");
}

TEST(SkeletonNode, QueuedAnimationFollowsTheOneBeforeAndClearingStops) {
    ShippedFolder folder;
    auto guide = folder.load("Level_screen");
    ASSERT_TRUE(guide);
    float idle = guide->getAnimationDuration("Idle"), tap = guide->getAnimationDuration("Tap");
    // What the home screen does every 5 s.
    guide->clearTrack(0);
    guide->setAnimation(1, "Idle", false);
    // With a delay of 0 a queued animation starts when the one before it on the same track ends,
    // so the track plays Idle, Tap, Idle, one after the other.
    guide->addAnimation(1, "Tap", false, 0);
    guide->addAnimation(1, "Idle", false, 0);
    const float dt = 1.0f / 60;
    float t = 0;
    // Advances in whole frames and stops before a step would pass the given time. The small
    // allowance absorbs rounding in the running sum t, which carries on from call to call. The
    // clock can stop almost a frame early, so the checks stand 0.05 s, three frames, away from
    // each change of animation.
    auto runTo = [&](float until) {
        while (t + dt <= until + 1e-6f) guide->update(dt), t += dt;
    };
    runTo(idle - 0.05f);
    EXPECT_EQ(guide->currentAnimation(1), "Idle");
    runTo(idle + 0.05f);
    EXPECT_EQ(guide->currentAnimation(1), "Tap");
    runTo(idle + tap + 0.05f);
    EXPECT_EQ(guide->currentAnimation(1), "Idle");
    // Runs 3 s past the end of the last animation with nothing queued and no loop, so the track
    // has to keep its finished animation instead of becoming empty.
    runTo(idle + tap + idle + 3);
    EXPECT_EQ(guide->currentAnimation(1), "Idle") << "a finished animation stays on its last frame";

    // This must be a copy. The pose is updated in place, so a reference would show the raised arm
    // as well and the difference below would be 0.
    const skel::BonePose before = guide->pose().bones[size_t(guide->data().findBone("armR"))];
    guide->setAnimation(1, "Tap", false);
    guide->update(0.3f);
    const skel::BonePose& raised = guide->pose().bones[size_t(guide->data().findBone("armR"))];
    EXPECT_GT(std::fabs(raised.rotation - before.rotation), 30) << "the tap raises the arm";
    guide->clearTracks();
    EXPECT_EQ(guide->currentAnimation(1), "");
    // The pose is read with no update after clearTracks, so the setup pose has to be back by then.
    const skel::BonePose& cleared = guide->pose().bones[size_t(guide->data().findBone("armR"))];
    EXPECT_FLOAT_EQ(cleared.rotation, guide->data().bones[size_t(guide->data().findBone("armR"))].rotation)
        << "with no track the setup pose shows";
}

TEST(SkeletonNode, BoundingBoxIsTheSetupBoxUnderTheNodeTransform) {
    skeltest::Scratch dir;
    Engine engine;
    engine.files().addSearchPath(dir.dir());
    dir.write("Arm.json", skeltest::kExampleJson);
    dir.write("Arm.atlas", skeltest::kExampleAtlas);
    // The node is not created without its page picture, so a plain one is enough for a test that
    // only measures boxes.
    dir.writePage("skeleton.png", 512, 256, 255, 255, 255);
    auto node = SkeletonNode::create("Arm.json", "Arm.atlas", 1.0f);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getContentSize(), Size(120, 200));
    // The setup box starts at x -60 and y 0 and is 120 × 200. Scaled by 2 and 0.5 it starts at
    // -120 and 0 and is 240 × 100, and the position then moves it to (180, 100).
    node->setPosition(300, 100);
    node->setScale(2, 0.5f);
    EXPECT_EQ(node->getBoundingBox(), Rect(300 - 120, 100, 240, 100));
    EXPECT_TRUE(node->getBoundingBox().containsPoint({300, 150}));

    // Without a header the drawn pictures give the box: here the body, centred 80 above the root, whose
    // region was stripped of 2 px at the left, 1 at the bottom, and is 96 × 86 of its 100 × 90.
    dir.write("Bare.json",
              R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"s": {"body": {"y": 80, "width": 100, "height": 90}}}}]})");
    auto bare = SkeletonNode::create("Bare.json", "Arm.atlas", 1.0f);
    ASSERT_TRUE(bare);
    Rect box = bare->setupBounds();
    // The full picture would cover x -50 to 50 and y 35 to 125. The stripped margins move the left
    // edge to -48 and the bottom to 36, and the region's own 96 × 86 gives the size.
    EXPECT_NEAR(box.minX(), -48, 1e-4);
    EXPECT_NEAR(box.minY(), 36, 1e-4);
    EXPECT_NEAR(box.size.width, 96, 1e-4);
    EXPECT_NEAR(box.size.height, 86, 1e-4);
}

TEST(SkeletonNode, MissingAndDamagedFilesGiveNoNode) {
    skeltest::Scratch dir;
    Engine engine;
    engine.files().addSearchPath(dir.dir());
    dir.write("Good.json", skeltest::kExampleJson);
    dir.write("Good.atlas", skeltest::kExampleAtlas);
    // This atlas is well formed but names a picture that does not exist, so the failure comes from
    // loading the page and the missing name is the picture's, not the atlas's.
    dir.write("NoPage.atlas", "gone.png\nr\n  xy: 0, 0\n  size: 1, 1\n");
    dir.write("Bad.json", "{\"bones\": [{\"name\": 3}]}");
    dir.write("Bad.atlas", "skeleton.png\nr\n  rotate: 45\n");
    // The page the good atlas needs is present, so each create below can fail only for the file it
    // is meant to test.
    dir.writePage("skeleton.png", 512, 256, 255, 255, 255);

    EXPECT_FALSE(SkeletonNode::create("Lost.json", "Good.atlas"));
    EXPECT_FALSE(SkeletonNode::create("Good.json", "Lost.atlas"));
    EXPECT_FALSE(SkeletonNode::create("Good.json", "NoPage.atlas"));
    const std::vector<std::string>& missing = engine.missing().names();
    for (const char* name : {"Lost.json", "Lost.atlas", "gone.png"}) {
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
    }
    EXPECT_FALSE(SkeletonNode::create("Bad.json", "Good.atlas"));
    EXPECT_FALSE(SkeletonNode::create("Good.json", "Bad.atlas"));
    // The count is taken again after the two damaged files. It must still be the three names
    // above, which also means that none was noted twice.
    EXPECT_EQ(engine.missing().names().size(), 3u) << "damaged files are reported, not missing";
    // The good pair loads in the same folder, which shows that the refusals came from the files
    // and not from the setup.
    EXPECT_TRUE(SkeletonNode::create("Good.json", "Good.atlas"));
}

// --- Drawing

// An 8 × 6 picture with a colour per quarter: red top-left, green top-right, blue bottom-right, yellow
// bottom-left.
Color4B quarterColour(int px, int py) {
    // Rows count downwards, so a small py is the top. Four different colours make a mirrored
    // picture and one turned by 90 or 180 degrees look wrong in at least one quarter.
    bool left = px < 4, top = py < 3;
    if (top) return left ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
    return left ? Color4B{255, 255, 0, 255} : Color4B{0, 0, 255, 255};
}

// The page holds the picture plain at (0, 0), turned counter-clockwise at (16, 0), and plain again at
// (0, 8) as if stripped of whitespace (original 12 × 10, 2 px cut at the left and 1 px at the bottom).
void writeCornerPage(const skeltest::Scratch& dir) {
    // The page starts fully transparent, so texels outside the three pictures have alpha 0.
    Image img{32, 16, std::vector<uint8_t>(32 * 16 * 4, 0)};
    auto put = [&](int x, int y, Color4B c) {
        uint8_t* p = &img.rgba[size_t(y * 32 + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int py = 0; py < 6; ++py) {
        for (int px = 0; px < 8; ++px) {
            put(px, py, quarterColour(px, py));
            // The turned copy is 6 wide and 8 high. Column px becomes row 7 - px and row py
            // becomes column 16 + py: the top-left pixel (0, 0) goes to (16, 7) and the top-right
            // pixel (7, 0) to (16, 0), a quarter turn counter-clockwise.
            put(16 + py, 0 + 8 - 1 - px, quarterColour(px, py));
            put(px, 8 + py, quarterColour(px, py));
        }
    }
    writePng(dir.path("corners.png"), img);
    // Nearest filtering keeps the quarters pure when they are enlarged five times, so colours can
    // be compared exactly. The turned region states its size before turning, 8 × 6, although it
    // takes up 6 × 8 on the page.
    dir.write("Corners.atlas", "corners.png\nsize: 32, 16\nfilter: Nearest, Nearest\n"
                               "plain\n  xy: 0, 0\n  size: 8, 6\n"
                               "turned\n  rotate: true\n  xy: 16, 0\n  size: 8, 6\n"
                               "stripped\n  xy: 0, 8\n  size: 8, 6\n  orig: 12, 10\n  offset: 2, 1\n");
    // Each picture drawn five times its size, on its own bone.
    dir.write("Corners.json", R"({"bones": [{"name": "root"},
            {"name": "a", "parent": "root", "x": 40, "y": 40}, {"name": "b", "parent": "root", "x": 120, "y": 40},
            {"name": "c", "parent": "root", "x": 200, "y": 40}],
        "slots": [{"name": "plain", "bone": "a", "attachment": "plain"},
                  {"name": "turned", "bone": "b", "attachment": "turned"},
                  {"name": "stripped", "bone": "c", "attachment": "stripped"}],
        "skins": [{"name": "default", "attachments": {
            "plain": {"plain": {"width": 40, "height": 30}},
            "turned": {"turned": {"width": 40, "height": 30}},
            "stripped": {"stripped": {"width": 60, "height": 50}}}}],
        "animations": {"Fade": {"slots": {"plain": {"color": [{"color": "ffffff00"}]}}},
                       "Slide": {"bones": {"a": {"translate": [{"x": 0}, {"time": 1, "x": 60}]}}}}})");
}

// An offscreen target with a copy of its last picture. Creating the target can fail and leave it
// null, so a test must check it before calling draw, and must call draw before at.
struct Canvas {
    std::unique_ptr<SdlOffscreen> target;
    Image pixels;
    Canvas() {
        std::string error;
        target = SdlOffscreen::create(256, 96, error);
        // The design size equals the pixel size, so one design unit is one pixel and the tests can
        // work out sample points by hand.
        if (target) target->setDesignSize({256, 96});
    }
    void draw(SkeletonNode& node) {
        // Clearing to transparent means that an alpha of 0 afterwards shows that nothing was drawn
        // there.
        target->clear({0, 0, 0, 0});
        // The node stands alone here, so its own transform, opacity and colour are passed in place
        // of what a parent would hand down.
        node.draw(target->renderer(), node.nodeToParentTransform(), node.getOpacity(), node.getColor());
        pixels = target->readPixels();
    }
    // The pixel at a design point (y up).
    Color4B at(float x, float y) const {
        // The picture's rows run from the top, so y is flipped: in a height of 96, y 47.5 is cut
        // to 47 and read from row 48. There is no bounds check, so points must lie within 0 to 255
        // by 0 to 95.
        int px = int(x), py = pixels.height - 1 - int(y);
        const uint8_t* p = &pixels.rgba[size_t(py * pixels.width + px) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST(SkeletonDraw, CornersLandInTheirScreenCornersPlainTurnedAndStripped) {
    skeltest::Scratch dir;
    Engine engine;
    engine.files().addSearchPath(dir.dir());
    writeCornerPage(dir);
    auto node = SkeletonNode::create("Corners.json", "Corners.atlas");
    ASSERT_TRUE(node);
    Canvas canvas;
    ASSERT_TRUE(canvas.target);
    canvas.draw(*node);
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};
    // Plain and turned: 40 × 30 centred on their bones; a quarter's middle is 10, 7.5 from the centre.
    for (float cx : {40.0f, 120.0f}) {
        SCOPED_TRACE(cx);
        EXPECT_EQ(canvas.at(cx - 10, 40 + 7.5f), red);
        EXPECT_EQ(canvas.at(cx + 10, 40 + 7.5f), green);
        EXPECT_EQ(canvas.at(cx + 10, 40 - 7.5f), blue);
        EXPECT_EQ(canvas.at(cx - 10, 40 - 7.5f), yellow);
        // The picture ends 20 to the right of its bone, so 25 lies just outside it and short of
        // the next picture.
        EXPECT_EQ(canvas.at(cx + 25, 40).a, 0);
    }
    // Stripped: the 8 × 6 picture covers x -20..20 and y -20..10 of the 60 × 50 original.
    EXPECT_EQ(canvas.at(200 - 10, 40 + 2.5f), red);
    EXPECT_EQ(canvas.at(200 + 10, 40 + 2.5f), green);
    EXPECT_EQ(canvas.at(200 + 10, 40 - 12.5f), blue);
    EXPECT_EQ(canvas.at(200 - 10, 40 - 12.5f), yellow);
    EXPECT_EQ(canvas.at(200 - 25, 40).a, 0) << "the stripped margin stays empty";
    // The top margin is 10 - 6 - 1 = 3 px of the original, 15 units when enlarged, and so covers y
    // 10 to 25 above the bone.
    EXPECT_EQ(canvas.at(200, 40 + 15).a, 0);
}

TEST(SkeletonDraw, SlotAlphaNodeOpacityAndColourTimelinesFadeThePixels) {
    skeltest::Scratch dir;
    Engine engine;
    engine.files().addSearchPath(dir.dir());
    writeCornerPage(dir);
    auto node = SkeletonNode::create("Corners.json", "Corners.atlas");
    ASSERT_TRUE(node);
    Canvas canvas;
    ASSERT_TRUE(canvas.target);

    node->setSlotAlpha("plain", 0.5f);
    canvas.draw(*node);
    // Half of 255 is 127.5, and the tolerance allows for rounding on the way through the renderer.
    EXPECT_NEAR(canvas.at(30, 47).a, 128, 2);
    EXPECT_EQ(canvas.at(130, 47).a, 255) << "other slots keep theirs";

    node->setSlotAlpha("plain", 0);
    node->setSlotAlpha("turned", 0);
    node->setSlotAlpha("stripped", 0);
    canvas.draw(*node);
    // Two points in each of the three pictures, 10 to the left and right of its bone. The height
    // 42 lies inside all of them.
    for (float x : {30.0f, 50.0f, 110.0f, 130.0f, 190.0f, 210.0f}) EXPECT_EQ(canvas.at(x, 42).a, 0) << x;

    // The slot is made visible again first, so the empty pixel below can only come from the node's
    // opacity.
    node->setSlotAlpha("turned", 1);
    node->setOpacity(0);
    canvas.draw(*node);
    EXPECT_EQ(canvas.at(110, 47).a, 0) << "node opacity multiplies";
    node->setOpacity(255);
    node->setColor({0, 255, 255});
    canvas.draw(*node);
    EXPECT_EQ(canvas.at(110, 47), (Color4B{0, 0, 0, 255})) << "node colour tints: red times cyan";

    // The tint and the slot's alpha go back to full, so what hides the picture next is the colour
    // key alone. No update follows setAnimation, so a key at time 0 must show at once.
    node->setColor(Color3B::white());
    node->setSlotAlpha("plain", 1);
    node->setAnimation(0, "Fade", false);
    canvas.draw(*node);
    EXPECT_EQ(canvas.at(30, 47).a, 0) << "a colour key's alpha hides the slot";
    EXPECT_EQ(canvas.at(110, 47).a, 255);
}

TEST(SkeletonDraw, ShippedSkeletonsDrawAndVanishWithTheirSlots) {
    ShippedFolder folder;
    std::string error;
    auto target = SdlOffscreen::create(256, 192, error);
    ASSERT_TRUE(target) << error;
    // The target has a quarter of the design size each way, so one pixel stands for 4 × 4 design
    // units and 500 pixels for about 8000 square units.
    target->setDesignSize({1024, 768});
    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(s.name);
        auto node = folder.load(s.name);
        ASSERT_TRUE(node);
        node->setPosition(512, 100);
        node->setAnimation(1, s.animations[0], true);
        node->update(0.3f);
        auto drawnPixels = [&] {
            target->clear({0, 0, 0, 0});
            node->draw(target->renderer(), node->nodeToParentTransform(), 255, Color3B::white());
            Image img = target->readPixels();
            int count = 0;
            // Starting at 3 and stepping by 4 visits only the alpha bytes. A pixel counts as soon
            // as it is not fully transparent.
            for (size_t i = 3; i < img.rgba.size(); i += 4) count += img.rgba[i] > 0;
            return count;
        };
        EXPECT_GT(drawnPixels(), 500);
        // The names come from the skeleton's own data and not from the table above, so every slot
        // is hidden and a single pixel left over is an error.
        for (const skel::SlotData& slot : node->data().slots) node->setSlotAlpha(slot.name, 0);
        EXPECT_EQ(drawnPixels(), 0);
    }
}

TEST(SkeletonDraw, PlaysInARunningSceneAndDrawsWithTheTree) {
    skeltest::Scratch dir;
    Engine engine;
    engine.files().addSearchPath(dir.dir());
    writeCornerPage(dir);
    auto scene = Scene::create();
    // The scene is moved into the director on the next line, so a plain pointer is kept for adding
    // children and drawing.
    Scene* running = scene.get();
    director().runWithScene(std::move(scene));
    SkeletonNode* node = running->addChild(SkeletonNode::create("Corners.json", "Corners.atlas"));
    ASSERT_TRUE(node);
    node->setPosition(0, 10);
    node->setAnimation(2, "Slide", false);
    // Nothing calls the node's update here: the animation moves only if the main loop reaches the
    // node through the running scene. Thirty frames of 1/60 s make half a second.
    for (int frame = 0; frame < 30; ++frame) director().mainLoop(1.0 / 60);
    // Half a second in: the plain picture's bone has moved 30 of its 60 to the right.
    EXPECT_NEAR(node->pose().bones[1].world.tx, 70, 0.6f);

    std::string error;
    auto target = SdlOffscreen::create(256, 96, error);
    ASSERT_TRUE(target) << error;
    target->setDesignSize({256, 96});
    target->clear({0, 0, 0, 0});
    drawTree(running, target->renderer());
    Image img = target->readPixels();
    auto alphaAt = [&](int x, int y) {
        return img.rgba[size_t((img.height - 1 - y) * img.width + x) * 4 + 3];
    };
    // The picture is now centred at (70, 50), with the node's own 10 upwards, and covers x 50 to
    // 90. The sample at (60, 57) lies in its red top-left quarter, while x 30 was inside the
    // picture before it moved.
    const uint8_t* red = &img.rgba[size_t((img.height - 1 - 57) * img.width + 60) * 4];
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(alphaAt(30, 57), 0) << "nothing left behind where the picture was";
}

// Once the resource generator has drawn the atlas pages, the built skeletons draw from them.
TEST(SkeletonDraw, GeneratedPagesDrawTheCreatures) {
    std::string folder = std::string(GLIMMER_RESOURCES) + "/Animations";
    for (const Shipped& s : kShipped) {
        // One absent page skips the whole test, before any engine is made. Only the picture named
        // after the skeleton is looked for.
        if (!std::filesystem::exists(folder + "/" + s.name + ".png")) {
            GTEST_SKIP() << folder << " has no page " << s.name << ".png yet";
        }
    }
    Engine engine;
    engine.files().addSearchPath(folder);
    std::string error;
    auto target = SdlOffscreen::create(256, 192, error);
    ASSERT_TRUE(target) << error;
    target->setDesignSize({1024, 768});
    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(s.name);
        auto node = SkeletonNode::create(std::string(s.name) + ".json", std::string(s.name) + ".atlas");
        ASSERT_TRUE(node);
        node->setPosition(512, 100);
        target->clear({0, 0, 0, 0});
        node->draw(target->renderer(), node->nodeToParentTransform(), 255, Color3B::white());
        Image img = target->readPixels();
        int opaque = 0, colours = 0;
        uint8_t firstR = 0;
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            // Faint pixels, such as soft edges, are left out, so that blending with the empty
            // background does not pass for variety in the picture.
            if (img.rgba[i + 3] < 200) continue;
            // The first opaque pixel sets the red value that the others are compared with. It must
            // be stored before the comparison below, so that this pixel does not count as
            // different from itself. A page of one flat colour then gives a count of 0.
            if (opaque++ == 0) firstR = img.rgba[i];
            colours += img.rgba[i] != firstR;
        }
        EXPECT_GT(opaque, 500) << "the pages are drawn";
        EXPECT_GT(colours, 50) << "with pictures on them, not one flat colour";
    }
}

} // namespace
