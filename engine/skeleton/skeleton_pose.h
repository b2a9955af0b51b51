#pragma once
// One node's changing copy of its skeleton: each bone's local values and world matrix, and each slot's
// colour, shown attachment and the game's alpha. The file's data stays shared and untouched.
#include "engine/core/geometry.h"
#include "engine/skeleton/skeleton_data.h"

#include <memory>
#include <vector>

namespace eng::skel {

struct BonePose {
    float x = 0, y = 0;
    float rotation = 0; // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    Affine world; // bone space to skeleton space
};

struct SlotPose {
    Color4F color;       // the setup colour, or what an animation keys
    int attachment = -1; // index into the slot's attachments; -1 shows nothing
    // Hides or fades what the slot draws, 0..1. Animations never touch it, so the game's value holds
    // while the creature keeps moving.
    float alpha = 1;
};

// Local transform T(x, y) · R(rotation) · S(scaleX, scaleY); rotation counter-clockwise in a y-up space.
Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY);

class SkeletonPose {
public:
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& shared() const { return data_; }

    // Bones and slot colours and attachments back to the file's setup values; slot alphas stay.
    void setToSetupPose();
    // World matrices in bone order; a parent always comes before its children.
    void updateWorld();

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

private:
    std::shared_ptr<const SkeletonData> data_;
};

} // namespace eng::skel
