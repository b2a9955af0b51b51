/*
 * Passes slot and animation requests on to a SkeletonNode after checking the node for null.
 * hideSloat goes through setSloatOpacity, so slot alpha is written in one place.
 */
#include "game/shell/skeleton_helpers.h"

#include "engine/skeleton/skeleton_node.h"

void hideSloat(eng::SkeletonNode* node, const std::string& slot, int show) {
    setSloatOpacity(node, slot, show == 1 ? 1.0f : 0.0f);
}

void setSloatOpacity(eng::SkeletonNode* node, const std::string& slot, float alpha) {
    if (node) node->setSlotAlpha(slot, alpha);
}

float getSloatOpacity(eng::SkeletonNode* node, const std::string& slot) {
    return node ? node->getSlotAlpha(slot) : 0.0f;
}

float getAnimationDuration(eng::SkeletonNode* node, const std::string& animation) {
    return node ? node->getAnimationDuration(animation) : 0.0f;
}
