/*
 * Trims a quad to a rectangle by treating x and y as two independent cuts. cutAxis() clamps a pair
 * of edges and interpolates their texture coordinates to match, and clipQuad() writes the four
 * corners back only once both cuts have left something.
 */
#include "engine/ui/quad_clip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
bool same(float a, float b) {
    // The tolerance is 0.001 up to a magnitude of 1 and grows with a beyond that: 0.5 at 500.
    return std::fabs(a - b) <= 1e-3f * std::max(1.0f, std::fabs(a));
}

// One axis: the edge positions p0, p1 (either order) with their texture coordinates t0, t1.
bool cutAxis(float& p0, float& p1, float& t0, float& t1, float lo, float hi) {
    float q0 = std::clamp(p0, lo, hi), q1 = std::clamp(p1, lo, hi);
    if (same(q0, q1)) return false;
    if (p1 != p0) {
        float k = (t1 - t0) / (p1 - p0);
        // Edges 0 and 100 with coordinates 0 and 1, cut to 25..50, get 0.25 and 0.5. The signed
        // slope makes flipped edges work too.
        float n0 = t0 + k * (q0 - p0), n1 = t0 + k * (q1 - p0);
        t0 = n0, t1 = n1;
    }
    p0 = q0, p1 = q1;
    return true;
}
} // namespace

bool clipQuad(Vertex v[4], const Rect& clip) {
    if (clip.empty()) return false;
    // A quarter turn fails this test as well, because v[0] to v[1] must stay level.
    bool axisAligned = same(v[0].pos.y, v[1].pos.y) && same(v[1].pos.x, v[2].pos.x) &&
                       same(v[2].pos.y, v[3].pos.y) && same(v[3].pos.x, v[0].pos.x);
    if (!axisAligned) {
        float x0 = v[0].pos.x, x1 = x0, y0 = v[0].pos.y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, v[i].pos.x), x1 = std::max(x1, v[i].pos.x);
            y0 = std::min(y0, v[i].pos.y), y1 = std::max(y1, v[i].pos.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0}.intersectsRect(clip);
    }
    float x0 = v[0].pos.x, x1 = v[1].pos.x, u0 = v[0].uv.x, u1 = v[1].uv.x;
    float y0 = v[0].pos.y, y1 = v[3].pos.y, w0 = v[0].uv.y, w1 = v[3].uv.y;
    if (!cutAxis(x0, x1, u0, u1, clip.minX(), clip.maxX())) return false;
    if (!cutAxis(y0, y1, w0, w1, clip.minY(), clip.maxY())) return false;
    v[0].pos = {x0, y0}, v[0].uv = {u0, w0};
    v[1].pos = {x1, y0}, v[1].uv = {u1, w0};
    v[2].pos = {x1, y1}, v[2].uv = {u1, w1};
    v[3].pos = {x0, y1}, v[3].uv = {u0, w1};
    return true;
}

} // namespace eng
