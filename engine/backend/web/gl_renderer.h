#pragma once
// The engine's renderer over WebGL (OpenGL ES 2): triangles in view units (y up) are gathered into runs
// that share a picture and a blend, and a whole frame's runs go up in one vertex upload, each run one
// draw call. Pictures are uploaded once per texture version and kept on the eng::Texture. The page's
// canvas and off-screen framebuffers draw through it alike.
#include "engine/core/renderer.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders did not build (no WebGL): nothing is drawn then.
    bool ready() const { return program_ != 0; }
    // After the browser gave back a context it had taken away (a tablet short of graphics memory):
    // the renderer's own objects are made again and every picture uploads again when next drawn.
    void restore();
    // The view spans `view` units over the framebuffer's rectangle (x, y, w, h) in pixels, y up.
    void begin(unsigned framebuffer, Size view, int x, int y, int w, int h);
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendFunc blend) override;
    // Draws what is gathered; call before reading pixels or presenting.
    void flush();
    uint64_t drawCalls() const { return drawCalls_; }

private:
    struct GpuVertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    void build();
    unsigned textureFor(const Texture* texture);
    void applyBlend(BlendFunc blend);

    unsigned program_ = 0, buffer_ = 0, white_ = 0;
    int viewLoc_ = -1;
    float viewW_ = 1, viewH_ = 1;
    struct Run {
        unsigned texture;
        BlendFunc blend;
        int first, count;
    };
    std::vector<Run> runs_;
    std::vector<GpuVertex> vertices_;
    std::shared_ptr<bool> alive_; // textures made here check it before they free themselves
    uint64_t drawCalls_ = 0;
};

} // namespace eng
