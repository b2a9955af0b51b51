/*
 * Answers text and off-screen requests without a display by passing them on to SDL-based helpers.
 */
#include "engine/backend/software_graphics.h"

#include "engine/backend/sdl_offscreen.h"
#include "engine/backend/text_raster_sdl.h"
#include "engine/core/engine.h"

#include <cstdio>

namespace eng {

SoftwareGraphics::SoftwareGraphics() : text_(std::make_unique<SdlTextRasterizer>()) {
    // A rasteriser that is not ready is only reported: construction still succeeds, and text()
    // hands out the same object.
    if (!text_->ready()) std::fprintf(stderr, "text cannot be drawn: %s\n", TTF_GetError());
}

// Defined here because unique_ptr needs the rasteriser's complete type to delete it.
SoftwareGraphics::~SoftwareGraphics() = default;

TextRasterizer* SoftwareGraphics::text() {
    return text_.get();
}

std::unique_ptr<OffscreenTarget> SoftwareGraphics::createOffscreen(int widthPx, int heightPx,
                                                                   std::string& error) {
    return SdlOffscreen::create(widthPx, heightPx, error);
}

void installSoftwareGraphics(Engine& engine) {
    engine.setGraphics(std::make_shared<SoftwareGraphics>());
}

} // namespace eng
