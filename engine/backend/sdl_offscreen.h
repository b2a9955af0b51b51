#pragma once
// An off-screen target drawn by SDL's software renderer into a surface: needs no display and no video
// driver, so the headless host and the tests use it as they are.
#include "engine/backend/sdl_renderer.h"
#include "engine/gfx/offscreen_target.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

class SdlOffscreen : public OffscreenTarget {
public:
    // Null with a reason when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SdlOffscreen> create(int widthPx, int heightPx, std::string& error);
    SdlOffscreen(SDL_Surface* surface, SDL_Renderer* renderer);

    int widthPx() const override { return surface_->w; }
    int heightPx() const override { return surface_->h; }
    void setDesignSize(Size design) override { renderer_.setView(design, surface_->w, surface_->h); }
    void clear(Color4B color) override;
    Renderer& renderer() override { return renderer_; }
    SdlRenderer& sdlRenderer() { return renderer_; }
    Image readPixels() override;

private:
    struct FreeSurface {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct DestroyRenderer {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    // Members go in reverse order: the engine renderer first (so that pictures uploaded through it stop
    // freeing themselves), then the SDL renderer with its textures, then the surface it drew on.
    std::unique_ptr<SDL_Surface, FreeSurface> surface_;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> sdl_;
    SdlRenderer renderer_;
};

} // namespace eng
