// The horizontal page view: where its pages sit, where a drag leaves them (nearest page, a flick, the
// ends with and without bounce), timed page turns, and a drag that starts on a button inside.
#include "ui_stage.h"

#include "engine/ui/page_view.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;

// A full-screen page view with four 400 by 300 buttons as pages, tags 1 to 4, 150 apart: one page
// every 1174 units, each centred on the screen when it is the current one.
struct PageStage : Stage {
    static constexpr float kStride = 1024 + 150;
    PageView* pages = nullptr;
    std::vector<Button*> buttons;
    std::vector<std::string> journal;

    PageStage() {
        picture("p.png", 400, 300);
        auto pv = PageView::create();
        pv->setContentSize({1024, 768});
        pv->setItemsMargin(150);
        pv->setBounceEnabled(true);
        pages = scene->addChild(std::move(pv), 2);
        for (int i = 1; i <= 4; ++i) {
            auto b = Button::create("p.png");
            b->setTag(i);
            b->setZoomScale(0);
            journalOf(b.get(), journal, true);
            buttons.push_back(pages->addChild(std::move(b)));
        }
    }
    float innerX() const { return pages->getInnerContainerPosition().x; }
    // Where page i's button is on the screen now.
    float pageCentre(int i) const { return buttons[i]->convertToWorldSpace({200, 150}).x; }
};

TEST(PageView, LaysPagesOutOneViewWidthAndAMarginApart) {
    PageStage s;
    EXPECT_EQ(s.pages->typeName(), std::string("PageView"));
    ASSERT_EQ(s.pages->pageCount(), 4u);
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s.pageCentre(i), 512 + i * PageStage::kStride) << i;
        EXPECT_FLOAT_EQ(s.buttons[i]->convertToWorldSpace({200, 150}).y, 384) << i;
    }
    // The pages decide the inner container's size, whatever the game asks for.
    s.pages->setInnerContainerSize({4096, 768});
    EXPECT_EQ(s.pages->getInnerContainerSize(), Size(4 * 1024 + 3 * 150, 768));
    s.pages->setCurrentPageIndex(3);
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 3);
    EXPECT_FLOAT_EQ(s.pageCentre(3), 512);
    s.pages->setCurrentPageIndex(9);
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 3);
    // A later change of the margin or the view's size lays the pages out again.
    s.pages->setItemsMargin(0);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.pageCentre(3), 512);
    EXPECT_FLOAT_EQ(s.pageCentre(2), 512 - 1024);
}

TEST(PageView, ReleaseSnapsToTheNearestPageAndReportsIt) {
    struct Case {
        const char* name;
        int startPage;
        float dragBy; // finger movement along x, on empty space between the pages' buttons
        bool paced;   // a frame between moves, so the release speed counts
        bool bounce;
        int expectPage;
    };
    const Case cases[] = {
        {"short drag stays", 0, -500, false, true, 0},
        {"past half turns", 0, -600, false, true, 1},
        {"two pages", 0, -1900, false, true, 2},
        {"back by one", 2, 700, false, true, 1},
        {"past the last page", 3, -900, false, true, 3},
        {"past the last page without bounce", 3, -900, false, false, 3},
        {"past the first page", 0, 700, false, true, 0},
        {"past the first page without bounce", 0, 700, false, false, 0},
        {"slow short drag stays", 1, -300, true, true, 1},
        {"quick flick turns one", 1, -200, true, true, 2},
        {"quick flick back", 1, 200, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageStage s;
        s.pages->setBounceEnabled(c.bounce);
        s.pages->setCurrentPageIndex(c.startPage);
        float start = s.innerX();
        // The slow drag takes 60 frames; the flick 2.
        int steps = c.paced ? (std::fabs(c.dragBy) > 250 ? 60 : 2) : 4;
        Vec2 from{c.dragBy < 0 ? 1000.0f : 24.0f, 700};
        s.down(from);
        for (int i = 1; i <= steps; ++i) {
            if (c.paced) s.frames(1);
            s.move(from + Vec2{c.dragBy * i / steps, 0});
        }
        float held = s.innerX();
        if (c.paced) s.frames(1);
        s.up(from + Vec2{c.dragBy, 0});
        if (!c.paced) {
            // The pages follow the finger; past an end at half its speed with bounce, not at all without.
            float raw = start + c.dragBy, last = -3 * PageStage::kStride;
            float expect = raw;
            if (raw > 0) expect = c.bounce ? raw / 2 : 0;
            if (raw < last) expect = c.bounce ? last + (raw - last) / 2 : last;
            EXPECT_FLOAT_EQ(held, expect);
        }
        EXPECT_EQ(s.pages->getCurrentPageIndex(), c.expectPage);
        s.frames(30);
        EXPECT_FALSE(s.pages->isAutoScrolling());
        EXPECT_FLOAT_EQ(s.innerX(), -c.expectPage * PageStage::kStride);
        EXPECT_TRUE(s.journal.empty()) << "no button was touched";
    }
}

TEST(PageView, ScrollToPageOverATimeEndsOnThatPage) {
    PageStage s;
    s.pages->scrollToPage(2, 0.35f);
    // The current page is the one being scrolled to, at once, as the arrows of a sub-map expect.
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 2);
    s.frames(11);
    EXPECT_TRUE(s.pages->isAutoScrolling());
    EXPECT_LT(s.innerX(), -PageStage::kStride); // past half-way: it slows down towards its end
    EXPECT_GT(s.innerX(), -2 * PageStage::kStride);
    s.frames(10); // 0.35 s of frames in all
    EXPECT_FALSE(s.pages->isAutoScrolling());
    EXPECT_FLOAT_EQ(s.innerX(), -2 * PageStage::kStride);
    EXPECT_FLOAT_EQ(s.pageCentre(2), 512);

    s.pages->scrollToPage(0, 0);
    EXPECT_FLOAT_EQ(s.innerX(), 0);
    // A press stops a running scroll; the release puts the pages on the nearest page.
    s.pages->scrollToPage(1, 0.35f);
    s.frames(4);
    s.down({1000, 700});
    s.frames(10);
    EXPECT_FALSE(s.pages->isAutoScrolling());
    float held = s.innerX();
    EXPECT_LT(held, 0);
    EXPECT_GT(held, -PageStage::kStride / 2);
    s.up({1000, 700});
    s.frames(30);
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(s.innerX(), 0);
}

