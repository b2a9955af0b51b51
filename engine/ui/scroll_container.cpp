/*
 * Turns touches into movement of an inner container along one axis. Touches arrive either from the
 * area's own listener or from a button through interceptTouch(), and both routes feed the same
 * track_: beginTrack(), then moveTrack(), then endTrack(), which hands the release speed to the
 * virtual released(). That may start a timed scroll in auto_, which update() advances frame by
 * frame. A new touch stops any timed scroll, so finger and timer do not compete for the offset.
 * Subclasses supply the range through minOffset() and maxOffset().
 */
#include "engine/ui/scroll_container.h"

#include "engine/core/director.h"
#include "engine/ui/button.h"

#include <cmath>

namespace eng {

namespace {
// How the contents come to rest: back into range after a bounce, and gliding on after a quick release
// (an ease-out glide starts at three times its mean speed, so it covers v × time / 3).
constexpr float kBounceBackSeconds = 0.3f;
constexpr float kGlideSeconds = 0.8f;
constexpr float kMinGlideSpeed = 100;
// Past an end the contents follow the finger at half its speed.
constexpr float kResistance = 0.5f;
// The release speed is measured over the last moments of the drag.
constexpr double kVelocityWindow = 0.1;
} // namespace

ScrollContainer::ScrollContainer(Axis axis) : axis_(axis) {
    // The call is qualified because this class's own addChild() forwards to inner_, which is still
    // null here.
    inner_ = Node::addChild(Node::create());
    Director* d = Director::active();
    if (d) listener_ = d->input().addTouchListener(this);
    if (listener_) {
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](Touch* t) { return ownBegan(*t); };
        // A track with a child is fed by that button through interceptTouch(), so the listener's
        // handlers skip it; otherwise one move could be handled twice.
        listener_->onTouchMoved = [this](Touch* t) {
            if (track_.active && track_.id == t->id && !track_.child) moveTrack(*t);
        };
        listener_->onTouchEnded = [this](Touch* t) {
            if (track_.active && track_.id == t->id && !track_.child) endTrack(t, false);
        };
        listener_->onTouchCancelled = [this](Touch* t) {
            if (track_.active && track_.id == t->id && !track_.child) endTrack(t, true);
        };
    }
    scheduleUpdate();
}

void ScrollContainer::setInnerContainerSize(Size s) {
    inner_->setContentSize(s);
}
Size ScrollContainer::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollContainer::setInnerContainerPosition(Vec2 p) {
    // A scroll left running would overwrite the new position at its next step.
    stopAutoScroll();
    inner_->setPosition(p);
}

Vec2 ScrollContainer::getInnerContainerPosition() const {
    return inner_->getPosition();
}

void ScrollContainer::setSwallowTouches(bool on) {
    if (listener_) listener_->setSwallowTouches(on);
}

bool ScrollContainer::isSwallowTouches() const {
    return listener_ && listener_->isSwallowTouches();
}

float ScrollContainer::offset() const {
    return axis_ == Axis::Horizontal ? inner_->getPositionX() : inner_->getPositionY();
}

void ScrollContainer::setOffset(float v) {
    if (axis_ == Axis::Horizontal)
        inner_->setPositionX(v);
    else
        inner_->setPositionY(v);
}

float ScrollContainer::clampOffset(float v) const {
    // std::clamp needs ordered bounds, so overrides must keep minOffset() no greater than
    // maxOffset().
    return std::clamp(v, minOffset(), maxOffset());
}

float ScrollContainer::viewLength() const {
    Size s = getContentSize();
    return axis_ == Axis::Horizontal ? s.width : s.height;
}

bool ScrollContainer::containsWorldPoint(Vec2 world) const {
    return visibleRectIn(Affine::identity()).containsPoint(world);
}

Rect ScrollContainer::visibleRectIn(const Affine& view) const {
    Size s = getContentSize();
    return (view * nodeToWorldTransform()).applyToRect({0, 0, s.width, s.height});
}

