/*
 * Scrolls contents vertically, with offsets measured as the inner container's y: 0 shows the
 * bottom and minOffset() shows the top. Each update first corrects the offset for a changed view
 * height, then lets the base advance any scroll, and last passes the result to the bar, so the bar
 * matches the frame's final position.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/scroll_bar.h"

#include <algorithm>

namespace eng {

namespace {
// Above the contents of the view, whatever z the game gives them.
constexpr int kBarZ = 1 << 30;
} // namespace

ScrollView::ScrollView() : ScrollContainer(Axis::Vertical) {
    setScrollBarEnabled(true);
}

float ScrollView::minOffset() const {
    // A view of 300 over contents of 800 gives -500; contents that fit give 0, leaving no range to
    // scroll.
    return std::min(0.0f, getContentSize().height - getInnerContainerSize().height);
}

void ScrollView::setInnerContainerSize(Size s) {
    Size view = getContentSize();
    ScrollContainer::setInnerContainerSize({std::max(s.width, view.width), std::max(s.height, view.height)});
    // Recording the height here keeps update() from shifting the contents again for the same
    // resize.
    height_ = view.height;
    jumpToTop();
}

void ScrollView::setScrollBarEnabled(bool on) {
    if (on == isScrollBarEnabled()) return;
    if (on) {
        // The bar is added to this node, not to the inner container, so it stays put while the
        // contents move.
        bar_ = Node::addChild(std::make_unique<ScrollBar>(), kBarZ);
    } else {
        bar_->removeFromParent();
        bar_ = nullptr;
    }
}

void ScrollView::jumpToTop() {
    scrollToOffset(minOffset(), 0, false);
}
void ScrollView::jumpToBottom() {
    scrollToOffset(maxOffset(), 0, false);
}
void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToOffset(minOffset(), seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToOffset(maxOffset(), seconds, attenuated);
}

void ScrollView::update(float dt) {
    // When the view grows or shrinks the contents keep their top where it was.
    float h = getContentSize().height;
    if (h != height_) {
        // Growing from 300 to 360 moves an offset of -500 to -440, which keeps the top edge
        // aligned.
        if (!isDragging() && !isAutoScrolling()) setOffset(clampOffset(offset() + (h - height_)));
        height_ = h;
    }
    ScrollContainer::update(dt);
    if (bar_) {
        float scrolled = offset() - minOffset();
        bar_->follow(getContentSize(), getInnerContainerSize().height, scrolled,
                     isDragging() || isAutoScrolling(), dt);
    }
}

} // namespace eng
