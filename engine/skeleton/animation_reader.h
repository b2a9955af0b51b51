#pragma once
// The animations part of a skeleton file; bones and slots must be read before it.
#include "engine/skeleton/json_fields.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

void readAnimations(ReadContext& ctx, const Json& animations, SkeletonData& data);

} // namespace eng::skel
