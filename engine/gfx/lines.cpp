/*
 * Records thick segments and turns them into triangles anew at each draw. All segments share one
 * vertex list and one index list, which go to the renderer in a single call without a texture, so
 * later segments lie over earlier ones.
 */
#include "engine/gfx/lines.h"

#include "engine/core/renderer.h"

#include <cmath>

namespace eng {

namespace {

constexpr int kCapSteps = 8; // triangles per half-disc

// Clamped before scaling, so the result fits a byte: 0.5 gives 127.5, rounded to 128.
uint8_t toByte(float f) {
    return uint8_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void Lines::drawSegment(Vec2 from, Vec2 to, float radius, Color4F c) {
    // Written this way round, the test turns away a radius that is not a number as well.
    if (!(radius > 0)) return;
    segments_.push_back({from, to, radius, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}});
}

void Lines::clear() {
    segments_.clear();
}

// One convex outline: the far half-disc around `to`, then the near one around `from`, filled as a fan
// from the segment's middle.
void Lines::tessellate(const Segment& s, const Affine& world, Color4B tint, std::vector<Vertex>& v,
                       std::vector<int>& idx) const {
    Vec2 d = s.to - s.from;
    float len = d.length();
    // A segment without length takes angle 0, and its two half-discs close into a full disc.
    float base = len > 0 ? std::atan2(d.y, d.x) : 0.0f;
    int centre = int(v.size());
    v.push_back({world.apply((s.from + s.to) * 0.5f), tint, {}});
    int first = int(v.size());
    for (int end = 0; end < 2; ++end) {
        Vec2 c = end == 0 ? s.to : s.from;
        // For a segment pointing right, the end at `to` runs from -90 to 90 degrees and the other
        // from 90 to 270, so the rim is one unbroken round.
        float start = base - kPi / 2 + float(end) * kPi;
        for (int i = 0; i <= kCapSteps; ++i) {
            float a = start + kPi * float(i) / kCapSteps;
            v.push_back(
                {world.apply({c.x + s.radius * std::cos(a), c.y + s.radius * std::sin(a)}), tint, {}});
        }
    }
    int count = int(v.size()) - first;
    for (int i = 0; i < count; ++i) {
        idx.push_back(centre);
        idx.push_back(first + i);
        // The remainder joins the last rim point to the first: 2 * 9 points make 18 triangles.
        idx.push_back(first + (i + 1) % count);
    }
}

// Each segment's colour, tinted by the node's own colour and opacity.
void Lines::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (segments_.empty() || opacity == 0) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (const Segment& s : segments_) {
        // The products are taken as int before the division: 200 tinted by 128 gives 25600 / 255 =
        // 100.
        Color4B tint{uint8_t(s.color.r * color.r / 255), uint8_t(s.color.g * color.g / 255),
                     uint8_t(s.color.b * color.b / 255), uint8_t(s.color.a * opacity / 255)};
        tessellate(s, world, tint, v, idx);
    }
    r.drawTriangles(nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()), BlendFunc::normal());
}

} // namespace eng
