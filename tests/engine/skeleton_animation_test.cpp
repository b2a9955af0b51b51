// Posing a skeleton: curves, timeline values at chosen times (linear, stepped, eased, before the first and
// after the last key), bone world matrices, and how tracks switch, queue and clear.
#include "engine/skeleton/animation_apply.h"
#include "engine/skeleton/animation_tracks.h"
#include "engine/skeleton/curve.h"
#include "engine/skeleton/skeleton_reader.h"
#include "skeleton_test_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace eng::skel;

// The cubic's y where its x reaches f, found by dense sampling: an independent check of the bisection.
float bezierBySampling(float cx1, float cy1, float cx2, float cy2, float f) {
    // The cubic from 0 to 1 in one coordinate. The first end point is 0, so its term drops out;
    // the last is 1, so its term is just s cubed.
    auto at = [](double s, double p1, double p2) {
        return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
    };
    double best = 0, gap = 2;
    // Walks s from 0 to 1 in steps of 0.000005 and keeps the s whose x is nearest to f. The
    // starting gap of 2 is wider than a real distance when x and f lie in [0, 1], so the first
    // sample always replaces it.
    for (int i = 0; i <= 200000; ++i) {
        double s = i / 200000.0;
        double d = std::fabs(at(s, cx1, cx2) - f);
        if (d < gap) gap = d, best = s;
    }
    return float(at(best, cy1, cy2));
}

TEST(SkeletonCurve, EaseAtChosenFractions) {
    struct Case {
        const char* name;
        Curve curve;
        float f, expect;
    };
    // The expected values come from symmetry, as 0.5 for the ease in-out middle, or from the
    // sampling above. In the clamp case the x values 3 and -2 must act as 1 and 0, which is why
    // the sampled curve uses those, while the overshoot cases show that y is not clamped.
    const Case cases[] = {
        {"linear start", Curve::linear(), 0, 0},
        {"linear middle", Curve::linear(), 0.3f, 0.3f},
        {"stepped holds", Curve::stepped(), 0.99f, 0},
        {"ease in-out middle", Curve::bezier(0.25f, 0, 0.75f, 1), 0.5f, 0.5f},
        {"ease in-out early", Curve::bezier(0.25f, 0, 0.75f, 1), 0.2f,
         bezierBySampling(0.25f, 0, 0.75f, 1, 0.2f)},
        {"ease in-out late", Curve::bezier(0.25f, 0, 0.75f, 1), 0.9f,
         bezierBySampling(0.25f, 0, 0.75f, 1, 0.9f)},
        {"overshoot is kept", Curve::bezier(0.3f, 1.6f, 0.7f, 1.4f), 0.5f,
         bezierBySampling(0.3f, 1.6f, 0.7f, 1.4f, 0.5f)},
        {"undershoot is kept", Curve::bezier(0.4f, -0.8f, 0.6f, 1), 0.2f,
         bezierBySampling(0.4f, -0.8f, 0.6f, 1, 0.2f)},
        {"x clamped to the segment", Curve::bezier(3, 0, -2, 1), 0.5f, bezierBySampling(1, 0, 0, 1, 0.5f)},
        {"ends are exact", Curve::bezier(0.1f, 0.9f, 0.2f, 0.3f), 1, 1},
    };
    // The tolerance leaves room for the error of both methods, the sampling and the search inside
    // ease.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.ease(c.f), c.expect, 2e-4) << c.name;
    EXPECT_LT(Curve::bezier(0.4f, -0.8f, 0.6f, 1).ease(0.2f), 0) << "an eased value may leave [0, 1]";
}

// Reads the shared example skeleton and finds its "Idle" animation. On a failed read idle stays
// null, so a test must check it before use. The pointer leads into data, so the Example has to
// outlive its use.
struct Example {
    std::shared_ptr<const SkeletonData> data;
    const Animation* idle = nullptr;
    Example() {
        SkeletonReadResult r = parseSkeleton(skeltest::kExampleJson, "Example.json", 1);
        data = r.data;
        if (data) idle = data->findAnimation("Idle");
    }
};

