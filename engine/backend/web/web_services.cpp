/*
 * Records each link or alert in the base class, then hands it to the page's script.
 */
#include "engine/backend/web/web_services.h"

#include "engine/backend/openable_url.h"

#include <cstdio>

extern "C" {
// web/glimmer_page.js
void glimmer_page_open_tab(const char* url);
void glimmer_page_alert(const char* title, const char* message);
}

namespace eng {

bool WebUrlOpener::open(const std::string& url) {
    UrlOpener::open(url);
    // A refused link has been recorded by now; false says that no tab was asked for.
    if (!isOpenableUrl(url) || url.compare(0, 7, "file://") == 0) {
        std::fprintf(stderr, "link not opened: \"%s\" is not a web or mail link\n", url.c_str());
        return false;
    }
    glimmer_page_open_tab(url.c_str());
    return true;
}

void WebAlert::show(const std::string& message, const std::string& title) {
    AlertBox::show(message, title);
    // The script takes the title first, the reverse of show.
    glimmer_page_alert(title.c_str(), message.c_str());
}

} // namespace eng
