#pragma once
// The page's graphics backend: text by stb_truetype from the font the game ships, off-screen pictures
// as WebGL framebuffers drawn by the page's one renderer.
#include "engine/backend/stb_text_raster.h"
#include "engine/backend/web/gl_renderer.h"
#include "engine/gfx/graphics_backend.h"

namespace eng {

class WebGraphics : public GraphicsBackend {
public:
    explicit WebGraphics(GlRenderer& renderer) : renderer_(renderer) {}
    TextRasterizer* text() override { return &text_; }
    std::unique_ptr<OffscreenTarget> createOffscreen(int widthPx, int heightPx, std::string& error) override;

private:
    GlRenderer& renderer_;
    StbTextRasterizer text_;
};

} // namespace eng
