/*
 * Draws a node tree into a temporary software target and saves its pixels as a PNG. The design
 * size and the black background must be in place before the tree is drawn, and the pixels are read
 * only after it. The target is freed on return.
 */
#include "engine/backend/screenshot.h"

#include "engine/backend/sdl_offscreen.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/image.h"

namespace eng {

namespace {

Size designSize() {
    // An engine without a view, or a view without a design resolution, falls through to the
    // default below.
    if (Engine::exists())
        if (GLView* view = Engine::current().director().getOpenGLView(); view && view->hasDesignResolution())
            return view->getDesignResolutionSize();
    return {1024, 768};
}

} // namespace

bool saveScreenshot(Node& scene, int widthPx, int heightPx, const std::string& file, std::string& error) {
    std::unique_ptr<SdlOffscreen> target = SdlOffscreen::create(widthPx, heightPx, error);
    if (!target) {
        // The reason left by create is read into the new text before error is overwritten.
        error = "cannot make a " + std::to_string(widthPx) + "x" + std::to_string(heightPx) +
                " picture: " + error;
        return false;
    }
    target->setDesignSize(designSize());
    target->clear({0, 0, 0, 255});
    drawTree(&scene, target->renderer());
    if (!writePng(file, target->readPixels())) {
        error = file + ": cannot write the picture";
        return false;
    }
    return true;
}

} // namespace eng
