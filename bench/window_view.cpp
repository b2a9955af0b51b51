/*
 * Opens a window with its renderer and canvas, draws the scene with the ad placeholders over it,
 * and reads the pixels back; two clocks give CPU and real time. open must succeed before the
 * drawing and reading methods, which use its pointers unchecked. Each draw fills the canvas's
 * frame, shows it, then passes the director's scene swap count to freedMemory_.
 */
#include "window_view.h"

#include "engine/backend/desktop_ads_view.h"
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"

#include <sys/resource.h>

namespace bench {

bool WindowView::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow("Glimmer Home", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                               kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) sdl_ = eng::createWindowRenderer(window_);
    // A failed window leaves sdl_ null too, so this one test covers both failures.
    if (!sdl_) {
        error = SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<eng::SdlRenderer>(sdl_);
    canvas_ = std::make_unique<eng::WindowCanvas>(*renderer_);
    return true;
}

WindowView::~WindowView() {
    // The canvas is built on renderer_, and that on sdl_, so they go in reverse; left to the
    // members' own destruction, both would outlive sdl_.
    canvas_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

bool WindowView::draw(eng::Scene* scene, eng::Engine& engine) {
    eng::Renderer& frame = canvas_->frame();
    if (scene) eng::drawTree(scene, frame, eng::Affine{});
    eng::drawAdPlaceholders(frame, engine.ads(), kWidth, kHeight);
    const bool shown = canvas_->show(kWidth, kHeight);
    freedMemory_.afterDraw(engine.director().scenesSwapped());
    return shown;
}

std::vector<uint8_t> WindowView::readPicture() {
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), kWidth * 4);
    return rgba;
}

std::string WindowView::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    return info.name ? info.name : "";
}

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double processWallSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

} // namespace bench
