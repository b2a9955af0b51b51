/*
 * Sizes and places the bar from the scroll state handed to follow() each frame, then draws it as
 * one untextured quad. Opacity comes from the time since the last movement, and contents that fit
 * the view hide the bar altogether.
 */
#include "engine/ui/scroll_bar.h"

#include "engine/core/renderer.h"

#include <algorithm>

namespace eng {

namespace {
constexpr uint8_t kShownOpacity = 150;
constexpr Color3B kBarColour{40, 40, 40};
} // namespace

ScrollBar::ScrollBar() {
    setColor(kBarColour);
    // Hidden from the start: idle_ also begins at the full fade time, so the bar waits for the
    // first movement.
    setOpacity(0);
}

void ScrollBar::follow(Size view, float contentHeight, float scrolled, bool moving, float dt) {
    float viewHeight = view.height;
    idle_ = moving ? 0 : idle_ + dt;
    float fade = std::clamp(1 - idle_ / kFadeSeconds, 0.0f, 1.0f);
    bool fits = contentHeight <= viewHeight || viewHeight <= 0;
    setOpacity(fits ? 0 : uint8_t(kShownOpacity * fade));
    if (fits) return;
    float span = viewHeight - 2 * kInset;
    // A view of 200 over contents of 800 gives a span of 192 and a bar of 48. The inner min keeps
    // the lower bound from passing the upper one in a very short view.
    float length = std::clamp(span * viewHeight / contentHeight, std::min(kMinLength, span), span);
    // scrolled runs from 0 (top in view) to contentHeight - viewHeight (bottom in view); past the ends
    // the bar stays at the edge.
    float t = std::clamp(scrolled / (contentHeight - viewHeight), 0.0f, 1.0f);
    setContentSize({kWidth, length});
    // In that example y runs from 148 at the top down to 4, the inset, at the bottom.
    setPosition(view.width - kInset - kWidth, viewHeight - kInset - length - t * (span - length));
}

void ScrollBar::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (opacity == 0) return;
    Size s = getContentSize();
    Color4B c{color.r, color.g, color.b, opacity};
    Vertex v[4] = {{world.apply({0, 0}), c, {0, 1}},
                   {world.apply({s.width, 0}), c, {1, 1}},
                   {world.apply({s.width, s.height}), c, {1, 0}},
                   {world.apply({0, s.height}), c, {0, 0}}};
    r.drawQuad(nullptr, v, BlendFunc::normal());
}

} // namespace eng
