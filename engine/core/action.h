#pragma once
// Actions change a node over time. Timing rules: an action started in a frame takes its first step in
// the next one; a finished action hands its leftover time to whatever follows it, so the durations of a
// sequence add up exactly.
#include <cstdint>
#include <limits>
#include <memory>

namespace eng {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Binds the action to its node and takes the starting values (a move remembers where it starts).
    virtual void start(Node* target) { target_ = target, done_ = false; }
    // Advances by dt seconds. Returns the time left over once the action finished in this step (>= 0),
    // or a negative number while it still runs.
    virtual double step(double dt) = 0;
    // Total length in seconds; infinity for actions that repeat for ever.
    virtual double duration() const = 0;
    // Shows the state at fraction t of the duration (0 at the start, 1 at the end); eases use it.
    virtual void update(float) {}
    // Called when the action is stopped before it finished (a blink puts back the visibility).
    virtual void stopped() {}

    bool done() const { return done_; }
    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }

    // Engine bookkeeping: the frame in which it was started, and whether it was stopped.
    uint64_t startFrame = 0;
    bool dead = false;
    // The sequence, spawn or repeat this action runs inside, if any.
    Action* owner = nullptr;
    // Stopped from outside, or its node has left the tree: nothing more of it may run.
    bool cancelled() const;

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;
constexpr double kForever = std::numeric_limits<double>::infinity();

// An action of fixed length that shows its state through update(t).
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
    void start(Node* target) override {
        Action::start(target);
        elapsed_ = 0;
    }
    double step(double dt) override;
    double duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }

protected:
    double duration_;
    double elapsed_ = 0;
};

// An action that happens at once and hands the whole step on.
class InstantAction : public Action {
public:
    double step(double dt) override {
        done_ = true;
        perform();
        return dt;
    }
    double duration() const override { return 0; }
    void update(float) override {}

protected:
    virtual void perform() = 0;
};

} // namespace eng
