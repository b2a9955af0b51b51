#include "engine/backend/frame_clock.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {
constexpr int kMostCatchUp = 4;
}

FrameClock::FrameClock(double interval)
    : interval_(interval), tick_(double(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

int FrameClock::stepsDue() {
    const uint64_t now = SDL_GetPerformanceCounter();
    owed_ = std::min(owed_ + double(now - last_) / tick_, kMostCatchUp * interval_);
    last_ = now;
    int steps = 0;
    while (owed_ >= interval_) {
        owed_ -= interval_;
        ++steps;
    }
    return steps;
}

void FrameClock::waitForNextStep() const {
    const double left = interval_ - owed_ - double(SDL_GetPerformanceCounter() - last_) / tick_;
    if (left > 0) SDL_WaitEventTimeout(nullptr, std::max(1, int(left * 1000)));
}

void FrameClock::restart() {
    last_ = SDL_GetPerformanceCounter();
    owed_ = 0;
}

} // namespace eng
