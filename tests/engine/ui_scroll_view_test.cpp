// The vertical scroll view: where the contents start, dragging with and without bounce, timed scrolls to
// the top and the bottom, the scroll bar, and buttons inside that only count over the visible area.
#include "ui_stage.h"

#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;

// A 200 by 400 view at (100, 100) over contents 1175 tall, with ten 150 by 100 buttons 120 apart from
// the contents' bottom (y 50, 170, ... 1130); the contents' y runs from -775 (top in view) to 0.
struct ScrollStage : Stage {
    ScrollView* view = nullptr;
    std::vector<Button*> buttons;
    std::vector<std::string> journal;

    ScrollStage() {
        picture("item.png", 150, 100);
        auto sv = ScrollView::create();
        sv->setPosition(100, 100);
        sv->setContentSize({200, 400});
        sv->setInnerContainerSize({200, 1175});
        view = scene->addChild(std::move(sv));
        for (int i = 1; i <= 10; ++i) {
            auto b = Button::create("item.png");
            b->setTag(i);
            b->setZoomScale(0);
            b->setPosition(100, (i - 1) * 120 + 50);
            journalOf(b.get(), journal, true);
            buttons.push_back(view->addChild(std::move(b)));
        }
    }
    float innerY() const { return view->getInnerContainerPosition().y; }
};

TEST(ScrollView, StartsAtTheTopAndFollowsADrag) {
    struct Case {
        const char* name;
        bool bounce;
        float dragBy; // finger movement along y
        float held;   // the contents' y while the finger is still down
        float rest;   // ... once they have come to rest
    };
    const Case cases[] = {
        {"up into the middle", true, 300, -475, -475},
        {"down past the top with bounce", true, -200, -875, -775},
        {"down past the top without bounce", false, -200, -775, -775},
        {"up past the bottom with bounce", true, 1000, 112.5f, 0},
        {"up past the bottom without bounce", false, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollStage s;
        s.view->setBounceEnabled(c.bounce);
        EXPECT_FLOAT_EQ(s.innerY(), -775);
        // Between the buttons' boxes: y 120 in the view is 895 in the contents, a gap between two of them.
        Vec2 from{310 - 10, 100 + 120};
        s.down(from);
        for (int i = 1; i <= 4; ++i) s.move(from + Vec2{0, c.dragBy * i / 4});
        EXPECT_FLOAT_EQ(s.innerY(), c.held);
        s.up(from + Vec2{0, c.dragBy});
        s.frames(60);
        EXPECT_FLOAT_EQ(s.innerY(), c.rest);
        EXPECT_FALSE(s.view->isAutoScrolling());
    }
}

TEST(ScrollView, AQuickReleaseGlidesOnAndStopsAtTheEnd) {
    ScrollStage s;
    // Beside the buttons, so that the first move already drags.
    s.drag({290, 200}, {290, 300}, 2, true); // 100 units in 2 frames: 3000 units a second
    s.frames(1);
    EXPECT_TRUE(s.view->isAutoScrolling());
    s.frames(60);
    EXPECT_FALSE(s.view->isAutoScrolling());
    EXPECT_FLOAT_EQ(s.innerY(), 0) << "a glide stops at the bottom";
    s.view->jumpToTop();
    s.drag({290, 200}, {290, 210}, 10, true); // slow: no glide
    s.frames(60);
    EXPECT_FLOAT_EQ(s.innerY(), -765);
}

TEST(ScrollView, ScrollsToTheTopOrTheBottomOverATime) {
    ScrollStage s;
    s.view->scrollToBottom(1, false);
    s.frames(30); // half of the time
    EXPECT_NEAR(s.innerY(), -775.0f / 2, 0.01);
    s.frames(30);
    EXPECT_FLOAT_EQ(s.innerY(), 0);
    EXPECT_FALSE(s.view->isAutoScrolling());
    s.view->scrollToTop(0.001f, true);
    s.frames(2);
    EXPECT_FLOAT_EQ(s.innerY(), -775);
    // An attenuated scroll is further than half-way at half its time.
    s.view->scrollToBottom(1, true);
    s.frames(30);
    EXPECT_GT(s.innerY(), -775.0f / 2);
    s.view->jumpToTop();
    EXPECT_FALSE(s.view->isAutoScrolling());
    EXPECT_FLOAT_EQ(s.innerY(), -775);
}

TEST(ScrollView, ButtonsCountOnlyOverTheVisibleArea) {
    ScrollStage s;
    // At the top: contents y 775..1175 show, so buttons 8 (y 890) to 10 (y 1130) are in view. Button 7
    // at y 770 reaches 820 in the contents, 45 into the view: only that part can be touched.
    s.down({250, 100 + 1130 - 775}), s.up({250, 100 + 1130 - 775});
    s.down({250, 100 + 800 - 775}), s.up({250, 100 + 800 - 775});
    s.down({250, 100 - 10}), s.up({250, 100 - 10}); // button 7's lower part, below the view
    EXPECT_EQ(s.journal, (std::vector<std::string>{"began 10", "ended 10", "began 7", "ended 7"}));

    // A drag from a button scrolls the contents and cancels the button.
    s.journal.clear();
    s.drag({250, 100 + 1130 - 775}, {250, 100 + 1130 - 775 + 200}, 4, false);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"began 10", "cancelled 10"}));
    EXPECT_FLOAT_EQ(s.innerY(), -575);

    // Drawing shows only the parts over the view: button 7 is cut at the view's bottom edge.
    s.view->jumpToTop();
    s.view->setScrollBarEnabled(false);
    QuadRecorder r = drawn(s.scene);
    ASSERT_EQ(r.quads.size(), 4u); // buttons 7 to 10
    Rect cut = r.quads[0].box();
    EXPECT_FLOAT_EQ(cut.minY(), 100);
    EXPECT_FLOAT_EQ(cut.maxY(), 100 + 820 - 775);
    EXPECT_FLOAT_EQ(cut.size.width, 150);
    // The picture is cut with it: its top 45 of 100 rows show.
    EXPECT_NEAR(r.quads[0].v[0].uv.y, 0.45f, 1e-5);
    EXPECT_NEAR(r.quads[0].v[3].uv.y, 0, 1e-5);
}

TEST(ScrollView, ScrollBarShowsWhileMovingAndCanBeTurnedOff) {
    ScrollStage s;
    EXPECT_EQ(s.view->typeName(), std::string("ScrollView"));
    EXPECT_TRUE(s.view->isScrollBarEnabled());
    auto bar = [&]() -> Node* {
        for (const auto& c : s.view->children())
            if (std::string(c->typeName()) == "ScrollBar") return c.get();
        return nullptr;
    };
    ASSERT_NE(bar(), nullptr);
    s.frames(1);
    EXPECT_EQ(bar()->getOpacity(), 0) << "hidden while nothing moves";
    s.view->scrollToBottom(0.5f, false);
    s.frames(10);
    EXPECT_GT(bar()->getOpacity(), 0);
    s.frames(60);
    EXPECT_EQ(bar()->getOpacity(), 0) << "faded out after the scroll";
    // At the bottom the bar sits at the view's bottom edge, on the right.
    EXPECT_FLOAT_EQ(bar()->getPositionY(), 4);
    EXPECT_FLOAT_EQ(bar()->getPositionX() + bar()->getContentSize().width, 196);
    s.view->setScrollBarEnabled(false);
    s.frames(1);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_FALSE(s.view->isScrollBarEnabled());
}

} // namespace
