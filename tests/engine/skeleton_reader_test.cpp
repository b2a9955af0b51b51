// The skeleton JSON reader: what it keeps of a good file, the load scale, the warnings for parts we do not
// play, and a table of damaged files that must each give one clear error and no data.
#include "engine/skeleton/skeleton_reader.h"
#include "skeleton_test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace eng::skel;

// The fixed name matters: the damaged-file test expects each message to start with it.
SkeletonReadResult parse(const std::string& text, float scale = 1) {
    return parseSkeleton(text, "Test.json", scale);
}

TEST(SkeletonReader, KeepsBonesSlotsSkinAndAnimations) {
    SkeletonReadResult r = parse(skeltest::kExampleJson);
    // A fatal check, because the code below dereferences the data. On failure it prints the
    // reader's own message and stops the test.
    ASSERT_TRUE(r.data) << r.error;
    const SkeletonData& d = *r.data;
    EXPECT_EQ(d.bounds, eng::Rect(-60, 0, 120, 200));

    ASSERT_EQ(d.bones.size(), 3u);
    // A parent is an index into the same list, with -1 for a root. A parent has to stand before
    // its children, which a row of the damaged table checks.
    EXPECT_EQ(d.bones[0].parent, -1);
    EXPECT_EQ(d.bones[2].parent, 1);
    EXPECT_FLOAT_EQ(d.bones[2].x, 20);
    EXPECT_FLOAT_EQ(d.bones[2].rotation, -30);
    EXPECT_FLOAT_EQ(d.bones[1].length, 80);

    ASSERT_EQ(d.slots.size(), 2u);
    EXPECT_EQ(d.findSlot("arm"), 1);
    const SlotData& arm = d.slots[1];
    EXPECT_EQ(arm.bone, 2);
    ASSERT_EQ(arm.attachments.size(), 1u);
    // This is an index into the slot's own attachments and not a name, so 0 is the first picture
    // and -1 would mean that none is shown.
    EXPECT_EQ(arm.attachment, 0);
    EXPECT_EQ(arm.attachments[0].region, "arm_red") << "the path names the region";
    EXPECT_EQ(d.slots[0].attachments[0].region, "body") << "without a path the key names it";
    EXPECT_FLOAT_EQ(arm.attachments[0].rotation, 90);
    EXPECT_FLOAT_EQ(arm.attachments[0].height, 44);

    const Animation* idle = d.findAnimation("Idle");
    ASSERT_TRUE(idle);
    EXPECT_FLOAT_EQ(idle->duration, 1.0f);
    // Bone timelines are kept in one flat list, one entry for each bone and kind, here the
    // rotation first and then the translation used further down.
    ASSERT_EQ(idle->bones.size(), 2u);
    const BoneTimeline& rotate = idle->bones[0];
    EXPECT_EQ(rotate.kind, BoneTimeline::Kind::Rotate);
    ASSERT_EQ(rotate.keys.size(), 3u);
    EXPECT_EQ(rotate.keys[0].curve.kind, Curve::Kind::Bezier);
    EXPECT_FLOAT_EQ(rotate.keys[0].curve.cx2, 0.75f);
    EXPECT_EQ(rotate.keys[1].curve.kind, Curve::Kind::Linear);
    EXPECT_EQ(idle->bones[1].keys[0].curve.kind, Curve::Kind::Stepped);
    ASSERT_EQ(idle->attachments.size(), 1u);
    // Hiding a slot uses the same -1 as a slot without a picture, so code that reads the pose has
    // one case to handle.
    EXPECT_EQ(idle->attachments[0].keys[0].attachment, -1) << "null hides the slot";
    EXPECT_EQ(idle->attachments[0].keys[1].attachment, 0);
    ASSERT_EQ(idle->colors.size(), 1u);
    EXPECT_FLOAT_EQ(idle->colors[0].keys[1].color.a, 0);
    EXPECT_TRUE(r.warnings.empty());
}

