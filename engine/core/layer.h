#pragma once
// Scenes and layers span the design area (1024 by 768). They place their bottom-left corner at their
// position and scale and turn about the area's centre, so a layer scaled by (iSx, iSy) stays centred.
#include "engine/core/node.h"

namespace eng {

class Layer : public Node {
public:
    Layer();
    static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
    const char* typeName() const override { return "Layer"; }
    // The base set-up of a layer; game layers call it first and stop when it fails.
    virtual bool init() { return true; }
};

// A layer filled with one colour (its colour and opacity).
class LayerColor : public Layer {
public:
    explicit LayerColor(Color4B c);
    static std::unique_ptr<LayerColor> create(Color4B c) { return std::make_unique<LayerColor>(c); }
    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;
};

class Scene : public Node {
public:
    Scene();
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
    const char* typeName() const override { return "Scene"; }
};

} // namespace eng
