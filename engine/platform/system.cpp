/*
 * The default alert box and URL opener do nothing but add an event to the current engine's log,
 * the clock reads the system's local date, and date text is accepted when it names a day that
 * exists.
 */
#include "engine/platform/system.h"

#include "engine/core/engine.h"
#include "engine/platform/event_log.h"

#include <cstdio>
#include <ctime>

namespace eng {

void AlertBox::show(const std::string& message, const std::string& title) {
    Engine::current().log().add("alert", {{"title", title}, {"message", message}});
}

bool UrlOpener::open(const std::string& url) {
    Engine::current().log().add("url", {{"url", url}});
    return true;
}

LocalDate Clock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool parseDate(const std::string& text, LocalDate& out) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The final %c matches when something follows the day and makes the count 4, so exactly 3
    // means that nothing trails.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    // Scanning a number skips blanks before it, so "2024-1- 05" gets this far; the fixed dash
    // positions refuse it.
    if (text[4] != '-' || text[7] != '-') return false;
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > days[m - 1]) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The table gives February 29 days, so 2023-02-29 passes the range check and is refused here.
    if (m == 2 && d == 29 && !leap) return false;
    out = {y, m, d};
    return true;
}

} // namespace eng
