/*
 * Gives layers and scenes the design area's size with a pivot at its centre, and draws a colour
 * layer as one untextured quad.
 */
#include "engine/core/layer.h"

#include "engine/core/renderer.h"

namespace eng {

namespace {
constexpr Size kDesign{1024, 768};

void spanDesignArea(Node& n) {
    n.setIgnoreAnchorPointForPosition(true);
    n.setAnchorPoint({0.5f, 0.5f});
    n.setContentSize(kDesign);
}
} // namespace

Layer::Layer() { spanDesignArea(*this); }
Scene::Scene() { spanDesignArea(*this); }

// The alpha goes into the node's opacity, so a later setOpacity fades the fill; draw receives
// colour and opacity as separate arguments.
LayerColor::LayerColor(Color4B c) {
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
}

void LayerColor::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    Size s = getContentSize();
    Color4B col{color.r, color.g, color.b, opacity};
    Vertex v[4] = {{world.apply({0, 0}), col, {0, 1}},
                   {world.apply({s.width, 0}), col, {1, 1}},
                   {world.apply({s.width, s.height}), col, {1, 0}},
                   {world.apply({0, s.height}), col, {0, 0}}};
    r.drawQuad(nullptr, v, BlendFunc::normal());
}

} // namespace eng
