/*
 * Builds the actions that change a node over time, and the step logic they share. A step goes down
 * from a container to the running action, which turns its elapsed time into a fraction and shows
 * that state on the node. What comes back is negative while the action runs, otherwise the seconds
 * left over, which a sequence or repeat gives to whatever it starts next. start has to come before
 * step and update, since it sets the target and reads the starting values. Containers own their
 * children and link them back through owner, so a stop at the top is seen from below.
 */
#include "engine/core/actions.h"

#include "engine/core/node.h"
#include "engine/core/tween_show.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool Action::cancelled() const {
    // Only the outermost action's dead flag and target are looked at, so a nested action has to
    // have its owner set or it would miss a stop of the whole.
    const Action* a = this;
    while (a->owner) a = a->owner;
    return a->dead || (target_ && !target_->alive());
}

double IntervalAction::step(double dt) {
    if (advanceWithin(dt)) return -1;
    return finish(dt);
}

double IntervalAction::finish(double dt) {
    // advanceWithin left elapsed untouched when it refused the step, so dt is added here just
    // once. With a duration of 0.5, 0.45 elapsed and a dt of 0.1, the action ends with 0.05 left
    // over.
    tween.elapsed += dt;
    // Exactly 1, not the overshot fraction, so the action lands on its end value.
    show(1.0f);
    done_ = true;
    return std::max(0.0, tween.elapsed - tween.duration);
}

void IntervalAction::update(float f) {
    // For the tween kinds this is reached from an ease, which calls update directly and may pass a
    // fraction above 1.
    showTween(tween, *target_, f);
}

void IntervalAction::show(float f) {
    // A class that overrides update has to keep the kind Other: with another kind, a step goes
    // straight to the tween and passes its update by.
    if (tween.kind == Tween::Kind::Other)
        update(f);
    else
        showTween(tween, *target_, f);
}

namespace {

class MoveBy : public IntervalAction {
public:
    MoveBy(double d, Vec2 by, bool absolute)
        : IntervalAction(d, Tween::Kind::Move), to_(by), absolute_(absolute) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        tween.from = tween.last = t->getPosition();
        // The tween wants a distance, so a destination is turned into one here, when the start is
        // known: from x 10 to x 30 gives 20.
        tween.by = absolute_ ? to_ - tween.from : to_;
    }

private:
    Vec2 to_;
    bool absolute_;
};

// A scale keeps where it starts in the tween's `from` and where it ends in its `by`.
class ScaleTo : public IntervalAction {
public:
    ScaleTo(double d, float sx, float sy, bool relative)
        : IntervalAction(d, Tween::Kind::Scale), sx_(sx), sy_(sy), relative_(relative) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        tween.from = {t->getScaleX(), t->getScaleY()};
        // A relative scale multiplies what the node has at the start: 2 scaled by 1.5 ends at 3.
        tween.by = relative_ ? Vec2{tween.from.x * sx_, tween.from.y * sy_} : Vec2{sx_, sy_};
    }

private:
    float sx_, sy_;
    bool relative_;
};

class RotateBy : public IntervalAction {
public:
    RotateBy(double d, float deg, bool absolute)
        : IntervalAction(d, Tween::Kind::Turn), deg_(deg), absolute_(absolute) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        tween.from = {t->getRotation(), 0};
        // Only x is used for an angle. An absolute turn takes the plain difference and does not
        // look for the shorter way: from 350 to 10 gives -340.
        tween.by = {absolute_ ? deg_ - tween.from.x : deg_, 0};
    }

private:
    float deg_;
    bool absolute_;
};

// A jump's path adds up with moves as a move's does (see placeAlong), so a character can hop while it walks.
class JumpBy : public IntervalAction {
public:
    JumpBy(double d, Vec2 v, float h, int jumps, bool absolute)
        : IntervalAction(d), v_(v), h_(h), jumps_(std::max(1, jumps)), absolute_(absolute) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        tween.from = tween.last = t->getPosition();
        delta_ = absolute_ ? v_ - tween.from : v_;
    }
    void update(float f) override {
        // The place within the present hop, from 0 to 1. With two jumps, f = 0.25 gives 0.5, the
        // top of the first hop, and f = 0.5 gives 0, its landing. From 1 on it is held at 0, so an
        // ease that overshoots adds no further hop.
        float frac = f >= 1 ? 0 : std::fmod(f * jumps_, 1.0f);
        // 4 * frac * (1 - frac) is a parabola that is 0 at both ends and 1 in the middle, so h_ is
        // the height of each hop above the straight path.
        float y = h_ * 4 * frac * (1 - frac) + delta_.y * f;
        placeAlong(tween, *target_, {delta_.x * f, y});
    }

