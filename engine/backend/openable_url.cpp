/*
 * Accepts a link that begins with a listed lower-case scheme, has something after it and holds no
 * space or control byte.
 */
#include "engine/backend/openable_url.h"

namespace eng {

bool isOpenableUrl(const std::string& url) {
    static const char* const kSchemes[] = {"http://", "https://", "mailto:", "file://"};
    bool known = false;
    for (const char* s : kSchemes) {
        std::string scheme(s);
        if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) known = true;
    }
    if (!known) return false;
    // Read as unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fail the test
    // below.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace eng
