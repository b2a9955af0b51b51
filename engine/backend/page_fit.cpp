/*
 * Fits the launch-sized picture into a surface and maps surface points back through the rectangle,
 * without clamping them to the picture.
 */
#include "engine/backend/page_fit.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelRect letterbox(Size launch, int surfaceW, int surfaceH) {
    // With no usable size the whole surface is the picture; surfaceToScreen then returns points
    // unchanged if that surface is empty.
    if (launch.width <= 0 || launch.height <= 0 || surfaceW <= 0 || surfaceH <= 0)
        return {0, 0, surfaceW, surfaceH};
    // For example, 800x600 on a 1000x600 surface: min(1.25, 1) = 1, so the picture starts at x
    // 100.
    double scale = std::min(double(surfaceW) / launch.width, double(surfaceH) / launch.height);
    int w = std::min(surfaceW, int(std::lround(launch.width * scale)));
    int h = std::min(surfaceH, int(std::lround(launch.height * scale)));
    return {(surfaceW - w) / 2, (surfaceH - h) / 2, w, h};
}

Vec2 surfaceToScreen(const PixelRect& picture, Size launch, Vec2 p) {
    if (picture.w <= 0 || picture.h <= 0) return p;
    return {(p.x - float(picture.x)) * launch.width / float(picture.w),
            (p.y - float(picture.y)) * launch.height / float(picture.h)};
}

} // namespace eng
