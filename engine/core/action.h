#pragma once
// Actions change a node over time. Timing rules: an action started in a frame takes its first step in
// the next one; a finished action hands its leftover time to whatever follows it, so the durations of a
// sequence add up exactly.
#include "engine/core/tween.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace eng {

class IntervalAction;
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
    // The interval action that the next step reaches straight through this one (a sequence's or a
    // repeat's running action), or null when the step may do more than hand the time down. The scene
    // runner steps that one directly in the frames where it does not finish.
    virtual IntervalAction* runningLeaf() { return nullptr; }
    // The rest of a step that reached the running child straight through this one, once that child
    // finished with `left` seconds over: what step returns. The scene runner calls it from the leaf up,
    // so that a leaf's end need not be reached from the top again.
    virtual double childFinished(double left) { return left; }

    bool done() const { return done_; }
    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }

    // Engine bookkeeping: its place in the scene runner's list (actions run on a node), whether it was
    // stopped, and the sequence, spawn or repeat it runs inside, if any.
    size_t slot = 0;
    bool dead = false;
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

// An action of fixed length that shows its state through update(t). Moves, turns, scales and waits
// keep all of it in their tween and need not override update.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration, Tween::Kind kind = Tween::Kind::Other) {
        tween.duration = duration < 0 ? 0 : duration;
        tween.kind = kind;
    }
    void start(Node* target) override {
        Action::start(target);
        tween.elapsed = 0;
    }
    // Final: the scene runner's shortcut (advanceWithin, or its own copy of the tween) must do what a
    // step does.
    double step(double dt) final;
    // The step that ends the action: shows its end and gives the time left over. The scene runner calls
    // it once its own copy of the tween has been written back and cannot go on.
    double finish(double dt);
    double duration() const override { return tween.duration; }
    void update(float f) override;
    IntervalAction* runningLeaf() override { return this; }
    // Steps by dt if that leaves the action unfinished, and says whether it did; changes nothing else.
    bool advanceWithin(double dt) {
        float f;
        if (!tween.advanceWithin(dt, f)) return false;
        show(f);
        return true;
    }

    // Engine bookkeeping: while the scene runner steps this action through its own copy, this one is
    // behind; the scene runner writes its copy back before anything else steps the action.
    Tween tween;

private:
    // The state at fraction f: the tween kinds straight from their tween, the others through update.
    void show(float f);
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
