/*
 * Flattens a node tree into a bottom-first list, working out world transform, opacity and colour
 * on the way down, and draws from that list. Walker fills it in tree order, collectDrawOrder then
 * sorts it if a visited node has a global z, and drawTree hands each entry to its node between
 * beginTree and endTree.
 */
#include "engine/core/draw_order.h"

#include "engine/core/node.h"
#include "engine/core/renderer.h"

#include <algorithm>

namespace eng {

namespace {

struct Walker {
    std::vector<DrawEntry>& out;
    bool includeHidden;
    bool anyGlobalZ = false;

    void visit(Node* n, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor, bool inherit,
               bool inheritColor) {
        if (!includeHidden && !n->isVisible()) return;
        Affine world = parentWorld * n->nodeToParentTransform();
        // An inherited opacity multiplies as a share of 255 and rounds down: 128 under a passed
        // 128 gives 16384 / 255, so 64.
        uint8_t opacity = inherit ? uint8_t(n->getOpacity() * parentOpacity / 255) : n->getOpacity();
        Color3B c = n->getColor();
        if (inheritColor)
            c = {uint8_t(c.r * parentColor.r / 255), uint8_t(c.g * parentColor.g / 255),
                 uint8_t(c.b * parentColor.b / 255)};
        if (n->getGlobalZOrder() != 0) anyGlobalZ = true;
        const auto& kids = n->children();
        size_t i = 0;
        bool cascadeO = n->isCascadeOpacityEnabled(), cascadeC = n->isCascadeColorEnabled();
        uint8_t passO = cascadeO ? opacity : 255;
        Color3B passC = cascadeC ? c : Color3B::white();
        // Children must already be sorted by local z: the first one at 0 or above ends the part
        // below the parent.
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
            visit(kids[i].get(), world, passO, passC, cascadeO, cascadeC);
        out.push_back({n, world, opacity, c});
        for (; i < kids.size(); ++i) visit(kids[i].get(), world, passO, passC, cascadeO, cascadeC);
    }
};

} // namespace

void collectDrawOrder(Node* root, std::vector<DrawEntry>& out, bool includeHidden) {
    if (!root) return;
    Walker w{out, includeHidden};
    size_t first = out.size();
    w.visit(root, Affine::identity(), 255, Color3B::white(), false, false);
    // Stable, so equal global z keeps tree order; entries that were in `out` before the call stay
    // where they are.
    if (w.anyGlobalZ)
        std::stable_sort(out.begin() + first, out.end(), [](const DrawEntry& a, const DrawEntry& b) {
            return a.node->getGlobalZOrder() < b.node->getGlobalZOrder();
        });
}

void drawTree(Node* root, Renderer& renderer, const Affine& view) {
    // Taken out while drawing, so that a node drawing another tree on the same renderer gets storage of
    // its own.
    std::vector<DrawEntry> order = std::move(renderer.drawOrderStorage());
    // Only the capacity is reused.
    order.clear();
    collectDrawOrder(root, order, false);
    renderer.beginTree();
    for (const DrawEntry& e : order) e.node->draw(renderer, view * e.world, e.opacity, e.color);
    renderer.endTree();
    renderer.drawOrderStorage() = std::move(order);
}

} // namespace eng
