#pragma once
// The graphics backend that needs no display: text through SDL2_ttf and off-screen targets drawn by
// SDL's software renderer. The headless host installs it; the desktop host uses it for render targets
// while its window draws through its own renderer.
#include "engine/gfx/graphics_backend.h"

#include <memory>
#include <string>

namespace eng {

class Engine;
class SdlTextRasterizer;

class SoftwareGraphics : public GraphicsBackend {
public:
    SoftwareGraphics();
    ~SoftwareGraphics() override;

    TextRasterizer* text() override;
    std::unique_ptr<OffscreenTarget> createOffscreen(int widthPx, int heightPx, std::string& error) override;

private:
    std::unique_ptr<SdlTextRasterizer> text_;
};

// Installs a SoftwareGraphics in the engine, so that labels measure and draw and render targets work.
void installSoftwareGraphics(Engine& engine);

} // namespace eng