TEST(SkeletonReader, LoadScaleMultipliesLengthsOnly) {
    // Scale 2 makes the sorting into lengths and other values plain: the bounds, positions and
    // sizes double from the values in the test above, while the angles stay.
    SkeletonReadResult r = parse(skeltest::kExampleJson, 2);
    ASSERT_TRUE(r.data) << r.error;
    const SkeletonData& d = *r.data;
    EXPECT_EQ(d.bounds, eng::Rect(-120, 0, 240, 400));
    EXPECT_FLOAT_EQ(d.bones[2].x, 40);
    EXPECT_FLOAT_EQ(d.bones[2].y, 120);
    // This is not the bone whose length the test above reads as 80. This one has 40 in the file,
    // doubled by the scale.
    EXPECT_FLOAT_EQ(d.bones[2].length, 80);
    EXPECT_FLOAT_EQ(d.bones[2].rotation, -30);
    const RegionAttachment& arm = d.slots[1].attachments[0];
    EXPECT_FLOAT_EQ(arm.x, 40);
    EXPECT_FLOAT_EQ(arm.width, 32);
    EXPECT_FLOAT_EQ(arm.rotation, 90);
    const Animation* idle = d.findAnimation("Idle");
    // Both timelines keep their value in the same field, so the reader has to decide by kind: the
    // translation goes from 2 to 4, while the rotation stays at 40 degrees.
    EXPECT_FLOAT_EQ(idle->bones[1].keys[1].x, 4) << "translate keys are lengths";
    EXPECT_FLOAT_EQ(idle->bones[0].keys[1].x, 40) << "angles are not";
}

TEST(SkeletonReader, SortsKeysAndTakesTheLastTimeAsDuration) {
    // The keys are written in the order 0.8, none, 0.4, and the one without a time counts as 0.
    // Each angle is the place its key must take after sorting: 1, 2, 3.
    SkeletonReadResult r = parse(R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
        "animations": {"Wave": {
            "bones": {"a": {"rotate": [{"time": 0.8, "angle": 3}, {"angle": 1}, {"time": 0.4, "angle": 2}]}},
            "slots": {"s": {"color": [{"time": 2.5, "color": "ff0000"}]}}}}})");
    ASSERT_TRUE(r.data) << r.error;
    const Animation* wave = r.data->findAnimation("Wave");
    ASSERT_TRUE(wave);
    // The bone's last key is at 0.8 and the slot's only one at 2.5, so a duration taken from bones
    // alone would fail here.
    EXPECT_FLOAT_EQ(wave->duration, 2.5f) << "slot timelines count too";
    const std::vector<BoneKey>& keys = wave->bones[0].keys;
    EXPECT_FLOAT_EQ(keys[0].x, 1);
    EXPECT_FLOAT_EQ(keys[1].x, 2);
    EXPECT_FLOAT_EQ(keys[2].x, 3);
    EXPECT_FLOAT_EQ(wave->colors[0].keys[0].color.a, 1) << "six digits mean opaque";
}

TEST(SkeletonReader, WarnsAboutWhatItDoesNotPlay) {
    // One file with seven things that are left out, which must still give data: a warning is not
    // an error.
    SkeletonReadResult r = parse(R"({"bones": [{"name": "a", "shearX": 5}], "ik": [{"name": "x"}],
        "slots": [{"name": "s", "bone": "a", "blend": "additive", "attachment": "gone"}],
        "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "mesh"}}}},
                  {"name": "red", "attachments": {}}],
        "animations": {"A": {"bones": {"a": {"shear": [{"x": 1}]}}, "drawOrder": []}}})");
    ASSERT_TRUE(r.data) << r.error;
    std::string all;
    // The warnings are joined into one text, so the check does not depend on their order or
    // number, only on each subject being mentioned somewhere.
    for (const std::string& w : r.warnings) all += w + "\n";
    for (const char* expected : {"shear", "ik", "blend", "mesh", "\"red\"", "gone", "drawOrder"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " not in:\n" << all;
    }
    // The slot asks for a picture that no skin has. It becomes a slot that shows nothing, so no
    // invalid index is left in the data.
    EXPECT_EQ(r.data->slots[0].attachment, -1);
}

