#pragma once
// Horizontal pages, one view-width each with a margin between them: each child added becomes the next
// page, centred in its place. A drag moves the pages; on release they snap to the nearest page, or to
// the next one in the direction of a quick flick.
#include "engine/ui/scroll_container.h"

#include <memory>

namespace eng {

class PageView : public ScrollContainer {
public:
    PageView();
    static std::unique_ptr<PageView> create() { return std::make_unique<PageView>(); }
    const char* typeName() const override { return "PageView"; }

    // Every child becomes a page, in the order it was added.
    template <class T> T* addChild(std::unique_ptr<T> child, int localZ, int tag) {
        return relaidOut(ScrollContainer::addChild(std::move(child), localZ, tag));
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int localZ) {
        return relaidOut(ScrollContainer::addChild(std::move(child), localZ));
    }
    template <class T> T* addChild(std::unique_ptr<T> child) {
        return relaidOut(ScrollContainer::addChild(std::move(child)));
    }
    template <class T> T* addPage(std::unique_ptr<T> page) { return addChild(std::move(page)); }
    size_t pageCount() const;
    Node* page(size_t index) const;

    // Space between one page's place and the next, in this node's units.
    void setItemsMargin(float margin) { margin_ = margin; }
    float getItemsMargin() const { return margin_; }

    // The pages decide the inner container's size (all of them side by side, as tall as the view), so
    // the size asked for here is not used.
    void setInnerContainerSize(Size s) override;

    // The page the view rests on or is scrolling to; -1 without pages. A drag changes it on release.
    int getCurrentPageIndex() const;
    // Shows the page at once.
    void setCurrentPageIndex(int index);
    // Scrolls to the page over the time, slowing towards its end.
    void scrollToPage(int index, float seconds);
    void scrollToPage(int index) { scrollToPage(index, kSnapSeconds); }

    void update(float dt) override;

    static constexpr float kSnapSeconds = 0.3f;
    // A release at least this fast (units per second) turns one page even when the drag was short.
    static constexpr float kFlickSpeed = 600;

protected:
    float minOffset() const override;
    float maxOffset() const override { return 0; }
    void released(float velocity) override;

private:
    template <class T> T* relaidOut(T* page) {
        layoutPages();
        return page;
    }
    // Puts every page in its place when the pages, the margin or the view's size changed.
    void layoutPages();
    float pageOffset(int index) const;
    int nearestPage(float offset) const;
    int clampPage(int index) const;

    float margin_ = 0;
    int current_ = 0;
    struct Layout {
        size_t pages = 0;
        float margin = 0;
        Size view;
        bool operator==(const Layout&) const = default;
    } laidOut_;
};

} // namespace eng
