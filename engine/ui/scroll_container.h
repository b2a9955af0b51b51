#pragma once
// What the page view and the scroll view share: a visible area (the node's content rectangle) over an
// inner container that follows a finger along one axis, with bounce at the ends and timed scrolls. A
// touch that begins on a button inside also passes through here; once it has moved far enough along the
// axis it becomes a drag of the area and the button's touch is cancelled.
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/ui/touch_event.h"

#include <functional>
#include <memory>

namespace eng {

class Button;

class ScrollContainer : public Node {
public:
    enum class Axis { Horizontal, Vertical };

    Node* getInnerContainer() const { return inner_; }
    virtual void setInnerContainerSize(Size s);
    Size getInnerContainerSize() const;
    // Moves the contents at once (any running scroll stops); the position is the inner container's in
    // this node's space.
    void setInnerContainerPosition(Vec2 p);
    Vec2 getInnerContainerPosition() const;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // With bounce the contents can be dragged past an end and spring back on release; without it they
    // stop at the ends.
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;

    // A timed scroll is running (a snap, a bounce back or one the game asked for).
    bool isAutoScrolling() const;
    // A finger is dragging the contents now.
    bool isDragging() const { return track_.active && track_.dragging; }

    // Children of a scroll area live in its inner container, as in any UI toolkit.
    template <class T> T* addChild(std::unique_ptr<T> child, int localZ, int tag) {
        return inner_->addChild(std::move(child), localZ, tag);
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int localZ) {
        return inner_->addChild(std::move(child), localZ);
    }
    template <class T> T* addChild(std::unique_ptr<T> child) { return inner_->addChild(std::move(child)); }

    // The visible area in design-screen coordinates holds the point.
    bool containsWorldPoint(Vec2 world) const;
    // A button inside passes its touch on: Began when the button claims it, then Moved, Ended or
    // Cancelled for as long as the finger stays down.
    void interceptTouch(TouchEventType phase, const Touch& touch, Button* sender);

    // Distance along the axis, in this node's units, that turns a press on a button into a drag.
    static constexpr float kDragThreshold = 8;

protected:
    explicit ScrollContainer(Axis axis);

    Axis axis() const { return axis_; }
    // The inner container's coordinate along the axis, and the range it rests in.
    float offset() const;
    void setOffset(float v);
    virtual float minOffset() const = 0;
    virtual float maxOffset() const = 0;
    float clampOffset(float v) const;
    // Runs a scroll of the inner container to the offset over the time (at once for 0 or less). An
    // attenuated scroll slows down towards its end; otherwise it runs at an even speed.
    void scrollToOffset(float target, float seconds, bool attenuated);
    void stopAutoScroll();
    // The finger left after a drag; velocity in units per second along the axis (0 for a slow release).
    virtual void released(float velocity);
    // Called when a drag begins.
    virtual void dragStarted() {}

private:
    struct Sample {
        double t;
        float v;
    };
    struct Track {
        bool active = false;
        bool dragging = false;
        int id = -1;
        Button* child = nullptr;
        float startAlong = 0; // finger position along the axis in this node's space, at the press
        float grabAlong = 0;  // ... where the drag took over
        float grabOffset = 0; // offset of the contents when the drag took over
        Sample samples[6] = {};
        int sampleCount = 0;
    };

    bool ownBegan(const Touch& t);
    bool beginTrack(const Touch& t, Button* child);
    void moveTrack(const Touch& t);
    void endTrack(bool cancelled);
    float along(Vec2 world) const;
    void startDrag(float at);
    void dragTo(float at);
    void addSample(float at);
    float releaseVelocity() const;
    float resisted(float raw) const;
    bool visibleInTree() const;

    Axis axis_;
    Node* inner_ = nullptr;
    TouchListener* listener_ = nullptr;
    Track track_;
    bool touchEnabled_ = true;
    bool bounce_ = false;
};

} // namespace eng