TEST(SkeletonReader, EmptyObjectIsAnEmptySkeleton) {
    // All sections are optional. Looking up an animation in the empty result gives null and does
    // not fail.
    SkeletonReadResult r = parse("{}");
    ASSERT_TRUE(r.data) << r.error;
    EXPECT_TRUE(r.data->bones.empty());
    EXPECT_EQ(r.data->findAnimation("Idle"), nullptr);
}

// One row of the table. The expected text is only a part of the message, so the wording around it
// can change without touching the test.
struct Damaged {
    const char* name;
    std::string text;
    const char* expect; // part of the message
};

// Gives balanced brackets, nested(2) being "[[]]", so the text is valid JSON and only its depth
// can be refused.
std::string nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// A piece of an object without its braces: the rows add "{" before it and their own section and
// "}" after it. It must stay above the table, because variables at this level are initialised in
// the order they are written and the table uses it.
const std::string kBone = R"("bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}])";

// Most rows have a single fault and expect the path to it or its reason. Where only the file name
// is expected, the text fails as JSON and no path is known. The two large numbers differ in this
// way: 1e39 fits a double but not a float, whose limit is about 3.4e38, so the field is named,
// while 1e999 does not even fit a double and fails during JSON parsing.
const Damaged kDamaged[] = {
    {"empty", "", "Test.json"},
    {"not json", "skeleton please", "Test.json"},
    {"truncated", std::string(skeltest::kExampleJson).substr(0, 400), "Test.json"},
    {"top level array", "[1, 2]", "not an object"},
    {"bones not an array", R"({"bones": {"name": "a"}})", "bones: expected an array, found an object"},
    {"bone not an object", R"({"bones": [5]})", "bones[0]: expected an object"},
    {"bone without name", R"({"bones": [{"x": 1}]})", "\"name\" (a string) is missing"},
    {"bone name a number", R"({"bones": [{"name": 5}]})", "bones[0].name: expected a string, found a number"},
    {"position a string", R"({"bones": [{"name": "a", "x": "12"}]})", "bones[0].x: expected a number"},
    {"rotation a bool", R"({"bones": [{"name": "a", "rotation": true}]})",
     "expected a number, found a boolean"},
    {"huge number", R"({"bones": [{"name": "a", "y": 1e39}]})", "bones[0].y: number out of range"},
    {"overflowing number", R"({"bones": [{"name": "a", "y": 1e999}]})", "Test.json"},
    {"unknown parent", R"({"bones": [{"name": "a", "parent": "zz"}]})", "bone \"zz\" is unknown"},
    {"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "comes later"},
    {"bone twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "used twice"},
    {"slot on unknown bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
     "slots[0].bone: bone \"b\" is unknown"},
    {"slot without bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s"}]})",
     "\"bone\" (a string) is missing"},
    {"slot twice",
     R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}, {"name": "s", "bone": "a"}]})",
     "used twice"},
    {"bad colour",
     R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "ff00zz00"}]})",
     "not a colour"},
    {"short colour", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "fff"}]})",
     "not a colour"},
    {"skins as object", R"({"skins": {"default": {}}})", "unsupported skeleton layout"},
    {"skin for unknown slot", "{" + kBone + R"(, "skins": [{"name": "default", "attachments": {"t": {}}}]})",
     "slot \"t\" is unknown"},
    {"attachment without width",
     "{" + kBone + R"(, "skins": [{"name": "default", "attachments": {"s": {"p": {"height": 4}}}}]})",
     "\"width\" (a number) is missing"},
    {"attachment size a string",
     "{" + kBone +
         R"(, "skins": [{"name": "default", "attachments": {"s": {"p": {"width": "4", "height": 4}}}}]})",
     "expected a number"},
    {"animation for unknown bone",
     "{" + kBone + R"(, "animations": {"A": {"bones": {"zz": {"rotate": []}}}}})",
     "animations.A.bones.zz: bone \"zz\" is unknown"},
    {"animation for unknown slot",
     "{" + kBone + R"(, "animations": {"A": {"slots": {"zz": {"color": []}}}}})", "slot \"zz\" is unknown"},
    {"timeline not an array", "{" + kBone + R"(, "animations": {"A": {"bones": {"a": {"rotate": {}}}}}})",
     "rotate: expected an array"},
    {"key not an object", "{" + kBone + R"(, "animations": {"A": {"bones": {"a": {"rotate": [3]}}}}})",
     "rotate[0]: expected an object"},
    {"negative time", "{" + kBone + R"(, "animations": {"A": {"bones": {"a": {"rotate": [{"time": -1}]}}}}})",
     "cannot be negative"},
    {"huge time", "{" + kBone + R"(, "animations": {"A": {"bones": {"a": {"rotate": [{"time": 1e300}]}}}}})",
     "out of range"},
    {"curve as array",
     "{" + kBone + R"(, "animations": {"A": {"bones": {"a": {"rotate": [{"curve": [0.2, 0, 0.8, 1]}]}}}}})",
     "unsupported skeleton layout"},
    {"unknown curve",
     "{" + kBone + R"(, "animations": {"A": {"bones": {"a": {"rotate": [{"curve": "bouncy"}]}}}}})",
     "unknown curve \"bouncy\""},
    {"curve control a string",
     "{" + kBone + R"(, "animations": {"A": {"bones": {"a": {"scale": [{"curve": 0.2, "c3": "x"}]}}}}})",
     "c3: expected a number"},
    {"colour key without colour",
     "{" + kBone + R"(, "animations": {"A": {"slots": {"s": {"color": [{"time": 1}]}}}}})",
     "\"color\" (a colour) is missing"},
    {"attachment name a number",
     "{" + kBone + R"(, "animations": {"A": {"slots": {"s": {"attachment": [{"name": 3}]}}}}})",
     "expected a string"},
    {"animation not an object", R"({"animations": {"A": []}})", "animations.A: expected an object"},
    {"nested too deep", "{\"x\": " + nested(200) + "}", "nested deeper than 64"},
};

