#pragma once
// A window opened as the desktop host opens its own (1024 x 768, the machine's accelerated renderer
// with vertical sync asked for) and the game drawn into it through the host's window canvas: for the
// benchmarks that measure the window process. Needs a display (Xvfb).
#include "engine/backend/memory_policy.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/window_canvas.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
class Scene;
} // namespace eng

namespace bench {

class WindowView {
public:
    static constexpr int kWidth = 1024, kHeight = 768;

    // False with SDL's reason when there is no window to be had.
    bool open(std::string& error);
    ~WindowView();

    // Draws the scene and the ads' placeholders as the desktop host does, freed memory given back after a
    // change of screen as there; false when nothing changed.
    bool draw(eng::Scene* scene, eng::Engine& engine);
    // The window's kept picture (its back buffer), straight RGBA rows top down.
    std::vector<uint8_t> readPicture();
    eng::WindowCanvas& canvas() { return *canvas_; }
    const eng::FreedMemoryReturner& freedMemory() const { return freedMemory_; }
    std::string rendererName() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::SdlRenderer> renderer_;
    eng::FreedMemoryReturner freedMemory_;
    std::unique_ptr<eng::WindowCanvas> canvas_;
};

// CPU time this process has used, every thread counted (the OpenGL driver's among them), in seconds.
double processCpuSeconds();
// Real time on a steady clock, in seconds.
double processWallSeconds();

} // namespace bench
