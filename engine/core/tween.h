#pragma once
// What a move, a turn, a scale or a wait needs from one frame to the next, as one plain value: the
// action keeps it, and the scene runner keeps a copy beside its list while the action runs, so that a
// frame steps the common actions straight from the list, without a call through the action.
#include "engine/core/geometry.h"

#include <cstdint>

namespace eng {

class Node;

struct Tween {
    // Frame sums of 1/60 s drift by a few ulps; an action due within this margin ends now, not a frame late.
    static constexpr double kDue = 1e-7;
    enum class Kind : uint8_t { Other, Wait, Move, Turn, Scale };

    double elapsed = 0, duration = 0;
    // A move: where its path starts (carried along by whatever else moves the node), how far it goes and
    // where it put the node last. A turn: from.x and by.x in degrees. A scale: from and the end in `by`.
    Vec2 from, by, last;
    // Other: the action shows itself (a fade, a jump ...); the scene runner calls it.
    Kind kind = Kind::Other;

    // Steps by dt if that leaves the action unfinished, and gives the fraction to show; changes nothing
    // when the step would finish it.
    bool advanceWithin(double dt, float& fraction) {
        double next = elapsed + dt;
        if (next + kDue >= duration) return false;
        elapsed = next;
        fraction = float(next / duration);
        return true;
    }
};

} // namespace eng