float ScrollContainer::along(Vec2 world) const {
    // Working in node space makes the drag distance and speed come out in this node's units even
    // when the area is scaled or turned.
    Vec2 local = convertToNodeSpace(world);
    return axis_ == Axis::Horizontal ? local.x : local.y;
}

bool ScrollContainer::visibleInTree() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

bool ScrollContainer::ownBegan(const Touch& t) {
    if (!alive() || !touchEnabled_ || !visibleInTree() || !containsWorldPoint(t.location)) return false;
    Director* d = Director::active();
    // A leftover track whose finger is no longer down does not block a new touch; beginTrack()
    // simply replaces it.
    if (track_.active) {
        // A button inside has passed this touch on already.
        if (track_.id == t.id && track_.child && track_.child->alive()) return false;
        // Another finger is dragging.
        if (track_.id != t.id && d && d->input().touchActive(track_.id)) return false;
    }
    beginTrack(t, nullptr);
    return true;
}

void ScrollContainer::interceptTouch(TouchEventType phase, const Touch& touch, Button* sender) {
    if (!alive()) return;
    // Later phases count only from the button that began this track, so events for a track already
    // ended or replaced are dropped.
    bool ours = track_.active && track_.id == touch.id && track_.child == sender;
    switch (phase) {
    case TouchEventType::Began: {
        if (!touchEnabled_ || !visibleInTree()) return;
        Director* d = Director::active();
        if (track_.active && track_.id != touch.id && d && d->input().touchActive(track_.id)) return;
        beginTrack(touch, sender);
        break;
    }
    case TouchEventType::Moved:
        if (ours) moveTrack(touch);
        break;
    case TouchEventType::Ended:
    case TouchEventType::Cancelled:
        if (ours) endTrack(&touch, phase == TouchEventType::Cancelled);
        break;
    }
}

void ScrollContainer::beginTrack(const Touch& t, Button* child) {
    // Pressing on moving contents stops them. Even without a drag, the release reaches released()
    // with speed 0, which brings contents stopped past an end back into range.
    stopAutoScroll();
    track_ = Track{};
    track_.active = true;
    track_.id = t.id;
    track_.child = child;
    track_.startAlong = along(t.location);
    addSample(track_.startAlong);
}

void ScrollContainer::moveTrack(const Touch& t) {
    if (!touchEnabled_) return;
    float at = along(t.location);
    // Samples are taken before the drag starts too, so a short, quick drag still has enough
    // history for a release speed.
    addSample(at);
    if (!track_.dragging) {
        float moved = std::fabs(at - track_.startAlong);
        // On a button the finger must travel more than 8 units; on bare contents the first
        // movement is enough.
        if (track_.child ? moved <= kDragThreshold : moved == 0) return;
        // Pressed at 100, previously at 106 and now at 110, the finger has moved 10, yet the
        // contents shift by 4 rather than jump the whole distance.
        startDrag(along(t.previous));
        if (!alive() || !track_.active) return; // the button's call-back may have changed everything
    }
    float raw = track_.grabOffset + (at - track_.grabAlong);
    setOffset(bounce_ ? resisted(raw) : clampOffset(raw));
}

void ScrollContainer::startDrag(float from) {
    track_.dragging = true;
    // The move that starts the drag already carries the contents with it.
    track_.grabAlong = from;
    // Contents held past an end are taken at the finger position that would have put them there.
    float cur = offset(), lo = minOffset(), hi = maxOffset();
    if (cur > hi)
        cur = hi + (cur - hi) / kResistance;
    else if (cur < lo)
        cur = lo + (cur - lo) / kResistance;
    track_.grabOffset = cur;
    Button* child = track_.child;
    // This comes last, after the drag state is complete, because the button's call-back can end
    // the track; moveTrack() checks for that on return.
    if (child && child->alive()) child->cancelTouch();
}

// With an upper end of 0, a raw offset of 40 shows as 20. startDrag() applies the inverse, turning
// 20 back into 40, so contents grabbed past an end do not jump; the two must change together.
float ScrollContainer::resisted(float raw) const {
    float lo = minOffset(), hi = maxOffset();
    if (raw > hi) return hi + (raw - hi) * kResistance;
    if (raw < lo) return lo + (raw - lo) * kResistance;
    return raw;
}

