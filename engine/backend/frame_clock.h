#pragma once
// The window's clock: the game steps at its interval of real time, a stall (a dialog, a slow frame)
// catching up by at most a few steps, and the time until the next step is slept through, woken early
// by input, so that a window whose picture stands still costs next to nothing.
#include "engine/backend/step_debt.h"

#include <cstdint>

namespace eng {

class FrameClock {
public:
    explicit FrameClock(double interval);
    // The steps owed since the last call.
    int stepsDue();
    // Sleeps until the next step is due or an event arrives.
    void waitForNextStep() const;
    // After time the game did not run (in the background): nothing is owed for it.
    void restart();

private:
    StepDebt debt_;
    double tick_;
    uint64_t last_;
};

} // namespace eng
