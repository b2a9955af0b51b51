#pragma once
// Named slots and animations of a skeletal-animation node. A slot's alpha hides or shows whatever it
// draws without touching the animation. An unknown name (or no node) changes nothing and reads as 0.
#include <string>

namespace eng {
class SkeletonNode;
}

// Shows the slot (alpha 1) when show is exactly 1, and hides it (alpha 0) for any other value.
void hideSloat(eng::SkeletonNode* node, const std::string& slot, int show);
void setSloatOpacity(eng::SkeletonNode* node, const std::string& slot, float alpha);
float getSloatOpacity(eng::SkeletonNode* node, const std::string& slot);
// Seconds.
float getAnimationDuration(eng::SkeletonNode* node, const std::string& animation);
