/*
 * Lays the inner container's children out as a row of pages and converts between page indexes and
 * scroll offsets. Page changes, releases and update() all call layoutPages() first; it compares
 * page count, margin and view size with the last layout and returns early if they match, so
 * running it each frame is cheap. current_ holds the page shown or being scrolled to. Offsets are
 * the inner container's x: 0 for the first page, falling by one stride per page.
 */
#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>

namespace eng {

PageView::PageView() : ScrollContainer(Axis::Horizontal) {}

size_t PageView::pageCount() const {
    return getInnerContainer()->childCount();
}

Node* PageView::page(size_t index) const {
    const auto& kids = getInnerContainer()->children();
    return index < kids.size() ? kids[index].get() : nullptr;
}

void PageView::setInnerContainerSize(Size) {
    // Forgetting the last layout makes layoutPages() place the pages again even if count, margin
    // and view size are unchanged.
    laidOut_ = {};
    layoutPages();
}

float PageView::pageOffset(int index) const {
    return -float(index) * (getContentSize().width + margin_);
}

float PageView::minOffset() const {
    return pageCount() ? pageOffset(int(pageCount()) - 1) : 0;
}

int PageView::clampPage(int index) const {
    return std::clamp(index, 0, std::max(0, int(pageCount()) - 1));
}

int PageView::nearestPage(float offset) const {
    float stride = getContentSize().width + margin_;
    if (stride <= 0) return 0;
    // With a stride of 320, an offset of -500 is 1.56 pages along and rounds to page 2.
    return clampPage(int(std::lround(-offset / stride)));
}

void PageView::layoutPages() {
    Layout now{pageCount(), margin_, getContentSize()};
    if (now == laidOut_) return;
    laidOut_ = now;
    Size view = now.view;
    size_t n = now.pages;
    float width = n ? n * view.width + (n - 1) * margin_ : view.width;
    ScrollContainer::setInnerContainerSize({std::max(width, view.width), view.height});
    for (size_t i = 0; i < n; ++i) {
        Node* p = page(i);
        // The page's box is centred on its place, whatever its anchor and scale.
        Size s = p->getContentSize();
        Vec2 a = p->getAnchorPoint();
        float cx = i * (view.width + margin_) + view.width / 2, cy = view.height / 2;
        p->setPosition(cx + (a.x - 0.5f) * s.width * p->getScaleX(),
                       cy + (a.y - 0.5f) * s.height * p->getScaleY());
    }
    current_ = clampPage(current_);
    // A resize keeps the same page in view, but a drag or timed scroll under way keeps control of
    // the offset.
    if (!isDragging() && !isAutoScrolling()) setOffset(pageOffset(current_));
}

int PageView::getCurrentPageIndex() const {
    return pageCount() ? clampPage(current_) : -1;
}

void PageView::setCurrentPageIndex(int index) {
    layoutPages();
    current_ = clampPage(index);
    stopAutoScroll();
    setOffset(pageOffset(current_));
}

void PageView::scrollToPage(int index, float seconds) {
    layoutPages();
    current_ = clampPage(index);
    scrollToOffset(pageOffset(current_), seconds, true);
}

void PageView::released(float velocity) {
    layoutPages();
    // Negative velocity means the contents move left, towards the next page; clampPage() holds a
    // flick at either end on the last page there.
    int target = nearestPage(offset());
    // A quick flick that has not yet carried the pages half-way still turns one page.
    if (target == current_ && std::fabs(velocity) >= kFlickSpeed)
        target = clampPage(current_ + (velocity < 0 ? 1 : -1));
    current_ = target;
    if (offset() != pageOffset(target)) scrollToOffset(pageOffset(target), kSnapSeconds, true);
}

void PageView::update(float dt) {
    layoutPages();
    ScrollContainer::update(dt);
}

} // namespace eng