void ScrollContainer::endTrack(const Touch* t, bool cancelled) {
    if (!track_.active) return;
    if (t && track_.dragging) addSample(along(t->location));
    float velocity = track_.dragging && !cancelled ? releaseVelocity() : 0;
    // The speed is computed before this reset discards the samples, and the reset precedes
    // released() so that isDragging() is already false there.
    track_ = Track{};
    released(velocity);
}

void ScrollContainer::addSample(float at) {
    Director* d = Director::active();
    double now = d ? d->time() : 0;
    if (track_.sampleCount == Track::kSamples) {
        // When the buffer is full the oldest sample drops out, which keeps the array in time order
        // for releaseVelocity().
        for (int i = 1; i < Track::kSamples; ++i) track_.samples[i - 1] = track_.samples[i];
        --track_.sampleCount;
    }
    track_.samples[track_.sampleCount++] = {now, at};
}

float ScrollContainer::releaseVelocity() const {
    if (track_.sampleCount < 2) return 0;
    const Sample& last = track_.samples[track_.sampleCount - 1];
    // Walks back to the oldest sample within 0.1 s of the last. Positions 0, 30 and 70 at 1.00,
    // 1.06 and 1.14 s use the latter two: 40 / 0.08 = 500. A finger held still longer than that
    // before lifting leaves one sample, hence speed 0.
    int first = track_.sampleCount - 1;
    while (first > 0 && track_.samples[first - 1].t >= last.t - kVelocityWindow) --first;
    double span = last.t - track_.samples[first].t;
    if (span < 1e-4) return 0;
    return float((last.at - track_.samples[first].at) / span);
}

void ScrollContainer::released(float velocity) {
    float cur = offset();
    if (cur > maxOffset() || cur < minOffset()) {
        // Past an end the release speed is ignored and the contents just return to the nearer end.
        scrollToOffset(clampOffset(cur), kBounceBackSeconds, true);
        return;
    }
    if (std::fabs(velocity) < kMinGlideSpeed) return;
    // A speed of 600 glides 600 × 0.8 / 3 = 160 units, or less if an end comes first.
    float target = clampOffset(cur + velocity * kGlideSeconds / 3);
    if (target != cur) scrollToOffset(target, kGlideSeconds, true);
}

void ScrollContainer::scrollToOffset(float target, float seconds, bool attenuated) {
    if (seconds <= 0) {
        stopAutoScroll();
        setOffset(target);
        return;
    }
    Director* d = Director::active();
    // Starting from the current offset lets a new scroll take over from a running one without a
    // jump.
    auto_ = AutoScroll{.running = true,
                       .attenuated = attenuated,
                       .from = offset(),
                       .to = target,
                       .duration = seconds,
                       .elapsed = 0,
                       .startFrame = d ? d->currentFrame() : 0};
}

void ScrollContainer::stepAutoScroll(float dt) {
    if (!auto_.running) return;
    // Like an action, a scroll started in a frame takes its first step in the next one.
    Director* d = Director::active();
    if (d && d->currentFrame() <= auto_.startFrame) return;
    auto_.elapsed += dt;
    // The small allowance absorbs rounding in the summed frame times; the last step then sets the
    // exact target.
    bool done = auto_.elapsed + 1e-6f >= auto_.duration;
    float p = done ? 1 : auto_.elapsed / auto_.duration;
    // Attenuated, half the time covers 1 - 0.125 = 0.875 of the way.
    float eased = auto_.attenuated ? 1 - (1 - p) * (1 - p) * (1 - p) : p;
    setOffset(done ? auto_.to : auto_.from + (auto_.to - auto_.from) * eased);
    if (done) auto_.running = false;
}

void ScrollContainer::update(float dt) {
    // The button that held the touch went away mid-touch: once the finger is up the drag ends too.
    Director* d = Director::active();
    if (track_.active && d && !d->input().touchActive(track_.id)) endTrack(nullptr, true);
    // If endTrack() has just started a scroll, its start frame holds it back until the next
    // update.
    stepAutoScroll(dt);
}

} // namespace eng
