#pragma once
// Which links the hosts hand to the system: web, mail and local-file links, with no control characters
// or spaces.
#include <string>

namespace eng {

// http, https, mailto or file, and no control characters or spaces.
bool isOpenableUrl(const std::string& url);

} // namespace eng
