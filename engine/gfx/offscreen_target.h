#pragma once
// A picture drawn away from the screen: the backend gives a renderer onto a block of pixels and reads
// the pixels back. Render targets and the headless screenshot draw through it.
#include "engine/core/geometry.h"
#include "engine/platform/image.h"

namespace eng {

class Renderer;

class OffscreenTarget {
public:
    virtual ~OffscreenTarget() = default;
    virtual int widthPx() const = 0;
    virtual int heightPx() const = 0;
    // The design area that spans the whole target (exact fit); its bottom-left is the target's
    // bottom-left corner.
    virtual void setDesignSize(Size design) = 0;
    // Sets every pixel to the colour (transparent for a render target, black for a screenshot).
    virtual void clear(Color4B color) = 0;
    virtual Renderer& renderer() = 0;
    // What has been drawn: straight alpha RGBA, rows top down.
    virtual Image readPixels() = 0;
};

} // namespace eng
