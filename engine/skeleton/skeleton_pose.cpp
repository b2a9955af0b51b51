/*
 * Turns each bone's local values into a skeleton-space matrix. The constructor copies the setup
 * values and computes the matrices once; later changes to a bone show in its matrix only after
 * updateWorld runs again.
 */
#include "engine/skeleton/skeleton_pose.h"

#include <cmath>

namespace eng::skel {

Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY) {
    float rad = degToRad(rotation);
    float c = std::cos(rad), s = std::sin(rad);
    // The first pair is the image of the x axis: with rotation 90 and scaleX 2, the point (1, 0)
    // lands at (x, y + 2).
    return Affine{c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones.resize(data_->bones.size());
    slots.resize(data_->slots.size());
    setToSetupPose();
    updateWorld();
}

void SkeletonPose::setToSetupPose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = data_->bones[i];
        BonePose& p = bones[i];
        p.x = b.x, p.y = b.y, p.rotation = b.rotation, p.scaleX = b.scaleX, p.scaleY = b.scaleY;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = data_->slots[i].color;
        slots[i].attachment = data_->slots[i].attachment;
    }
}

void SkeletonPose::updateWorld() {
    for (size_t i = 0; i < bones.size(); ++i) {
        BonePose& p = bones[i];
        Affine local = localTransform(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        int parent = data_->bones[i].parent;
        // The reader accepts only parents listed earlier, so the parent's matrix is already up to
        // date here.
        p.world = parent < 0 ? local : bones[size_t(parent)].world * local;
    }
}

} // namespace eng::skel
