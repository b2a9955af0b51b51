#pragma once
// A picture drawn away from the page's canvas: a WebGL framebuffer with a texture of its own, drawn
// through the page's one renderer (so pictures uploaded once serve both) and read back top row first.
#include "engine/backend/web/gl_renderer.h"
#include "engine/gfx/offscreen_target.h"

#include <memory>
#include <string>

namespace eng {

class GlOffscreen : public OffscreenTarget {
public:
    static std::unique_ptr<GlOffscreen> create(GlRenderer& renderer, int widthPx, int heightPx,
                                               std::string& error);
    GlOffscreen(GlRenderer& renderer, unsigned framebuffer, unsigned texture, int w, int h);
    ~GlOffscreen() override;

    int widthPx() const override { return width_; }
    int heightPx() const override { return height_; }
    void setDesignSize(Size design) override { design_ = design; }
    void clear(Color4B color) override;
    // Points the renderer at this target before handing it out.
    Renderer& renderer() override;
    Image readPixels() override;

private:
    GlRenderer& renderer_;
    unsigned framebuffer_, texture_;
    int width_, height_;
    Size design_;
};

} // namespace eng
