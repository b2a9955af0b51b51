/*
 * Passes each link to the base opener first, refused ones included; true means only that SDL
 * accepted the request, not that a page opened.
 */
#include "engine/backend/desktop_url.h"

#include <SDL.h>

#include <cstdio>

namespace eng {

bool DesktopUrlOpener::open(const std::string& url) {
    UrlOpener::open(url);
    if (!isOpenableUrl(url)) {
        std::fprintf(stderr, "link not opened: \"%s\" is not a web, mail or file link\n", url.c_str());
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "link not opened: %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace eng
