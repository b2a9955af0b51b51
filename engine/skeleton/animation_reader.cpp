/*
 * Turns the JSON object of animations into Animation records appended to the skeleton data. Bone
 * and slot names are resolved to indices, then each known timeline has its keys read, sorted by
 * time, counted into the animation's duration and stored if there are any. Problems are reported
 * through the context, and the reading loops test ctx.failed() before each step so that the first
 * failure stops them. Names of unsupported timelines collect in one set, which becomes a single
 * warning at the end.
 */
#include "engine/skeleton/animation_reader.h"

#include <algorithm>
#include <set>

namespace eng::skel {
namespace {

// Timelines and animation parts we do not play; named together in one warning per file.
using Skipped = std::set<std::string>;

// A curve is absent, a word, or the first of four numbers whose other three are sibling fields of
// the same key. Missing siblings fall back to 0, 1 and 1, so "curve": 0.25 with "c3": 0.75 gives
// bezier(0.25, 0, 0.75, 1). The final linear return is reached only after a failure has been
// reported.
Curve readCurve(ReadContext& ctx, Fields& key) {
    const Json* curve = key.find("curve");
    if (!curve) return Curve::linear();
    std::string place = placeKey(key.place(), "curve");
    if (curve->is_array()) {
        ctx.fail(place, "unsupported skeleton layout: curve is an array");
    } else if (curve->is_number()) {
        float cx1 = key.number("curve", 0);
        return Curve::bezier(cx1, key.number("c2", 0), key.number("c3", 1), key.number("c4", 1));
    } else if (curve->is_string()) {
        std::string kind = curve->get<std::string>();
        if (kind == "linear") return Curve::linear();
        if (kind == "stepped") return Curve::stepped();
        ctx.fail(place, "unknown curve \"" + kind + "\"");
    } else {
        ctx.fail(place, std::string("expected a number or a string, found ") + jsonKind(*curve));
    }
    return Curve::linear();
}

// A key without a time sits at 0. A negative time is reported but still returned, so the key is
// completed and stored before forEachKey looks at ctx.failed() again.
float readTime(ReadContext& ctx, Fields& key) {
    float time = key.number("time", 0);
    if (time < 0) ctx.fail(placeKey(key.place(), "time"), "a key time cannot be negative");
    return time;
}

// Calls readKey(Fields&) for every object of a key array.
template <class ReadKey>
void forEachKey(ReadContext& ctx, const Json& keys, const std::string& place, ReadKey readKey) {
    if (!keys.is_array()) return ctx.fail(place, std::string("expected an array, found ") + jsonKind(keys));
    // An empty array is accepted and simply yields no keys.
    for (size_t i = 0; i < keys.size() && !ctx.failed(); ++i) {
        std::string keyPlace = placeIndex(place, i);
        if (!keys[i].is_object()) {
            return ctx.fail(keyPlace, std::string("expected an object, found ") + jsonKind(keys[i]));
        }
        Fields f(ctx, keys[i], keyPlace);
        readKey(f);
    }
}

// The sort is stable so that keys with equal times keep their file order. keyBefore lands on the
// last of them, so the later one in the file takes effect.
template <class Key> void sortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <class Key> void stretchDuration(Animation& animation, const std::vector<Key>& keys) {
    for (const Key& key : keys) animation.duration = std::max(animation.duration, key.time);
}

void readBoneTimeline(ReadContext& ctx, const Json& keys, const std::string& place, BoneTimeline& timeline) {
    bool translate = timeline.kind == BoneTimeline::Kind::Translate;
    // A missing component must change nothing when applied: scale is multiplied onto the setup
    // value, so it defaults to 1, while translation is added, so it defaults to 0.
    float fallback = timeline.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
    // Only translations are lengths, so only they follow the file's scale. At a scale of 0.5, x =
    // 40 is stored as 20, while angles and scale factors stay as written.
    float k = translate ? ctx.scale() : 1.0f;
    forEachKey(ctx, keys, place, [&](Fields& f) {
        BoneKey key;
        key.time = readTime(ctx, f);
        // A rotation is stored in x alone; applyAnimation does not use y for this kind.
        if (timeline.kind == BoneTimeline::Kind::Rotate) {
            key.x = f.number("angle", 0);
        } else {
            key.x = f.number("x", fallback) * k;
            key.y = f.number("y", fallback) * k;
        }
        key.curve = readCurve(ctx, f);
        timeline.keys.push_back(key);
    });
}

void readBones(ReadContext& ctx, Fields& anim, const SkeletonData& data, Animation& animation,
               Skipped& skipped) {
    const Json* bones = anim.object("bones");
    if (!bones) return;
    std::string place = placeKey(anim.place(), "bones");
    for (auto it = bones->begin(); it != bones->end() && !ctx.failed(); ++it) {
        std::string bonePlace = placeKey(place, it.key());
        if (!it->is_object())
            return ctx.fail(bonePlace, std::string("expected an object, found ") + jsonKind(*it));
        int bone = data.findBone(it.key());
        // An unknown bone fails the read, unlike an unknown kind of timeline below, which is only
        // noted and passed over.
        if (bone < 0) return ctx.fail(bonePlace, "bone \"" + it.key() + "\" is unknown");
        for (auto tl = it->begin(); tl != it->end() && !ctx.failed(); ++tl) {
            BoneTimeline timeline;
            timeline.bone = bone;
            if (tl.key() == "rotate") {
                timeline.kind = BoneTimeline::Kind::Rotate;
            } else if (tl.key() == "translate") {
                timeline.kind = BoneTimeline::Kind::Translate;
            } else if (tl.key() == "scale") {
                timeline.kind = BoneTimeline::Kind::Scale;
            } else {
                // The prefix tells a bone's timeline from a slot's of the same name, and the set
                // folds repeats from many bones and animations into one entry.
                skipped.insert("bone " + tl.key());
                continue;
            }
            readBoneTimeline(ctx, *tl, placeKey(bonePlace, tl.key()), timeline);
            sortByTime(timeline.keys);
            // Must come before the push below, which moves the keys out of the timeline.
            stretchDuration(animation, timeline.keys);
            if (!timeline.keys.empty()) animation.bones.push_back(std::move(timeline));
        }
    }
}

void readColorTimeline(ReadContext& ctx, const Json& keys, const std::string& place,
                       ColorTimeline& timeline) {
    forEachKey(ctx, keys, place, [&](Fields& f) {
        ColorKey key;
        key.time = readTime(ctx, f);
        // A default color fills in when none could be read, so that the key can still be
        // completed.
        key.color = f.requiredColor("color").value_or(Color4F{});
        key.curve = readCurve(ctx, f);
        timeline.keys.push_back(key);
    });
}

void readAttachmentTimeline(ReadContext& ctx, const Json& keys, const std::string& place,
                            const SlotData& slot, AttachmentTimeline& timeline) {
    forEachKey(ctx, keys, place, [&](Fields& f) {
        AttachmentKey key;
        key.time = readTime(ctx, f);
        // When no string comes back, the key keeps the index it was constructed with.
        if (std::optional<std::string> name = f.stringOrNull("name")) {
            // An unknown name gives a warning, not a failure. The key stays with its negative
            // index, and from its time on sampleAttachment hands that index to the slot.
            key.attachment = slot.findAttachment(*name);
            if (key.attachment < 0)
                ctx.warn(f.place(), "attachment \"" + *name + "\" is not in the default skin");
        }
        timeline.keys.push_back(key);
    });
}

// `slot` must be a valid index into data.slots, since it is used here without a check; readSlots
// has already refused unknown names.
void readSlotTimelines(ReadContext& ctx, const Json& timelines, const std::string& place, int slot,
                       const SkeletonData& data, Animation& animation, Skipped& skipped) {
    for (auto tl = timelines.begin(); tl != timelines.end() && !ctx.failed(); ++tl) {
        std::string tlPlace = placeKey(place, tl.key());
        if (tl.key() == "color") {
            ColorTimeline timeline{slot, {}};
            readColorTimeline(ctx, *tl, tlPlace, timeline);
            sortByTime(timeline.keys);
            stretchDuration(animation, timeline.keys);
            if (!timeline.keys.empty()) animation.colors.push_back(std::move(timeline));
        } else if (tl.key() == "attachment") {
            AttachmentTimeline timeline{slot, {}};
            readAttachmentTimeline(ctx, *tl, tlPlace, data.slots[slot], timeline);
            sortByTime(timeline.keys);
            stretchDuration(animation, timeline.keys);
            if (!timeline.keys.empty()) animation.attachments.push_back(std::move(timeline));
        } else {
            skipped.insert("slot " + tl.key());
        }
    }
}

void readSlots(ReadContext& ctx, Fields& anim, const SkeletonData& data, Animation& animation,
               Skipped& skipped) {
    const Json* slots = anim.object("slots");
    if (!slots) return;
    std::string place = placeKey(anim.place(), "slots");
    for (auto it = slots->begin(); it != slots->end() && !ctx.failed(); ++it) {
        std::string slotPlace = placeKey(place, it.key());
        if (!it->is_object())
            return ctx.fail(slotPlace, std::string("expected an object, found ") + jsonKind(*it));
        int slot = data.findSlot(it.key());
        if (slot < 0) return ctx.fail(slotPlace, "slot \"" + it.key() + "\" is unknown");
        readSlotTimelines(ctx, *it, slotPlace, slot, data, animation, skipped);
    }
}

} // namespace

void readAnimations(ReadContext& ctx, const Json& animations, SkeletonData& data) {
    // Done before any timeline is read, because readBones and readSlots look up every bone and
    // slot by name.
    data.buildIndex();
    Skipped skipped;
    for (auto it = animations.begin(); it != animations.end() && !ctx.failed(); ++it) {
        std::string place = placeKey("animations", it.key());
        if (!it->is_object())
            return ctx.fail(place, std::string("expected an object, found ") + jsonKind(*it));
        Animation animation;
        animation.name = it.key();
        Fields f(ctx, *it, place);
        readBones(ctx, f, data, animation, skipped);
        readSlots(ctx, f, data, animation, skipped);
        // Other parts of an animation are noted under their bare key, without a prefix.
        for (auto part = it->begin(); part != it->end(); ++part) {
            if (part.key() != "bones" && part.key() != "slots") skipped.insert(part.key());
        }
        // The animation is appended even if reading it failed part-way, so the data is complete
        // only when the context reports no failure.
        data.animations.push_back(std::move(animation));
    }
    if (skipped.empty()) return;
    std::string names;
    // The set iterates in sorted order, so the message does not depend on the file's order:
    // "events" and "bone shear" read as "bone shear, events".
    for (const std::string& s : skipped) names += (names.empty() ? "" : ", ") + s;
    ctx.warn("animations", "timelines that are not played are skipped: " + names);
}

} // namespace eng::skel
