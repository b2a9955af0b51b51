#pragma once
// The frame every full-screen layer puts round itself. Layers that are children of a scaled layer take
// none of it and inherit their parent's scale.
namespace eng {
class Node;
class Sprite;
} // namespace eng

// First thing in set-up: the black strip under the design area, which covers the band that opens at the
// bottom of the screen when the layer is shrunk vertically. Null when the picture is missing.
eng::Sprite* addScreenStrip(eng::Node* layer);

// Last thing in set-up: scale the layer by (iSx, iSy) and, while the "home" banner has not arrived yet,
// watch every frame for it and scale once more when it does.
void fitLayerToScreen(eng::Node* layer);

// The same scale, without the watch (for a layer whose own per-frame update has another job).
void scaleLayerToScreen(eng::Node* layer);
