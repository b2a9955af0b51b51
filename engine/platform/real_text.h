#pragma once
// Reads a real number from text as std::from_chars does (no leading space or '+', no hexadecimal, the
// C locale's point), also with standard libraries that do not read floating point with it yet (the web
// build's).
#include <charconv>

namespace eng {

std::from_chars_result realFromChars(const char* first, const char* last, double& value);

} // namespace eng
