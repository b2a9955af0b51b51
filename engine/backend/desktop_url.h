#pragma once
// Opens links in the desktop's own programs through SDL, never through a shell. Only web, mail and
// local-file links are opened; anything else is refused and said on stderr.
#include "engine/backend/openable_url.h"
#include "engine/platform/system.h"

#include <string>

namespace eng {

class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

} // namespace eng
