/*
 * Draws placeholders for the ads the service reports as showing, as quads in pixels with y up.
 * Sizes follow the window's height, with 768 as the design height. The bottom strip comes first,
 * then the top box, then the full-screen shade and card, so that later ones cover earlier ones.
 */
#include "engine/backend/desktop_ads_view.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr Color4B kPanel{226, 226, 226, 255};
constexpr Color4B kEdge{150, 150, 150, 255};
constexpr Color4B kBadge{250, 196, 40, 255};
constexpr Color4B kShade{0, 0, 0, 170};
constexpr Color4B kCard{246, 246, 246, 255};
constexpr Color4B kCross{90, 90, 90, 255};

void box(Renderer& r, float x, float y, float w, float h, Color4B c) {
    Vertex v[4] = {
        {{x, y}, c, {0, 1}}, {{x + w, y}, c, {1, 1}}, {{x + w, y + h}, c, {1, 0}}, {{x, y + h}, c, {0, 0}}};
    r.drawQuad(nullptr, v, BlendFunc::normal());
}

// A bar of the thickness from a to b.
void bar(Renderer& r, Vec2 a, Vec2 b, float thickness, Color4B c) {
    Vec2 d = b - a;
    float len = d.length();
    if (len <= 0) return;
    // The direction turned a quarter turn and cut to half the thickness: from (0, 0) to (10, 0) at
    // thickness 4 it is (0, 2), so the bar spans y from -2 to 2.
    Vec2 n{-d.y / len * thickness / 2, d.x / len * thickness / 2};
    Vertex v[4] = {{a - n, c, {0, 1}}, {b - n, c, {1, 1}}, {b + n, c, {1, 0}}, {a + n, c, {0, 0}}};
    r.drawQuad(nullptr, v, BlendFunc::normal());
}

// A panel with a darker frame and the small badge that marks it as an advertisement.
void panel(Renderer& r, float x, float y, float w, float h, float unit) {
    box(r, x, y, w, h, kEdge);
    // At least one pixel, since unit * 2 falls below 1 in windows under 384 pixels high.
    float e = std::max(1.0f, unit * 2);
    box(r, x + e, y + e, w - 2 * e, h - 2 * e, kPanel);
    float s = std::min(h - 4 * e, unit * 22);
    box(r, x + 2 * e, y + h - 2 * e - s, s * 1.6f, s, kBadge);
}

} // namespace

bool fullScreenAdOpen(const AdsService& ads) {
    for (const std::string& name : ads.showing())
        if (DesktopAds::isFullScreen(name)) return true;
    return false;
}

void drawAdPlaceholders(Renderer& r, const AdsService& ads, int widthPx, int heightPx) {
    float W = float(widthPx), H = float(heightPx);
    float unit = H / 768; // design units to pixels, by height
    if (ads.isShowing("home")) {
        float h = std::round(46 * unit);
        panel(r, 0, 0, W, h, unit);
    }
    if (ads.isShowing("top_banner")) {
        float w = 300 * unit, h = 250 * unit;
        panel(r, (W - w) / 2, H - h - 12 * unit, w, h, unit);
    }
    if (fullScreenAdOpen(ads)) {
        box(r, 0, 0, W, H, kShade);
        float w = W * 0.7f, h = H * 0.7f, x = (W - w) / 2, y = (H - h) / 2;
        box(r, x, y, w, h, kCard);
        panel(r, x + w * 0.1f, y + h * 0.25f, w * 0.8f, h * 0.5f, unit);
        // The close cross in the card's top-right corner.
        float c = 28 * unit, cx = x + w - 1.5f * c, cy = y + h - 1.5f * c;
        // The centre lies 1.5 c inside both edges and the arms reach c / 2 from it: at height 768
        // that is 42 and 14 pixels, leaving a 28-pixel gap.
        bar(r, {cx - c / 2, cy - c / 2}, {cx + c / 2, cy + c / 2}, 4 * unit, kCross);
        bar(r, {cx - c / 2, cy + c / 2}, {cx + c / 2, cy - c / 2}, 4 * unit, kCross);
    }
}

} // namespace eng
