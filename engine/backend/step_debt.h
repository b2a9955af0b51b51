#pragma once
// The game steps that real time owes a host: whole intervals, a stall (a dialog, a hidden tab, a slow
// frame) catching up by at most a few steps rather than in a rush. Plain arithmetic, so that every
// host's clock counts the same way.
#include <algorithm>

namespace eng {

class StepDebt {
public:
    explicit StepDebt(double interval) : interval_(interval) {}

    // Adds the seconds that passed and takes the whole steps now due.
    int take(double elapsedSeconds) {
        owed_ = std::min(owed_ + elapsedSeconds, kMostCatchUp * interval_);
        int steps = 0;
        while (owed_ >= interval_) {
            owed_ -= interval_;
            ++steps;
        }
        return steps;
    }
    // Seconds until the next step is due, counted from the last take.
    double untilNext() const { return interval_ - owed_; }
    void clear() { owed_ = 0; }

private:
    static constexpr int kMostCatchUp = 4;
    double interval_;
    double owed_ = 0;
};

} // namespace eng
