/*
 * Places a picture of fixed proportions in a window and maps window points through that place. The
 * box from fitLetterbox is handed to the mapping functions, and each of them tests it for empty
 * first, because a zero width or height would be a divisor. The two design mappings share
 * toDesign, which turns y upwards, and differ only in how they treat points on the bars.
 */
#include "engine/backend/letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox fitLetterbox(Size windowPx, Size launchScreenPx) {
    // Asks for good sizes and negates the answer, so that a NaN, which fails every comparison,
    // also gives the empty box.
    if (!(windowPx.width >= 1 && windowPx.height >= 1 && launchScreenPx.width > 0 &&
          launchScreenPx.height > 0))
        return {};
    // The tighter side decides: 400x300 in a 1000x600 window gives min(2.5, 2) = 2, so a picture
    // of 800x600 at x 100, y 0.
    float scale = std::min(windowPx.width / launchScreenPx.width, windowPx.height / launchScreenPx.height);
    // Whole pixels, never wider than the window: the bars share what is left, the odd pixel on the right
    // or at the bottom.
    int w = std::clamp(int(std::lround(launchScreenPx.width * scale)), 1, int(windowPx.width));
    // The lower bound of 1 keeps a very flat picture from rounding to 0 pixels, which would read
    // as an empty box.
    int h = std::clamp(int(std::lround(launchScreenPx.height * scale)), 1, int(windowPx.height));
    return {(int(windowPx.width) - w) / 2, (int(windowPx.height) - h) / 2, w, h};
}

namespace {

Vec2 toDesign(const Letterbox& box, Vec2 p, Size design) {
    float u = (p.x - float(box.x)) / float(box.width);
    float v = (p.y - float(box.y)) / float(box.height);
    return {u * design.width, (1 - v) * design.height};
}

} // namespace

std::optional<Vec2> windowToDesign(const Letterbox& box, Vec2 windowPx, Size design) {
    if (box.empty()) return std::nullopt;
    bool inside = windowPx.x >= float(box.x) && windowPx.x <= float(box.x + box.width) &&
                  windowPx.y >= float(box.y) && windowPx.y <= float(box.y + box.height);
    if (!inside) return std::nullopt;
    return toDesign(box, windowPx, design);
}

Vec2 windowToDesignAtEdge(const Letterbox& box, Vec2 windowPx, Size design) {
    if (box.empty()) return {};
    Vec2 p{std::clamp(windowPx.x, float(box.x), float(box.x + box.width)),
           std::clamp(windowPx.y, float(box.y), float(box.y + box.height))};
    return toDesign(box, p, design);
}

Vec2 windowToScreen(const Letterbox& box, Size launchScreenPx, Vec2 p) {
    if (box.empty()) return p;
    return {(p.x - float(box.x)) * launchScreenPx.width / float(box.width),
            (p.y - float(box.y)) * launchScreenPx.height / float(box.height)};
}

} // namespace eng
