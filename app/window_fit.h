#pragma once
// The window's picture keeps the shape of the screen the game fitted itself to at launch. A window
// resized to another shape, or switched to fullscreen and back with F11, shows that screen letterboxed
// with black bars; clicks are mapped through the letterbox and clicks on the bars reach nothing.
#include "engine/backend/letterbox.h"
#include "engine/core/geometry.h"

#include <SDL.h>

#include <optional>

class WindowFit {
public:
    WindowFit(SDL_Window* window, SDL_Renderer* renderer, eng::Size launchScreenPx);

    // The screen the game was launched on, in pixels: what its layout is fitted to, for the whole run.
    eng::Size launchScreen() const { return launch_; }
    // The picture's place in the window now.
    const eng::Letterbox& picture() const { return picture_; }
    // Reads the window's size again; true when the picture moved or changed size.
    bool followWindow();
    // Draws from here on go to the picture's place (SDL_RenderClear still clears the bars too).
    void aimRenderer() const;

    // A click at a window point (SDL's window coordinates) as a design point; none on the bars.
    std::optional<eng::Vec2> touchAt(int x, int y, eng::Size design) const;
    // A finger already down that slides onto the bars stays at the picture's edge.
    eng::Vec2 dragAt(int x, int y, eng::Size design) const;

    // F11: fullscreen on the desktop's own resolution, or back to the window it was.
    void toggleFullscreen();
    bool fullscreen() const;

private:
    eng::Vec2 toPixels(int x, int y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    eng::Size launch_;
    eng::Letterbox picture_;
};
