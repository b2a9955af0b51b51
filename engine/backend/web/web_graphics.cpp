/*
 * Creates off-screen targets on the page's shared renderer, handing size and error text straight
 * through.
 */
#include "engine/backend/web/web_graphics.h"

#include "engine/backend/web/gl_offscreen.h"

namespace eng {

std::unique_ptr<OffscreenTarget> WebGraphics::createOffscreen(int widthPx, int heightPx, std::string& error) {
    return GlOffscreen::create(renderer_, widthPx, heightPx, error);
}

} // namespace eng
