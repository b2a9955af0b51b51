#pragma once
// A skeleton as read from its file, shared by every node made from it: bones, slots, the default skin's
// region attachments and the animations. Lengths are already multiplied by the load scale.
#include "engine/core/geometry.h"
#include "engine/skeleton/curve.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace eng::skel {

struct BoneData {
    std::string name;
    int parent = -1; // index of a bone earlier in the list; -1 for a root
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0; // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct RegionAttachment {
    std::string key;    // the name the slot and the attachment timelines use
    std::string region; // the atlas region it shows
    float x = 0, y = 0; // the image centre in the bone's space
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;
    int attachment = -1; // index into the slot's attachments shown in the setup pose; -1 for none
    std::vector<RegionAttachment> attachments;

    int findAttachment(const std::string& key) const;
};

struct BoneKey {
    float time = 0;
    float x = 0, y = 0; // a rotate key keeps its angle in x
    Curve curve;
};

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    Kind kind = Kind::Rotate;
    int bone = 0;
    std::vector<BoneKey> keys; // sorted by time
};

struct ColorKey {
    float time = 0;
    Color4F color;
    Curve curve;
};

struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct AttachmentKey {
    float time = 0;
    int attachment = -1; // -1 hides the slot
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct Animation {
    std::string name;
    float duration = 0; // the last key time over all timelines
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
};

struct SkeletonData {
    std::string name; // file name, for messages
    Rect bounds;      // setup-pose bounding box from the header, y up
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Animation> animations;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    // Built once the lists are complete.
    void buildIndex();

private:
    std::unordered_map<std::string, int> boneIndex_, slotIndex_, animationIndex_;
};

} // namespace eng::skel
