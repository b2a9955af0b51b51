/*
 * Finds the key a time falls after, blends it with the next key through the earlier key's curve,
 * and writes the outcome into a pose. applyAnimation runs the three samplers over an animation's
 * timelines, and a false return from one leaves that part of the pose as it was. Keys must be
 * sorted by time, because the search is binary. Bone values are offsets or factors on the setup
 * pose, while colors and attachments replace what the slot holds.
 */
#include "engine/skeleton/animation_apply.h"

#include <algorithm>

namespace eng::skel {
namespace {

// The key a time falls after: keys[i].time <= time < keys[i + 1].time; -1 before the first key.
template <class Key> int keyBefore(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly later than the time, so a time equal to a key's own lands on
    // that key. With keys at 0, 1 and 2, time 1 returns 1 and time -0.5 returns -1. Among keys
    // sharing a time, the last in the list is chosen.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return int(after - keys.begin()) - 1;
}

// How far along the segment from key i to key i + 1 the value has moved, by key i's curve.
template <class Key> float segmentEase(const std::vector<Key>& keys, int i, float time) {
    const Key& a = keys[size_t(i)];
    const Key& b = keys[size_t(i) + 1];
    // The divisor is above zero because keyBefore chose i so that a.time <= time < b.time.
    float f = (time - a.time) / (b.time - a.time);
    return a.curve.ease(std::clamp(f, 0.0f, 1.0f));
}

float mix(float a, float b, float e) {
    return a + (b - a) * e;
}

} // namespace

bool sampleBone(const BoneTimeline& timeline, float time, float& x, float& y) {
    const std::vector<BoneKey>& keys = timeline.keys;
    int i = keyBefore(keys, time);
    if (i < 0) return false;
    // The last key has no successor, and segmentEase reads key i + 1, so this case must be handled
    // first.
    if (size_t(i) + 1 == keys.size()) {
        x = keys.back().x, y = keys.back().y;
        return true;
    }
    float e = segmentEase(keys, i, time);
    x = mix(keys[size_t(i)].x, keys[size_t(i) + 1].x, e);
    y = mix(keys[size_t(i)].y, keys[size_t(i) + 1].y, e);
    return true;
}

bool sampleColor(const ColorTimeline& timeline, float time, Color4F& color) {
    const std::vector<ColorKey>& keys = timeline.keys;
    int i = keyBefore(keys, time);
    if (i < 0) return false;
    if (size_t(i) + 1 == keys.size()) {
        color = keys.back().color;
        return true;
    }
    float e = segmentEase(keys, i, time);
    const Color4F &a = keys[size_t(i)].color, &b = keys[size_t(i) + 1].color;
    color = {mix(a.r, b.r, e), mix(a.g, b.g, e), mix(a.b, b.b, e), mix(a.a, b.a, e)};
    return true;
}

bool sampleAttachment(const AttachmentTimeline& timeline, float time, int& attachment) {
    int i = keyBefore(timeline.keys, time);
    if (i < 0) return false;
    // Attachments switch at the key's time without blending. A negative index is passed on too,
    // and the slot then takes it.
    attachment = timeline.keys[size_t(i)].attachment;
    return true;
}

void applyAnimation(const Animation& animation, float time, SkeletonPose& pose) {
    const SkeletonData& data = pose.data();
    for (const BoneTimeline& timeline : animation.bones) {
        float x = 0, y = 0;
        if (!sampleBone(timeline, time, x, y)) continue;
        const BoneData& setup = data.bones[size_t(timeline.bone)];
        BonePose& bone = pose.bones[size_t(timeline.bone)];
        switch (timeline.kind) {
        case BoneTimeline::Kind::Rotate:
            // With a setup rotation of 30 and a sampled 15 the bone gets 45, however often this is
            // applied.
            bone.rotation = setup.rotation + x;
            break;
        case BoneTimeline::Kind::Translate:
            bone.x = setup.x + x, bone.y = setup.y + y;
            break;
        case BoneTimeline::Kind::Scale:
            // Scale keys are factors, so 1 leaves the setup scale alone and 1.5 on a setup of 2
            // gives 3.
            bone.scaleX = setup.scaleX * x, bone.scaleY = setup.scaleY * y;
            break;
        }
    }
    for (const ColorTimeline& timeline : animation.colors) {
        Color4F color;
        if (sampleColor(timeline, time, color)) pose.slots[size_t(timeline.slot)].color = color;
    }
    for (const AttachmentTimeline& timeline : animation.attachments) {
        int attachment = -1;
        if (sampleAttachment(timeline, time, attachment))
            pose.slots[size_t(timeline.slot)].attachment = attachment;
    }
}

} // namespace eng::skel