TEST(SkeletonTimeline, BoneValuesAtChosenTimes) {
    Example ex;
    ASSERT_TRUE(ex.idle);
    const BoneTimeline& rotate = ex.idle->bones[0];
    const BoneTimeline& translate = ex.idle->bones[1];
    struct Case {
        const char* name;
        const BoneTimeline& timeline;
        float time;
        float expectX;
    };
    // The rotation goes from 0 to 40 between 0 and 0.5 seconds. At 0.3 seconds the fraction is 0.3
    // / 0.5 = 0.6; the curve eases that fraction, and the result scales the 40 degrees.
    float eased = 40 * bezierBySampling(0.25f, 0, 0.75f, 1, 0.3f / 0.5f);
    // Covers both sides of a key. At 0.75 the rotation is halfway from 40 back to 0, so 20. The
    // stepped translate still gives 0 at 0.49 and jumps to 2 exactly at 0.5. Past the last key the
    // last value is held.
    const Case cases[] = {
        {"rotate at its first key", rotate, 0, 0},
        {"rotate eased into the second key", rotate, 0.3f, eased},
        {"rotate at the second key", rotate, 0.5f, 40},
        {"rotate linear after it", rotate, 0.75f, 20},
        {"rotate at the last key", rotate, 1, 0},
        {"rotate holds after the end", rotate, 5, 0},
        {"stepped translate holds", translate, 0.49f, 0},
        {"stepped translate jumps at the key", translate, 0.5f, 2},
        {"translate holds after the end", translate, 0.9f, 2},
    };
    for (const Case& c : cases) {
        // No key holds -99, so a sample that returned true without writing x would be noticed.
        float x = -99, y = -99;
        ASSERT_TRUE(sampleBone(c.timeline, c.time, x, y)) << c.name;
        EXPECT_NEAR(x, c.expectX, 1e-4) << c.name;
    }
}

TEST(SkeletonTimeline, NothingBeforeTheFirstKey) {
    // Two keys, 10 at 0.5 seconds and 20 at 1 second. At 0.2 there is nothing to apply, so the
    // call returns false and must leave x alone, which lets a bone keep its setup value. At 0.75
    // it is halfway, so 15.
    BoneTimeline late{BoneTimeline::Kind::Rotate, 0, {{0.5f, 10, 0, {}}, {1, 20, 0, {}}}};
    float x = -1, y = -1;
    EXPECT_FALSE(sampleBone(late, 0.2f, x, y));
    EXPECT_FLOAT_EQ(x, -1);
    EXPECT_TRUE(sampleBone(late, 0.75f, x, y));
    EXPECT_FLOAT_EQ(x, 15);
}

TEST(SkeletonTimeline, SlotColourAndAttachment) {
    Example ex;
    ASSERT_TRUE(ex.idle);
    const ColorTimeline& colour = ex.idle->colors[0];
    const AttachmentTimeline& attachment = ex.idle->attachments[0];
    eng::Color4F c;
    ASSERT_TRUE(sampleColor(colour, 0.25f, c));
    EXPECT_NEAR(c.a, 0.75f, 1e-5);
    EXPECT_NEAR(c.r, 1, 1e-5);
    // Time 3 lies past the last colour key, so the final alpha of 0 is held and not carried on
    // below zero.
    ASSERT_TRUE(sampleColor(colour, 3, c));
    EXPECT_NEAR(c.a, 0, 1e-5);

    struct Case {
        float time;
        bool keyed;
        int shown;
    };
    // The 7 is a start value that no key holds. At 0.4 it must survive because the first key comes
    // at 0.5. From that key on -1 is held, still at 0.6, until a later key has set 0 by 0.8.
    // Attachments are never blended between keys.
    for (Case k : {Case{0.4f, false, 7}, Case{0.5f, true, -1}, Case{0.6f, true, -1}, Case{0.8f, true, 0}}) {
        int shown = 7;
        EXPECT_EQ(sampleAttachment(attachment, k.time, shown), k.keyed) << k.time;
        EXPECT_EQ(shown, k.shown) << k.time;
    }
}

