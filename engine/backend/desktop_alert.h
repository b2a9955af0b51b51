#pragma once
// The desktop alert box: the game's message in a system dialog over the window, recorded first like
// every platform call.
#include "engine/platform/system.h"

#include <SDL.h>

namespace eng {

class DesktopAlert : public AlertBox {
public:
    // The window the dialog belongs to; null for a dialog of its own.
    explicit DesktopAlert(SDL_Window* window) : window_(window) {}
    void show(const std::string& message, const std::string& title) override;

private:
    SDL_Window* window_;
};

} // namespace eng
