#pragma once
// How a key eases into the next one: straight, held, or along a Bezier whose control points are
// fractions of the segment's time (x) and of its value change (y).
namespace eng::skel {

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static Curve linear() { return {}; }
    static Curve stepped() { return {Kind::Stepped}; }
    // The x control values are clamped to [0, 1] so that time along the curve only moves forward.
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    // The fraction of the value change reached at fraction f of the segment's time (f in [0, 1]).
    // A Bezier may overshoot [0, 1]; a stepped segment holds its start (0).
    float ease(float f) const;
};

} // namespace eng::skel
