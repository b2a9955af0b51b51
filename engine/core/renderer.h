#pragma once
// What a node needs to be drawn: textured triangles in world (design) coordinates, y up. The backend
// maps them to pixels; the same path serves the window and off-screen targets.
#include "engine/core/draw_order.h"
#include "engine/core/geometry.h"

#include <vector>

namespace eng {

class Texture;

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc normal() { return {}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
};

struct Vertex {
    Vec2 pos;      // world (design) coordinates, y up
    Color4B color; // multiplies the texel; straight alpha
    Vec2 uv;       // 0..1 across the texture, v down from its top edge
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // texture may be null: the triangles are filled with their vertex colours.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendFunc blend) = 0;
    // Draws one quad given its corners bottom-left, bottom-right, top-right, top-left.
    void drawQuad(const Texture* texture, const Vertex corners[4], BlendFunc blend) {
        static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
        drawTriangles(texture, corners, 4, kIdx, 6, blend);
    }

    // drawTree hands a tree's triangles over between these two: a renderer may gather them into fewer
    // draw calls, in the order they came, and has drawn them all once the outermost end is reached.
    virtual void beginTree() {}
    virtual void endTree() {}

    // Where drawTree puts the draw order, kept from frame to frame: a busy scene then draws without
    // growing, freeing and faulting in a large buffer every frame.
    std::vector<DrawEntry>& drawOrderStorage() { return drawOrder_; }

private:
    std::vector<DrawEntry> drawOrder_;
};

} // namespace eng
