#include "engine/backend/desktop_alert.h"

#include <cstdio>

namespace eng {

void DesktopAlert::show(const std::string& message, const std::string& title) {
    AlertBox::show(message, title);
    // The dialog waits for the player; the game's frames stop meanwhile, as on a phone.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window_) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
}

} // namespace eng
