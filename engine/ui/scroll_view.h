#pragma once
// A vertical scroll area: the inner container, taller than the view, slides up and down under a finger.
// It starts with the top of its contents in view.
#include "engine/ui/scroll_container.h"

#include <memory>

namespace eng {

class ScrollBar;

class ScrollView : public ScrollContainer {
public:
    ScrollView();
    static std::unique_ptr<ScrollView> create() { return std::make_unique<ScrollView>(); }
    const char* typeName() const override { return "ScrollView"; }

    // Shows the top of the contents; the inner container is never smaller than the view.
    void setInnerContainerSize(Size s) override;

    void setScrollBarEnabled(bool on);
    bool isScrollBarEnabled() const { return bar_ != nullptr; }

    void jumpToTop();
    void jumpToBottom();
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);

    void update(float dt) override;

protected:
    // The inner container's y: the top of the contents shows at the lowest, the bottom at 0.
    float minOffset() const override;
    float maxOffset() const override { return 0; }

private:
    ScrollBar* bar_ = nullptr;
    float height_ = 0; // the view's height the position was last set for
};

} // namespace eng