private:
    Vec2 v_, delta_;
    float h_;
    int jumps_;
    bool absolute_;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(double d, uint8_t to) : IntervalAction(d), to_(to) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->getOpacity();
    }
    void update(float f) override {
        float v = from_ + (float(to_) - from_) * f;
        // The cast cuts off the fraction (halfway from 255 to 0 gives 127), so the end value is
        // set as it is. The clamp keeps the cast within a byte's range.
        target_->setOpacity(f >= 1 ? to_ : uint8_t(std::clamp(v, 0.0f, 255.0f)));
    }

private:
    uint8_t to_;
    float from_ = 255;
};

class TintTo : public IntervalAction {
public:
    TintTo(double d, Color3B to) : IntervalAction(d), to_(to) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->getColor();
    }
    void update(float f) override {
        // Mixes one channel in float, since the difference may be negative: 200 to 100 at f = 0.25
        // gives 175.
        auto mix = [f](uint8_t a, uint8_t b) {
            return uint8_t(std::clamp(a + (float(b) - a) * f, 0.0f, 255.0f));
        };
        target_->setColor(f >= 1 ? to_
                                 : Color3B{mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

private:
    Color3B to_, from_;
};

class Blink : public IntervalAction {
public:
    Blink(double d, int times) : IntervalAction(d), times_(std::max(1, times)) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        wasVisible_ = t->isVisible();
    }
    void update(float f) override {
        if (f >= 1) {
            target_->setVisible(wasVisible_);
            return;
        }
        float slice = 1.0f / times_;
        // Each blink is hidden in its first half and visible in its second. With two blinks a
        // slice is 0.5, so the node is hidden up to f = 0.25, visible until 0.5, then hidden
        // again.
        target_->setVisible(std::fmod(f, slice) > slice / 2);
    }
    // A blink cut short in its hidden half would otherwise leave the node invisible.
    void stopped() override { target_->setVisible(wasVisible_); }

private:
    int times_;
    bool wasVisible_ = true;
};

class Delay : public IntervalAction {
public:
    explicit Delay(double d) : IntervalAction(d, Tween::Kind::Wait) {}
};

class Call : public InstantAction {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void perform() override {
        // An empty function is allowed and does nothing. The function may remove the node or stop
        // its actions, which is why the containers ask cancelled() after a child's step.
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class Place : public InstantAction {
public:
    explicit Place(Vec2 at) : at_(at) {}

protected:
    void perform() override { target_->setPosition(at_); }

private:
    Vec2 at_;
};

class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool v) : v_(v) {}

protected:
    void perform() override { target_->setVisible(v_); }

private:
    bool v_;
};

class RemoveSelf : public InstantAction {
protected:
    // Once the node is out of the tree cancelled() holds, so what follows in the same sequence
    // does not run.
    void perform() override { target_->removeFromParent(); }
};

// Runs its actions one after another; each one starts when it is reached and gets the time the one
// before it left over, so the durations add up exactly.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> list) : list_(std::move(list)) {
        // Null entries are dropped first, as the loops below and in runOn use each entry
        // unchecked.
        list_.erase(std::remove(list_.begin(), list_.end(), nullptr), list_.end());
        for (const auto& a : list_) total_ += a->duration(), a->owner = this;
    }
    void start(Node* t) override {
        Action::start(t);
        // No child is started yet: each starts when it is reached, so a second move reads the
        // position where the first one left the node. Resetting here also lets a repeat run the
        // sequence again.
        index_ = 0;
        current_ = nullptr;
    }
    double step(double dt) override {
        // Most frames the current action just goes on.
        if (current_) {
            double left = current_->step(dt);
            return left < 0 ? -1 : childFinished(left);
        }
        return runOn(dt);
    }
    double childFinished(double left) override {
        // Cleared before anything else can return, so that stopped() does not reach a child that
        // has already finished.
        current_ = nullptr;
        ++index_;
        if (cancelled()) return -1;
        return runOn(left);
    }
    double duration() const override { return total_; }
    void stopped() override {
        if (current_) current_->stopped();
    }
    // While the running action goes on, a step only hands the time to it.
    IntervalAction* runningLeaf() override { return current_ ? current_->runningLeaf() : nullptr; }

