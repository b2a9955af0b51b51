#pragma once
// Where the game's picture goes in a window of any shape. The game fits itself to the screen it was
// launched on; a window of another shape then shows that screen scaled evenly to the largest size that
// fits, centred, with bars around it, so round things stay round. Plain arithmetic, no SDL, so that
// every host keeps the picture's proportions the same way.
#include "engine/core/geometry.h"

#include <optional>

namespace eng {

// The picture's place in the window, in whole window pixels (origin top-left, y down).
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Letterbox&) const = default;
};

// The launch screen's shape, as large as the window allows and centred in it; empty for an empty window.
Letterbox fitLetterbox(Size windowPx, Size launchScreenPx);

// A window point (pixels, y down) as a design point (origin bottom-left, y up) of a design area that
// fills the picture; none on the bars.
std::optional<Vec2> windowToDesign(const Letterbox& box, Vec2 windowPx, Size design);

// The same, with a point on the bars moved to the picture's nearest edge: a finger that slides off the
// picture still moves and lifts in the game.
Vec2 windowToDesignAtEdge(const Letterbox& box, Vec2 windowPx, Size design);

// A window point (pixels, y down) as a point of the launch screen (pixels, y down), for a host whose
// view turns screen pixels into design units itself. Points on the bars land outside the screen.
Vec2 windowToScreen(const Letterbox& box, Size launchScreenPx, Vec2 windowPx);

} // namespace eng
