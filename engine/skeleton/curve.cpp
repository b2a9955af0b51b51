#include "engine/skeleton/curve.h"

#include <algorithm>
#include <cmath>

namespace eng::skel {
namespace {

// One coordinate of the cubic with end points 0 and 1: 3(1−s)²s·p1 + 3(1−s)s²·p2 + s³.
double bezierAt(double s, double p1, double p2) {
    double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

} // namespace

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
    auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
    return {Kind::Bezier, unit(cx1), cy1, unit(cx2), cy2};
}

float Curve::ease(float f) const {
    switch (kind) {
    case Kind::Linear:
        return f;
    case Kind::Stepped:
        return 0;
    case Kind::Bezier:
        break;
    }
    // Bx is monotonic once cx1 and cx2 lie in [0, 1]: bisect for the s where it reaches f.
    double lo = 0, hi = 1, s = 0.5;
    for (int step = 0; step < 30; ++step) {
        s = (lo + hi) / 2;
        double x = bezierAt(s, cx1, cx2);
        if (std::fabs(x - f) < 1e-6) break;
        (x < f ? lo : hi) = s;
    }
    return static_cast<float>(bezierAt(s, cy1, cy2));
}

} // namespace eng::skel