private:
    // Starts the actions from the current one on, for as long as the time lasts.
    double runOn(double dt) {
        // A step may pass through several actions: 0.1 seconds reaching a wait of 0.04 leave 0.06
        // for the move behind it. A leftover of exactly 0 still goes on, so a call behind a wait
        // runs in the step that ends the wait. An empty list finishes at once and returns all of
        // dt.
        while (index_ < list_.size()) {
            current_ = list_[index_].get();
            current_->start(target_);
            double left = current_->step(dt);
            if (left < 0) return -1;
            current_ = nullptr;
            ++index_;
            dt = left;
            // A call-back in the sequence may have stopped it (its node removed, its actions stopped).
            if (cancelled()) return -1;
        }
        done_ = true;
        return dt;
    }

    std::vector<ActionPtr> list_;
    size_t index_ = 0;
    // The one that has started and not finished, if any (held here so a frame need not look it up).
    Action* current_ = nullptr;
    double total_ = 0;
};

// Runs its actions side by side, each given the same dt. It keeps the base's null runningLeaf,
// because a step here has several children to serve and cannot be handed to one of them.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> list) : list_(std::move(list)) {
        list_.erase(std::remove(list_.begin(), list_.end(), nullptr), list_.end());
        for (const auto& a : list_) total_ = std::max(total_, a->duration()), a->owner = this;
    }
    void start(Node* t) override {
        Action::start(t);
        for (auto& a : list_) a->start(t);
    }
    double step(double dt) override {
        double left = dt;
        bool all = true;
        for (auto& a : list_) {
            if (a->done()) continue;
            double l = a->step(dt);
            // A child may have removed the node or stopped the actions, so the remaining children
            // must not be stepped.
            if (cancelled()) return -1;
            if (l < 0)
                all = false;
            else
                left = std::min(left, l);
        }
        if (!all) return -1;
        done_ = true;
        return left;
    }
    double duration() const override { return total_; }
    void stopped() override {
        for (auto& a : list_)
            if (!a->done()) a->stopped();
    }

private:
    std::vector<ActionPtr> list_;
    double total_ = 0;
};

// Runs one action again and again by restarting it. A negative times_ means without end, and 0
// finishes in the first step without stepping the inner action.
class Repeat : public Action {
public:
    Repeat(ActionPtr inner, long times) : inner_(std::move(inner)), times_(times) {
        if (inner_) inner_->owner = this, innerIsInstant_ = inner_->duration() <= 0;
    }
    void start(Node* t) override {
        Action::start(t);
        count_ = 0;
        if (inner_) inner_->start(t);
    }
    double step(double dt) override {
        if (!inner_ || times_ == 0) {
            done_ = true;
            return dt;
        }
        // Most frames the pass just goes on.
        double left = inner_->step(dt);
        return left < 0 ? -1 : nextPasses(left);
    }
    double childFinished(double left) override { return nextPasses(left); }
    double duration() const override {
        if (times_ < 0) return kForever;
        return inner_ ? inner_->duration() * double(times_) : 0;
    }
    void stopped() override {
        if (inner_ && !inner_->done()) inner_->stopped();
    }
    // While a pass goes on, a step only hands the time to it.
    IntervalAction* runningLeaf() override { return inner_ && times_ != 0 ? inner_->runningLeaf() : nullptr; }

private:
    // A pass ended with `left` seconds over: starts the next ones while the time lasts.
    double nextPasses(double left) {
        for (;;) {
            ++count_;
            // The pass just ended is counted first, so with three times the third ending finishes
            // the repeat.
            if (times_ > 0 && count_ >= times_) {
                done_ = true;
                return left;
            }
            if (cancelled()) return -1;
            inner_->start(target_);
            // An action of no length repeated for ever runs once a frame instead of spinning.
            if (innerIsInstant_ && times_ < 0) return -1;
            // The leftover goes into the new pass, so passes do not drift: one that ends 0.02 late
            // starts the next 0.02 in. A finite repeat of an instant action runs all its passes
            // within one step.
            left = inner_->step(left);
            if (left < 0) return -1;
        }
    }

    ActionPtr inner_;
    long times_;
    long count_ = 0;
    // An action's length is fixed when it is made.
    bool innerIsInstant_ = true;
};

