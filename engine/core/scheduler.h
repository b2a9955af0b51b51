#pragma once
// Per-frame updates and interval timers. A timer started in a frame first counts time in the next one;
// an interval timer catches up, firing once per whole interval that has passed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    // repeat: how many times after the first (-1 for ever); delay: wait before the first firing.
    void schedule(Node* target, std::function<void(float)> fn, double interval, int repeat, double delay,
                  const std::string& key, uint64_t frame);
    void scheduleUpdate(Node* target, uint64_t frame);
    void unschedule(Node* target, const std::string& key);
    void unscheduleUpdate(Node* target);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    // Runs the per-frame updates, then the timers, for one frame of dt seconds.
    void tick(double dt, uint64_t frame);
    size_t timerCount() const;
    // Every live timer's node is still in its tree: no call-back can be due for a removed node.
    bool targetsAlive() const;

private:
    struct Timer {
        Node* target;
        std::string key;
        std::function<void(float)> fn; // empty for a per-frame update (calls target->update)
        double interval;
        double delay;
        double elapsed;
        int repeat;
        int fired;
        uint64_t startFrame;
        bool dead;
        bool isUpdate;
    };
    void compact();
    Timer* find(const Node* target, const std::string& key, bool isUpdate);
    std::vector<Timer> timers_;
    bool ticking_ = false;
    bool needsCompact_ = false;
};

} // namespace eng
