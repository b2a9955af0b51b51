#include "engine/core/scheduler.h"

#include "engine/core/drawn_changes.h"
#include "engine/core/node.h"

#include <algorithm>

namespace eng {

namespace {
// Sums of 1/60 s frames drift by a few ulps; a timer due within this margin fires now, not a frame late.
constexpr double kDue = 1e-7;
} // namespace

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key, bool isUpdate) {
    for (Timer& t : timers_)
        if (!t.dead && t.target == target && t.isUpdate == isUpdate && (isUpdate || t.key == key)) return &t;
    return nullptr;
}

void Scheduler::schedule(Node* target, std::function<void(float)> fn, double interval, int repeat, double delay,
                         const std::string& key, uint64_t frame) {
    if (!target || !fn) return;
    if (Timer* t = find(target, key, false)) {
        // Scheduling a key again keeps the timer and takes the new interval.
        t->interval = std::max(0.0, interval);
        return;
    }
    timers_.push_back({target, key, std::move(fn), std::max(0.0, interval), std::max(0.0, delay), 0.0, repeat, 0,
                       frame, false, false});
    ++target->timerCount_;
}

void Scheduler::scheduleUpdate(Node* target, uint64_t frame) {
    if (!target || find(target, {}, true)) return;
    timers_.push_back({target, {}, {}, 0.0, 0.0, 0.0, -1, 0, frame, false, true});
    ++target->timerCount_;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = find(target, key, false)) {
        t->dead = true;
        --target->timerCount_;
        needsCompact_ = true;
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Timer* t = find(target, {}, true)) {
        t->dead = true;
        --target->timerCount_;
        needsCompact_ = true;
    }
}

void Scheduler::unscheduleAll(Node* target) {
    for (Timer& t : timers_) {
        if (!t.dead && t.target == target) {
            t.dead = true;
            --target->timerCount_;
        }
    }
    needsCompact_ = true;
    if (!ticking_) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (const Timer& t : timers_)
        if (!t.dead && t.target == target && !t.isUpdate && t.key == key) return true;
    return false;
}

size_t Scheduler::timerCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; });
}

bool Scheduler::targetsAlive() const {
    return std::none_of(timers_.begin(), timers_.end(),
                        [](const Timer& t) { return !t.dead && !t.target->alive(); });
}

void Scheduler::tick(double dt, uint64_t frame) {
    ticking_ = true;
    const size_t n = timers_.size();
    // Per-frame updates first, then the timers; anything scheduled during this frame waits for the next.
    for (size_t i = 0; i < n; ++i) {
        Timer& t = timers_[i];
        if (t.dead || !t.isUpdate || t.startFrame >= frame || t.target->isPaused()) continue;
        Node* target = t.target;
        target->update(float(dt));
        DrawnChanges::mark();
    }
    for (size_t i = 0; i < n; ++i) {
        if (timers_[i].dead || timers_[i].isUpdate || timers_[i].startFrame >= frame) continue;
        if (timers_[i].target->isPaused()) continue;
        timers_[i].elapsed += dt;
        // The vector may grow while a call-back runs, so the timer is found again by index each time.
        while (!timers_[i].dead) {
            Timer& t = timers_[i];
            double due = t.fired == 0 ? t.delay + (t.delay > 0 ? 0 : t.interval) : t.interval;
            if (t.elapsed + kDue < due) break;
            t.elapsed -= due;
            ++t.fired;
            bool last = t.repeat >= 0 && t.fired > t.repeat;
            float arg = float(due > 0 ? due : dt);
            std::function<void(float)> fn = t.fn; // the call-back may unschedule (and so clear) its own timer
            if (last) {
                t.dead = true;
                --t.target->timerCount_;
            }
            fn(arg);
            DrawnChanges::mark();
            if (due <= 0) break; // an interval of 0 fires once per frame
        }
    }
    ticking_ = false;
    compact();
}

void Scheduler::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
                  timers_.end());
    needsCompact_ = false;
}

} // namespace eng