TEST(SkeletonPose, AppliesFromTheSetupPoseAndComputesWorldMatrices) {
    Example ex;
    ASSERT_TRUE(ex.idle);
    SkeletonPose pose(ex.data);
    // Setup: the arm's origin is body (0, 40) + (20, 60); its x axis points 30° below the horizontal.
    eng::Vec2 tip = pose.bones[2].world.apply({40, 0});
    // The pose was only constructed, with no updateWorld call, so the constructor must already
    // leave valid world matrices for the setup pose.
    EXPECT_NEAR(pose.bones[2].world.tx, 20, 1e-4);
    EXPECT_NEAR(pose.bones[2].world.ty, 100, 1e-4);
    EXPECT_NEAR(tip.x, 20 + 40 * std::cos(eng::degToRad(-30)), 1e-3);
    EXPECT_NEAR(tip.y, 100 + 40 * std::sin(eng::degToRad(-30)), 1e-3);

    for (int round = 0; round < 2; ++round) { // applying twice gives the same pose
        pose.setToSetupPose();
        applyAnimation(*ex.idle, 0.5f, pose);
        pose.updateWorld();
    }
    // Key values are offsets from the setup pose: the rotation is -30 with 40 added, and x is 20
    // with 2 added. At 0.5 seconds the attachment key has just switched and the colour is halfway
    // through its fade.
    EXPECT_NEAR(pose.bones[2].rotation, -30 + 40, 1e-4);
    EXPECT_NEAR(pose.bones[2].x, 22, 1e-4);
    EXPECT_EQ(pose.slots[1].attachment, -1);
    EXPECT_NEAR(pose.slots[1].color.a, 0.5f, 1e-5);
    // The old tip was taken from the old matrix, so it is computed again after updateWorld. The
    // arm now points 10 degrees above the horizontal, from an origin moved to x 22.
    tip = pose.bones[2].world.apply({40, 0});
    EXPECT_NEAR(tip.x, 22 + 40 * std::cos(eng::degToRad(10)), 1e-3);
    EXPECT_NEAR(tip.y, 100 + 40 * std::sin(eng::degToRad(10)), 1e-3);

    // This alpha is a separate field from the alpha of the slot's colour: the setup pose resets
    // the attachment and the colour, but must leave this one as it was set.
    pose.slots[1].alpha = 0.25f;
    pose.setToSetupPose();
    EXPECT_EQ(pose.slots[1].attachment, 0);
    EXPECT_FLOAT_EQ(pose.slots[1].alpha, 0.25f) << "the game's alpha survives the setup pose";
}

TEST(SkeletonPose, ScaleMultipliesAndChildrenFollowParents) {
    // The child sits 10 along a root that is turned by 90 degrees and scaled by 2, so it lands at
    // (0, 20). The scale key has no time and counts as a key at 0, so applying at time 0 already
    // uses it.
    SkeletonReadResult r = parseSkeleton(R"({"bones": [{"name": "root", "rotation": 90, "scaleX": 2},
        {"name": "child", "parent": "root", "x": 10}],
        "animations": {"Grow": {"bones": {"root": {"scale": [{"x": 1.5, "y": 3}]}}}}})",
                                         "S.json", 1);
    ASSERT_TRUE(r.data) << r.error;
    SkeletonPose pose(r.data);
    eng::Vec2 child = pose.bones[1].world.apply({0, 0});
    EXPECT_NEAR(child.x, 0, 1e-4);
    EXPECT_NEAR(child.y, 20, 1e-4) << "turned 90° counter-clockwise and scaled 2 along the bone";
    applyAnimation(*r.data->findAnimation("Grow"), 0, pose);
    pose.updateWorld();
    // Scale keys multiply the setup scale, where rotation and translation add to it: 2 * 1.5 = 3
    // for x, and the default 1 * 3 = 3 for y. The child then moves out to 10 * 3 = 30.
    EXPECT_FLOAT_EQ(pose.bones[0].scaleX, 3);
    EXPECT_FLOAT_EQ(pose.bones[0].scaleY, 3);
    EXPECT_NEAR(pose.bones[1].world.apply({0, 0}).y, 30, 1e-4);
}

// --- Tracks

