#include "engine/backend/desktop_url.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

namespace eng {

bool isOpenableUrl(const std::string& url) {
    static const char* const kSchemes[] = {"http://", "https://", "mailto:", "file://"};
    bool known = false;
    for (const char* s : kSchemes) {
        std::string scheme(s);
        if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) known = true;
    }
    if (!known) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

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
