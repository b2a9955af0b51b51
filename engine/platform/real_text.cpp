/*
 * Reads a double from the front of a character range, with std::from_chars where the library
 * offers it and with strtod otherwise.
 */
#include "engine/platform/real_text.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace eng {

#if defined(__cpp_lib_to_chars)
std::from_chars_result realFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
std::from_chars_result realFromChars(const char* first, const char* last, double& value) {
    // strtod would also take leading spaces, a '+' and hexadecimal: those stop here as from_chars stops.
    const char* stop = first;
    // "0x1A" is cut before the x and reads as 0, with the returned pointer at the x.
    while (stop != last && *stop != ' ' && *stop != '\t' && *stop != '\n' && *stop != '\r' && *stop != 'x' &&
           *stop != 'X')
        ++stop;
    if (first == last || *first == '+' || stop == first) return {first, std::errc::invalid_argument};
    // strtod needs a terminating zero, which the caller's range may lack; its end pointer is
    // mapped back below.
    const std::string text(first, stop);
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = v;
    return {ptr, std::errc()};
}
#endif

} // namespace eng