struct Anims {
    Animation a{"A", 1.0f, {}, {}, {}};
    Animation b{"B", 0.5f, {}, {}, {}};
    Animation c{"C", 2.0f, {}, {}, {}};
};

// Gives "-" when the track has no current entry, so a table can expect an empty track in the same
// way as a name.
std::string currentName(const AnimationTracks& t, int track) {
    const TrackEntry* e = t.current(track);
    return e ? e->animation->name : "-";
}

TEST(SkeletonTracks, SwitchTimesAndStartingPoints) {
    Anims an;
    using Setup = std::function<void(AnimationTracks&)>;
    // Setup fills the tracks, then the steps go to update one after the other. The expected time
    // is compared only if the track has a current entry, so the 0 beside a "-" means nothing.
    struct Case {
        const char* name;
        Setup setup;
        std::vector<float> steps;
        const char* expectName;
        float expectTrackTime;
        int track = 1;
    };
    const Case cases[] = {
        {"set starts at 0", [&](AnimationTracks& t) { t.set(1, an.a, false); }, {}, "A", 0},
        {"queued waits for the end",
         [&](AnimationTracks& t) {
             t.set(1, an.a, false);
             // A delay of 0 means at the end of the entry before, here at 1 second. The steps
             // reach only 0.9, so A is still current.
             t.add(1, an.b, false, 0);
         },
         {0.6f, 0.3f},
         "A",
         0.9f},
        {"queued starts at the overshoot",
         [&](AnimationTracks& t) {
             t.set(1, an.a, false);
             // The steps add up to 1.2 and A ends at 1, so B must start with the remaining 0.2 and
             // not at 0. Losing that rest would make a chain of animations drift with the frame
             // rate.
             t.add(1, an.b, false, 0);
         },
         {0.6f, 0.6f},
         "B",
         0.2f},
        {"negative delay starts early",
         [&](AnimationTracks& t) {
             t.set(1, an.a, false);
             // A negative delay counts back from the end: 1 - 0.3 = 0.7, so at 0.75 B has run for
             // 0.05.
             t.add(1, an.b, false, -0.3f);
         },
         {0.75f},
         "B",
         0.05f},
        {"positive delay counts from the start",
         [&](AnimationTracks& t) {
             t.set(1, an.c, true);
             // A positive delay counts from the start of the entry before, so B comes in at 0.4
             // although C is 2 seconds long and loops.
             t.add(1, an.b, false, 0.4f);
         },
         {0.5f},
         "B",
         0.1f},
        {"after a loop: the loop in progress ends first",
         [&](AnimationTracks& t) {
             t.set(1, an.a, true);
             t.update(1.3f);
             // At 1.3 the loop is in its second pass, which ends at 2. The steps reach 1.9, so A
             // stays. Its track time reads 1.9 and not 0.9, because it counts on without wrapping.
             t.add(1, an.b, false, 0);
         },
         {0.6f},
         "A",
         1.9f},
        {"after a loop: then it switches",
         [&](AnimationTracks& t) {
             t.set(1, an.a, true);
             t.update(1.3f);
             // The same queue, taken to 1.3 + 0.8 = 2.1, which is 0.1 past the end of the second
             // pass.
             t.add(1, an.b, false, 0);
         },
         {0.6f, 0.2f},
         "B",
         0.1f},
        {"several switches in one update",
         [&](AnimationTracks& t) {
             t.set(1, an.a, false);
             t.add(1, an.b, false, 0);
             // One step of 1.7 must pass through A until 1 and B until 1.5, and leave 0.2 for C. A
             // single switch per update would stop at B.
             t.add(1, an.c, false, 0);
         },
         {1.7f},
         "C",
         0.2f},
        {"the guide's tap between two idles",
         [&](AnimationTracks& t) {
             t.set(1, an.a, false);
             t.add(1, an.b, false, 0);
             // The same animation is queued twice and has to make two separate entries. After 1.75
             // seconds A and B have used 1.5, so the second A is at 0.25.
             t.add(1, an.a, false, 0);
         },
         {0.5f, 0.5f, 0.25f, 0.5f},
         "A",
         0.25f},
        {"empty track: add acts like set",
         [&](AnimationTracks& t) { t.add(2, an.b, true, 0); },
         {},
         "B",
         0,
         2},
        {"empty track: a delay shows nothing first",
         [&](AnimationTracks& t) { t.add(2, an.b, true, 0.5f); },
         {0.4f},
         "-",
         0,
         2},
        {"empty track: then it starts",
         [&](AnimationTracks& t) { t.add(2, an.b, true, 0.5f); },
         {0.4f, 0.2f},
         "B",
         0.1f,
         2},
        {"set drops the queue",
         [&](AnimationTracks& t) {
             t.set(1, an.a, false);
             t.add(1, an.b, false, 0);
             // Set replaces the current entry and also drops B, which would otherwise wait to
             // follow.
             t.set(1, an.c, false);
         },
         {1.5f},
         "C",
         1.5f},
        {"a finished entry stays current", [&](AnimationTracks& t) { t.set(1, an.b, false); }, {3}, "B", 3},
        {"clear stops the track",
         [&](AnimationTracks& t) {
             t.set(1, an.a, true);
             t.add(1, an.b, false, 0);
             // B is still queued at this point. It must go as well, or the update of 2 seconds
             // would start it on a track that was cleared.
             t.clear(1);
         },
         {2},
         "-",
         0},
        {"clear all",
         [&](AnimationTracks& t) {
             t.set(1, an.a, true);
             t.clearAll();
         },
         {1},
         "-",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationTracks t;
        c.setup(t);
        for (float dt : c.steps) t.update(dt);
        EXPECT_EQ(currentName(t, c.track), c.expectName);
        if (const TrackEntry* e = t.current(c.track)) {
            EXPECT_NEAR(e->trackTime, c.expectTrackTime, 1e-5);
        }
    }
}

TEST(SkeletonTracks, AnimationTimeWrapsOrHolds) {
    Anims an;
    // The looping entry wraps 2.25 into 0.25 of a 1 second animation, and the one played once
    // stops at its end, 1.
    TrackEntry looping{&an.a, true, 0, 2.25f};
    TrackEntry once{&an.a, false, 0, 2.25f};
    // With a length of 0 there is nothing to wrap by, and a floating-point remainder by zero is
    // not a number. The time must come out as 0.
    Animation empty{"E", 0, {}, {}, {}};
    TrackEntry still{&empty, true, 0, 3};
    EXPECT_NEAR(looping.animationTime(), 0.25f, 1e-6);
    EXPECT_FLOAT_EQ(once.animationTime(), 1.0f);
    EXPECT_FLOAT_EQ(still.animationTime(), 0);
}

TEST(SkeletonTracks, LaterTracksOverwriteAndClearingReturnsToSetup) {
    SkeletonReadResult r = parseSkeleton(R"({"bones": [{"name": "a", "rotation": 5}],
        "animations": {"Low": {"bones": {"a": {"rotate": [{"angle": 10}]}}},
                       "High": {"bones": {"a": {"rotate": [{"angle": 20}]}}}}})",
                                         "T.json", 1);
    ASSERT_TRUE(r.data) << r.error;
    SkeletonPose pose(r.data);
    AnimationTracks tracks;
    // Starts from the setup pose each time, because the tracks write only what their animations
    // key. Without the reset, the rotation of a cleared track would stay on the bone.
    auto poseNow = [&] {
        pose.setToSetupPose();
        tracks.apply(pose);
        return pose.bones[0].rotation;
    };
    // Track 3 is set before track 1 on purpose: the track number decides the order, not the order
    // of the calls. The result is 5 + 20 = 25, so the later track replaces the 10 of the earlier
    // one and does not add to it, which would give 35.
    tracks.set(3, *r.data->findAnimation("High"), true);
    tracks.set(1, *r.data->findAnimation("Low"), true);
    EXPECT_FLOAT_EQ(poseNow(), 25) << "track 3 is applied after track 1";
    tracks.clear(3);
    EXPECT_FLOAT_EQ(poseNow(), 15);
    tracks.clearAll();
    EXPECT_FLOAT_EQ(poseNow(), 5);
}

} // namespace
