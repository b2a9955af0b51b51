#pragma once
// What the page view and the scroll view share: a visible area (the node's content rectangle) over an
// inner container that follows a finger along one axis, with bounce at the ends and timed scrolls. A
// touch that begins on a button inside also passes through here; once it has moved far enough along the
// axis it becomes a drag of the area and the button's touch is cancelled.
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/ui/touch_event.h"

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

    // With the touch off the area neither starts nor continues a drag.
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // With bounce the contents can be dragged past an end and spring back on release; without it they
    // stop at the ends.
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    // Scroll areas keep their touches from the listeners below them unless told otherwise.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;

    // A timed scroll is running (a snap, a bounce back, a glide or one the game asked for).
    bool isAutoScrolling() const { return auto_.running; }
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
    // The visible area as a box in the space that `view` maps design-screen coordinates to.
    Rect visibleRectIn(const Affine& view) const;
    // A button inside passes its touch on: Began when the button claims it, then Moved, Ended or
    // Cancelled for as long as the finger stays down.
    void interceptTouch(TouchEventType phase, const Touch& touch, Button* sender);

    void update(float dt) override;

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
    void stopAutoScroll() { auto_.running = false; }
    // The finger left (after a drag or a press); velocity in units per second along the axis, 0 for a
    // slow release. The base glides on and springs back into range.
    virtual void released(float velocity);
    // The visible area's length along the axis.
    float viewLength() const;

private:
    struct Sample {
        double t;
        float at;
    };
    struct Track {
        bool active = false;
        bool dragging = false;
        int id = -1;
        Button* child = nullptr; // the button the touch began on, if any
        float startAlong = 0;    // finger position along the axis in this node's space, at the press
        float grabAlong = 0;     // ... just before the drag took over
        float grabOffset = 0;    // offset of the contents when the drag took over
        static constexpr int kSamples = 6;
        Sample samples[kSamples] = {};
        int sampleCount = 0;
    };
    struct AutoScroll {
        bool running = false;
        bool attenuated = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        uint64_t startFrame = 0;
    };

    bool ownBegan(const Touch& t);
    void beginTrack(const Touch& t, Button* child);
    void moveTrack(const Touch& t);
    void endTrack(const Touch* t, bool cancelled);
    float along(Vec2 world) const;
    void startDrag(float from);
    void addSample(float at);
    float releaseVelocity() const;
    float resisted(float raw) const;
    bool visibleInTree() const;
    void stepAutoScroll(float dt);

    Axis axis_;
    Node* inner_ = nullptr;
    TouchListener* listener_ = nullptr;
    Track track_;
    AutoScroll auto_;
    bool touchEnabled_ = true;
    bool bounce_ = false;
};

} // namespace eng
