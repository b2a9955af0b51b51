#pragma once
// Reading and changing a room sprite's task state, and the dip of a tapped item. Every slot may be empty (a
// missing picture): an empty slot is in no state, holds no point and is never moved.
#include "engine/core/actions.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

#include <cstdint>

namespace items {

inline constexpr eng::Vec2 kParked{999999, 999999};

inline bool isAt(const eng::Node* slot, uint8_t state) {
    return slot && slot->getOpacity() == state;
}
inline void setState(eng::Node* slot, uint8_t state) {
    if (slot) slot->setOpacity(state);
}
inline bool holds(const eng::Node* slot, eng::Vec2 point) {
    return slot && slot->getBoundingBox().containsPoint(point);
}
inline void park(eng::Node* slot) {
    if (slot) slot->setPosition(kParked);
}
// A tapped item dips by 0.1 over 0.2 s and comes back over 0.2 s; it runs an action while it does.
inline void dip(eng::Node* item) {
    float sx = item->getScaleX(), sy = item->getScaleY();
    item->run(eng::seq(eng::scaleTo(0.2, sx - 0.1f, sy - 0.1f), eng::scaleTo(0.2, sx, sy)));
}

} // namespace items