TEST(PageView, ADragThatStartsOnAButtonScrollsThePagesAndCancelsTheButton) {
    PageStage s;
    s.pages->setCurrentPageIndex(1);
    // A press that moves less than the threshold is still the button's.
    s.down({512, 384});
    s.move({508, 384});
    EXPECT_TRUE(s.buttons[1]->isHighlighted());
    s.move({412, 384});
    EXPECT_FALSE(s.buttons[1]->isHighlighted());
    EXPECT_FLOAT_EQ(s.innerX(), -PageStage::kStride + (412 - 508)) << "the move that starts the drag counts";
    s.move({-100, 384});
    s.up({-100, 384});
    EXPECT_EQ(s.journal, (std::vector<std::string>{"began 2", "moved 2", "cancelled 2"}));
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 2);
    s.frames(30);
    EXPECT_FLOAT_EQ(s.pageCentre(2), 512);

    // A tap on the button shown is the button's alone.
    s.journal.clear();
    s.down({512, 384});
    s.up({512, 384});
    EXPECT_EQ(s.journal, (std::vector<std::string>{"began 3", "ended 3"}));
    EXPECT_FLOAT_EQ(s.pageCentre(2), 512);

    // With the page view's touch off the button keeps the touch and the pages stay.
    s.journal.clear();
    s.pages->setTouchEnabled(false);
    s.drag({512, 384}, {300, 384}, 3, false);
    EXPECT_EQ(s.journal,
              (std::vector<std::string>{"began 3", "moved 3", "moved 3", "moved 3", "cancelled 3"}));
    EXPECT_FLOAT_EQ(s.pageCentre(2), 512);
    s.down({1000, 700});
    EXPECT_FALSE(s.input().touchActive(1) && s.pages->isDragging());
    s.up({1000, 700});
}

TEST(PageView, SwallowsTouchesUnlessTold) {
    PageStage s;
    int below = 0;
    TouchListener* l = s.input().addTouchListener(s.scene);
    l->onTouchBegan = [&](Touch*) { return ++below, true; };
    s.down({1000, 700});
    s.up({1000, 700});
    EXPECT_EQ(below, 0);
    s.pages->setSwallowTouches(false);
    s.drag({1000, 700}, {100, 700}, 3, false);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 1) << "the page view still gets the touch";
}

TEST(PageView, APageRemovedOrAButtonGoneMidDragLeavesItWhole) {
    PageStage s;
    s.down({512, 384});
    s.move({400, 384});
    // The game removes the dragged page's button while the finger is down.
    s.buttons[0]->removeFromParent();
    s.frames(1);
    s.move({100, 384});
    s.up({100, 384});
    s.frames(30);
    EXPECT_EQ(s.pages->pageCount(), 3u);
    EXPECT_FALSE(s.pages->isDragging());
    EXPECT_GE(s.pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(s.innerX(), -s.pages->getCurrentPageIndex() * PageStage::kStride);
    // The next touch drags normally.
    s.drag({1000, 700}, {300, 700}, 3, false);
    s.frames(30);
    EXPECT_EQ(s.pages->getCurrentPageIndex(), 1);
}

} // namespace
