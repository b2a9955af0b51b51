#pragma once
// What the cleaning layer's files share: where parked nodes go, the window the bin travels across, and
// the levels with the green bin.
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/geometry.h"
#include "game/shell/game_state.h"

namespace dustbin {

// A node out of play waits here rather than being removed.
inline constexpr eng::Vec2 kParked{999999, 999999};

// The opacity of trash or a loose object in flight: it can no longer be picked up or rubbed.
inline constexpr int kFlying = 254;

// A panel tool waits this far left of its home until its stage begins, then slides in.
inline constexpr eng::Vec2 kSlideIn{600, 0};

inline eng::Size window() {
    return eng::director().getWinSize();
}

// Levels 15 and up have the green bin, the smaller spray and the broom's loose objects.
inline bool lateLevel() {
    return ViewNo >= 15;
}

} // namespace dustbin
