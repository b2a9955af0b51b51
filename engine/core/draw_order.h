#pragma once
// Draw order and touch order are one order: global z first, then the tree (children with negative z
// below their parent, the others above it, equal z in the order they were added).
#include "engine/core/geometry.h"

#include <vector>

namespace eng {

class Node;

struct DrawEntry {
    Node* node;
    Affine world;
    uint8_t opacity; // what the node shows: its own, or inherited where a parent cascades
    Color3B color;
};

// Bottom first. Hidden subtrees are left out unless includeHidden (touch order counts hidden nodes).
void collectDrawOrder(Node* root, std::vector<DrawEntry>& out, bool includeHidden = false);

// Draws a tree through a renderer with an extra transform on top (the design-to-target view).
class Renderer;
void drawTree(Node* root, Renderer& renderer, const Affine& view = Affine::identity());

} // namespace eng
