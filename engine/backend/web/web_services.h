#pragma once
// The page's small platform services: links open in a new tab of the browser, alerts show in a box
// drawn by the page over the game (web/glimmer_page.js). Both are recorded as on every host.
#include "engine/platform/system.h"

#include <string>

namespace eng {

// Web and mail links only: a page cannot hand local files to the system.
class WebUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

class WebAlert : public AlertBox {
public:
    void show(const std::string& message, const std::string& title) override;
};

} // namespace eng
