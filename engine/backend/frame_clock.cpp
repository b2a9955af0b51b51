/*
 * Turns SDL's performance counter into seconds for the step debt, measured from the last stepsDue
 * or restart.
 */
#include "engine/backend/frame_clock.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

FrameClock::FrameClock(double interval)
    : debt_(interval), tick_(double(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

int FrameClock::stepsDue() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const int steps = debt_.take(double(now - last_) / tick_);
    last_ = now;
    return steps;
}

void FrameClock::waitForNextStep() const {
    const double left = debt_.untilNext() - double(SDL_GetPerformanceCounter() - last_) / tick_;
    // Truncation would make 0.4 ms a zero wait and spin, hence the floor of 1 ms.
    if (left > 0) SDL_WaitEventTimeout(nullptr, std::max(1, int(left * 1000)));
}

void FrameClock::restart() {
    last_ = SDL_GetPerformanceCounter();
    debt_.clear();
}

} // namespace eng
