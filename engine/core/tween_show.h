#pragma once
// A tween's state shown on its node at fraction f of its duration: one definition for the actions and
// for the scene runner's shortcut, so both put a node in exactly the same place.
#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace eng {

// Moves and jumps add up: whatever else moved the node since this path's last step (a jump, another
// move, the game) carries the path along, so a character can hop while it walks.
inline void placeAlong(Tween& t, Node& node, Vec2 offset) {
    t.from += node.getPosition() - t.last;
    t.last = t.from + offset;
    node.setPosition(t.last);
}

inline void showTween(Tween& t, Node& node, float f) {
    switch (t.kind) {
    case Tween::Kind::Move:
        placeAlong(t, node, t.by * f);
        break;
    case Tween::Kind::Turn:
        node.setRotation(t.from.x + t.by.x * f);
        break;
    case Tween::Kind::Scale:
        node.setScale(t.from.x + (t.by.x - t.from.x) * f, t.from.y + (t.by.y - t.from.y) * f);
        break;
    case Tween::Kind::Wait:
    case Tween::Kind::Other:
        break;
    }
}

} // namespace eng
