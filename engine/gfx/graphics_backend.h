#pragma once
// What the drawing nodes need from the platform below them: text rasterisation and off-screen
// targets. A host installs one with Engine::setGraphics; without it labels have no size and draw
// nothing, and render targets stay empty.
#include <memory>
#include <string>

namespace eng {

class TextRasterizer;
class OffscreenTarget;

class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    virtual TextRasterizer* text() = 0;
    // Null with a reason when the target cannot be made (a size of 0, or out of memory).
    virtual std::unique_ptr<OffscreenTarget> createOffscreen(int widthPx, int heightPx,
                                                             std::string& error) = 0;
};

} // namespace eng
