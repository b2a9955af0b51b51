/*
 * Holds one letterbox rectangle in renderer pixels, which both drawing and pointer mapping read.
 * followWindow derives it from the current output size and the fixed launch screen, so after a
 * resize it must run before aimRenderer, touchAt or dragAt.
 */
#include "app/window_fit.h"

#include <cstdio>

WindowFit::WindowFit(SDL_Window* window, SDL_Renderer* renderer, eng::Size launchScreenPx)
    : window_(window), renderer_(renderer), launch_(launchScreenPx) {
    // Fills picture_ at once, so positions can be mapped before any resize.
    followWindow();
}

bool WindowFit::followWindow() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    eng::Letterbox now = eng::fitLetterbox({float(w), float(h)}, launch_);
    if (now == picture_) return false;
    picture_ = now;
    return true;
}

void WindowFit::aimRenderer() const {
    SDL_Rect r{picture_.x, picture_.y, picture_.width, picture_.height};
    SDL_RenderSetViewport(renderer_, &r);
}

// Mouse positions arrive in window points, which differ from pixels on high-density screens.
eng::Vec2 WindowFit::toPixels(int x, int y) const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 1024 points wide with 2048 output pixels gives sx = 2, so x = 100 becomes pixel
    // 200. A zero window size falls back to 1 instead of dividing by zero.
    float sx = ww > 0 ? float(pw) / ww : 1, sy = wh > 0 ? float(ph) / wh : 1;
    return {x * sx, y * sy};
}

std::optional<eng::Vec2> WindowFit::touchAt(int x, int y, eng::Size design) const {
    return eng::windowToDesign(picture_, toPixels(x, y), design);
}

eng::Vec2 WindowFit::dragAt(int x, int y, eng::Size design) const {
    return eng::windowToDesignAtEdge(picture_, toPixels(x, y), design);
}

bool WindowFit::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowFit::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "glimmer: fullscreen could not be switched: %s\n", SDL_GetError());
}
