/*
 * Judges growth on two scales with the same test: within a visit over the highs of successive
 * stretches, and across visits over each screen's visit highs. A visit is judged when the next
 * enterScene closes it, so a failure found there comes out at the next sample. The first reason
 * found stays, and sampling then keeps returning false.
 */
#include "engine/backend/headless/growth_watch.h"

namespace eng {

bool GrowthWatch::Series::add(size_t high, const Limits& limits) {
    if (points++ == 0) {
        first = last = high;
        return false;
    }
    rises = high > last ? rises + 1 : 0;
    last = high;
    // From a first high of 40, doubling asks for 80 but the default minRise of 100 asks for 140,
    // so 140 is the mark. One equal or lower high resets the run of rises.
    return rises >= limits.risesInARow && last >= 2 * first && last >= first + limits.minRise;
}

bool GrowthWatch::fail(const std::string& why) {
    if (why_.empty()) why_ = why;
    return false;
}

void GrowthWatch::closeVisit() {
    if (!visiting_) return;
    visiting_ = false;
    Series& s = screens_[screen_];
    if (s.add(visitHigh_, limits_))
        fail("the screen " + (screen_.empty() ? std::string("(no class)") : screen_) + " grew on " +
             std::to_string(s.rises) + " visits in a row, from " + std::to_string(s.first) + " to " +
             std::to_string(s.last) + " nodes");
}

void GrowthWatch::enterScene(const std::string& screen) {
    closeVisit();
    screen_ = screen;
    visit_ = {};
    stretchHigh_ = visitHigh_ = 0;
    inStretch_ = 0;
    visiting_ = true;
}

bool GrowthWatch::sample(size_t nodes) {
    if (!why_.empty()) return false;
    if (!visiting_) enterScene(screen_);
    if (nodes > limits_.ceiling)
        return fail(std::to_string(nodes) + " nodes on one screen, more than " +
                    std::to_string(limits_.ceiling));
    if (nodes > stretchHigh_) stretchHigh_ = nodes;
    if (nodes > visitHigh_) visitHigh_ = nodes;
    if (++inStretch_ < limits_.stretch) return true;
    inStretch_ = 0;
    const size_t high = stretchHigh_;
    stretchHigh_ = 0;
    if (visit_.add(high, limits_))
        return fail("the screen " + (screen_.empty() ? std::string("(no class)") : screen_) +
                    " kept growing for " + std::to_string(visit_.rises * limits_.stretch) +
                    " samples, from " + std::to_string(visit_.first) + " to " + std::to_string(visit_.last) +
                    " nodes");
    return true;
}

} // namespace eng
