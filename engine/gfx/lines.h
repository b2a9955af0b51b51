#pragma once
// A draw node of thick line segments with round ends, kept until cleared. Points are in node space.
#include "engine/core/node.h"

#include <vector>

namespace eng {

struct Vertex;

class Lines : public Node {
public:
    static std::unique_ptr<Lines> create() { return std::make_unique<Lines>(); }
    const char* typeName() const override { return "Lines"; }

    // A segment `2 * radius` wide from `from` to `to`, with half-discs at both ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear();
    size_t segmentCount() const { return segments_.size(); }

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    struct Segment {
        Vec2 from, to;
        float radius;
        Color4B color;
    };
    void tessellate(const Segment& s, const Affine& world, Color4B tint, std::vector<Vertex>& v,
                    std::vector<int>& idx) const;
    std::vector<Segment> segments_;
};

} // namespace eng
