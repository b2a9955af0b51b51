/*
 * Finds bones, slots and animations by name through hash maps that buildIndex fills, and a slot's
 * attachments by a linear scan. Names are not found until buildIndex has run.
 */
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {
namespace {

int lookup(const std::unordered_map<std::string, int>& index, const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

} // namespace

int SlotData::findAttachment(const std::string& key) const {
    for (size_t i = 0; i < attachments.size(); ++i) {
        if (attachments[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::findBone(const std::string& n) const {
    return lookup(boneIndex_, n);
}
int SkeletonData::findSlot(const std::string& n) const {
    return lookup(slotIndex_, n);
}

const Animation* SkeletonData::findAnimation(const std::string& n) const {
    int i = lookup(animationIndex_, n);
    // Points into the animations vector, so changing that list invalidates it.
    return i < 0 ? nullptr : &animations[i];
}

// Clearing first allows a rebuild. emplace keeps the existing entry, so the first of several equal
// names wins.
void SkeletonData::buildIndex() {
    boneIndex_.clear(), slotIndex_.clear(), animationIndex_.clear();
    for (size_t i = 0; i < bones.size(); ++i) boneIndex_.emplace(bones[i].name, int(i));
    for (size_t i = 0; i < slots.size(); ++i) slotIndex_.emplace(slots[i].name, int(i));
    for (size_t i = 0; i < animations.size(); ++i) animationIndex_.emplace(animations[i].name, int(i));
}

} // namespace eng::skel
