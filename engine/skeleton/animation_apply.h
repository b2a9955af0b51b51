#pragma once
// Poses a skeleton from an animation at a time. Each timeline writes from the setup value, so applying
// over a pose reset to the setup pose gives the same result whatever was shown before.
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

namespace eng::skel {

// The value a timeline holds at time t, eased along its keys' curves; false before its first key, where
// it has no effect. After the last key it holds the last value.
bool sampleBone(const BoneTimeline& timeline, float time, float& x, float& y);
bool sampleColor(const ColorTimeline& timeline, float time, Color4F& color);
bool sampleAttachment(const AttachmentTimeline& timeline, float time, int& attachment);

void applyAnimation(const Animation& animation, float time, SkeletonPose& pose);

} // namespace eng::skel