// Bends the fraction before handing it to the inner action, which is started but never stepped.
// The inner action therefore has to show itself through update; a sequence, whose update is empty,
// would show nothing.
class ElasticOut : public IntervalAction {
public:
    // The base is built before inner_, so the duration is read before the pointer is moved away.
    ElasticOut(ActionPtr inner, float period)
        : IntervalAction(inner ? inner->duration() : 0), inner_(std::move(inner)), period_(period) {
        if (inner_) inner_->owner = this;
    }
    void start(Node* t) override {
        IntervalAction::start(t);
        if (inner_) inner_->start(t);
    }
    void update(float f) override {
        if (!inner_) return;
        float e = f;
        if (f > 0 && f < 1) {
            float s = period_ / 4;
            // A swing around 1 that dies away. The quarter-period shift s makes the sine start at
            // -1, so the curve starts at 0. With a period of 0.3, f = 0.15 gives about 1.35, well
            // past the end; 0 and 1 themselves pass through unchanged.
            e = std::pow(2.0f, -10 * f) * std::sin((f - s) * kPi * 2 / period_) + 1;
        }
        inner_->update(e);
    }

private:
    ActionPtr inner_;
    float period_;
};

} // namespace

// The last argument changes its sense among these makers: for moves, turns and jumps true means an
// absolute end, for scales true means relative to the start.
ActionPtr moveTo(double d, Vec2 to) {
    return std::make_unique<MoveBy>(d, to, true);
}
ActionPtr moveBy(double d, Vec2 by) {
    return std::make_unique<MoveBy>(d, by, false);
}
ActionPtr scaleTo(double d, float s) {
    return std::make_unique<ScaleTo>(d, s, s, false);
}
ActionPtr scaleTo(double d, float sx, float sy) {
    return std::make_unique<ScaleTo>(d, sx, sy, false);
}
ActionPtr scaleBy(double d, float s) {
    return std::make_unique<ScaleTo>(d, s, s, true);
}
ActionPtr scaleBy(double d, float sx, float sy) {
    return std::make_unique<ScaleTo>(d, sx, sy, true);
}
ActionPtr rotateBy(double d, float deg) {
    return std::make_unique<RotateBy>(d, deg, false);
}
ActionPtr rotateTo(double d, float deg) {
    return std::make_unique<RotateBy>(d, deg, true);
}
ActionPtr jumpBy(double d, Vec2 by, float h, int jumps) {
    return std::make_unique<JumpBy>(d, by, h, jumps, false);
}
ActionPtr jumpTo(double d, Vec2 to, float h, int jumps) {
    return std::make_unique<JumpBy>(d, to, h, jumps, true);
}
ActionPtr fadeIn(double d) {
    // Starts from the opacity the node has when the fade begins; it is not set to 0 first.
    return std::make_unique<FadeTo>(d, 255);
}
ActionPtr fadeOut(double d) {
    return std::make_unique<FadeTo>(d, 0);
}
ActionPtr fadeTo(double d, uint8_t o) {
    return std::make_unique<FadeTo>(d, o);
}
ActionPtr blink(double d, int times) {
    return std::make_unique<Blink>(d, times);
}
ActionPtr tintTo(double d, Color3B c) {
    return std::make_unique<TintTo>(d, c);
}
ActionPtr delay(double s) {
    return std::make_unique<Delay>(s);
}
ActionPtr place(Vec2 at) {
    return std::make_unique<Place>(at);
}
ActionPtr show() {
    return std::make_unique<SetVisible>(true);
}
ActionPtr hide() {
    return std::make_unique<SetVisible>(false);
}
ActionPtr call(std::function<void()> fn) {
    return std::make_unique<Call>(std::move(fn));
}
ActionPtr removeSelf() {
    return std::make_unique<RemoveSelf>();
}
ActionPtr sequence(std::vector<ActionPtr> list) {
    return std::make_unique<Sequence>(std::move(list));
}
ActionPtr spawnAll(std::vector<ActionPtr> list) {
    return std::make_unique<Spawn>(std::move(list));
}
ActionPtr repeat(ActionPtr a, unsigned times) {
    return std::make_unique<Repeat>(std::move(a), long(times));
}
ActionPtr repeatForever(ActionPtr a) {
    // With no end to the passes, its duration is infinite, and a sequence does not get to anything
    // placed behind it.
    return std::make_unique<Repeat>(std::move(a), -1);
}
ActionPtr elasticOut(ActionPtr a, float period) {
    return std::make_unique<ElasticOut>(std::move(a), period);
}

} // namespace eng
