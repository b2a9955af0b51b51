#pragma once
// The game's picture on a surface that changed size after launch (a browser window resized, a tablet
// turned): the screen fit was computed once for the launch size, so the picture keeps that size's
// proportions, as large as the surface allows and centred, with black bars on the two free sides.
#include "engine/core/geometry.h"

namespace eng {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0; // from the surface's top-left, y down
    bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of `launch`'s proportions inside a surface of w × h pixels, centred.
PixelRect letterbox(Size launch, int surfaceW, int surfaceH);

// A point of the surface (pixels, y down) as a point of the launch-sized screen (pixels, y down), which
// is what the game's view turns into design units. Points on the bars land outside the screen.
Vec2 surfaceToScreen(const PixelRect& picture, Size launch, Vec2 surfacePoint);

} // namespace eng