TEST(SkeletonReader, DamagedFilesGiveOneClearErrorAndNoData) {
    for (const Damaged& c : kDamaged) {
        SCOPED_TRACE(c.name);
        SkeletonReadResult r = parse(c.text);
        EXPECT_FALSE(r.data);
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the message begins with the file name and does not merely contain it.
        EXPECT_EQ(r.error.rfind("Test.json: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
    }
}

TEST(SkeletonReader, RefusesABadLoadScale) {
    // NaN compares false with everything, so a plain "zero or less" check would let it through,
    // and infinity is greater than zero. Both need a check of their own.
    for (float scale : {0.0f, -1.0f, NAN, INFINITY}) {
        SkeletonReadResult r = parse(skeltest::kExampleJson, scale);
        EXPECT_FALSE(r.data) << scale;
        EXPECT_NE(r.error.find("load scale"), std::string::npos) << r.error;
    }
}

TEST(SkeletonReader, FilesMissingOrTooBig) {
    skeltest::Scratch dir;
    // A missing file has its own flag, so a caller can tell it from a damaged one, as the node
    // does when it notes missing names.
    SkeletonReadResult missing = readSkeletonFile(dir.path("Nope.json"), 1);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.data);

    // The padding alone reaches the limit, and the 11 characters around it take the file over. The
    // text is valid JSON, so the size is the only reason to refuse it.
    dir.write("Big.json", "{\"pad\": \"" + std::string(kSkeletonMaxBytes, 'x') + "\"}");
    SkeletonReadResult big = readSkeletonFile(dir.path("Big.json"), 1);
    EXPECT_FALSE(big.missing);
    EXPECT_FALSE(big.data);
    EXPECT_NE(big.error.find("Big.json: larger than"), std::string::npos) << big.error;

    dir.write("Good.json", skeltest::kExampleJson);
    SkeletonReadResult good = readSkeletonFile(dir.path("Good.json"), 1);
    ASSERT_TRUE(good.data) << good.error;
    // The name is the file name without its folder, the same short form that begins the error
    // above.
    EXPECT_EQ(good.data->name, "Good.json");
}

} // namespace
