/*
 * Makes a surface with a software renderer on it and copies the drawn pixels out as an Image.
 * create hands both SDL objects to the new target, which owns them from then on. Drawing lands in
 * the surface's memory, which readPixels reads directly.
 */
#include "engine/backend/sdl_offscreen.h"

#include "engine/backend/straight_alpha.h"

#include <cstring>

namespace eng {

std::unique_ptr<SdlOffscreen> SdlOffscreen::create(int widthPx, int heightPx, std::string& error) {
    if (widthPx <= 0 || heightPx <= 0) {
        error = "the size must be positive";
        return nullptr;
    }
    // RGBA32 names the byte order in memory, R, G, B, A on any machine, so rows can be copied as
    // they are.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = SDL_GetError();
        // No target owns the surface yet, so it is freed by hand on this path.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlOffscreen>(surface, renderer);
}

SdlOffscreen::SdlOffscreen(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), sdl_(renderer), renderer_(renderer) {}

void SdlOffscreen::clear(Color4B c) {
    SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_.get());
}

Image SdlOffscreen::readPixels() {
    // SDL may hold back queued drawing; without the flush the surface could lack the latest calls.
    SDL_RenderFlush(sdl_.get());
    Image image;
    image.width = surface_->w;
    image.height = surface_->h;
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    SDL_LockSurface(surface_.get());
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row =
            static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
        // Copied row by row because the surface's pitch may exceed width * 4, while the image's
        // rows are packed without gaps.
        std::memcpy(&image.rgba[size_t(y) * size_t(image.width) * 4], row, size_t(image.width) * 4);
    }
    SDL_UnlockSurface(surface_.get());
    toStraightAlpha(image);
    return image;
}

} // namespace eng
