#pragma once
// The thin bar at the right edge of a vertical scroll view that shows which part of the contents is in
// view. It appears while the contents move and fades out a moment after they stop.
#include "engine/core/node.h"

namespace eng {

class ScrollBar : public Node {
public:
    ScrollBar();
    const char* typeName() const override { return "ScrollBar"; }

    // The view's size, the contents' height and how far the contents' top has moved up past the view's
    // top; moving says whether a finger or a timed scroll moves them this frame.
    void follow(Size view, float contentHeight, float scrolled, bool moving, float dt);

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

    static constexpr float kWidth = 6;
    static constexpr float kInset = 4;
    static constexpr float kMinLength = 20;
    static constexpr float kFadeSeconds = 0.4f;

private:
    float idle_ = kFadeSeconds; // seconds since the contents last moved
};

} // namespace eng
