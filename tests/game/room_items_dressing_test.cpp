// Level 20: the item panel's buttons dress the room's two items, by taps on the buttons where the
// scrolled panel shows them.
#include "room_items_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

#include <optional>

using eng::Vec2;

class RoomItemsDressingTest : public RoomItemsTest {
protected:
    void openWithPanel() {
        openRoom(20);
        ASSERT_NE(room(), nullptr);
        room()->addedTask();
        wait(2);
    }
    // The screen point of a button of tags first..last that the panel shows now.
    std::optional<Vec2> shownButton(int first, int last) const {
        if (!room()) return std::nullopt;
        for (int t = first; t <= last; ++t) {
            eng::Button* b = room()->itemButtons[size_t(t)];
            if (!b) continue;
            Vec2 at = b->getWorldBoundingBox().center();
            if (b->hitTest(at)) return at;
        }
        return std::nullopt;
    }
    void tapScreen(Vec2 at) { tap(at); }
    std::string tagAt(Vec2 at) const {
        for (int t = 1; t <= 10; ++t) {
            eng::Button* b = room()->itemButtons[size_t(t)];
            if (b && b->hitTest(at)) return std::to_string(t);
        }
        return "none";
    }
};

// Each kind of button dresses its own item; a tap during a button's press is ignored, dressing again
// changes the picture, and the level finishes once, when both items are dressed.
TEST_F(RoomItemsDressingTest, BothItemsDressedFinishOnceAndAPressIgnoresASecondTap) {
    openWithPanel();
    for (int s = 21; s <= 24; ++s) ASSERT_EQ(slot(s)->getOpacity(), 0) << s;
    std::optional<Vec2> low = shownButton(1, 5);
    ASSERT_TRUE(low) << "the panel scrolled to its bottom shows the first buttons";
    const std::string tag = tagAt(*low);
    forget();
    tapScreen(*low);
    EXPECT_EQ(slot(22)->imageName(), "20Item" + tag + ".png");
    EXPECT_EQ(slot(21)->getOpacity(), 255);
    EXPECT_EQ(slot(22)->getOpacity(), 255);
    EXPECT_EQ(slot(24)->getOpacity(), 0);
    tapScreen(*low);
    EXPECT_EQ(played("Particle1.mp3"), 1) << "the second tap came during the press";
    wait(0.5);
    tapScreen(*low);
    EXPECT_EQ(played("Particle1.mp3"), 2) << "after the press a tap dresses again";
    EXPECT_FALSE(finished(20));

    eng::Rect panel = room()->itemScroll->getWorldBoundingBox();
    // Below the home button in the corner, the finger pulls the panel's contents down.
    run("drag " + std::to_string(panel.midX()) + " " + std::to_string(panel.midY() + 150) + " " +
        std::to_string(panel.midX()) + " " + std::to_string(panel.midY() - 280) + " 20");
    wait(1.5);
    std::optional<Vec2> high = shownButton(6, 10);
    ASSERT_TRUE(high) << "a drag down the panel shows the last buttons; the screen is " << screen() << " "
                      << panel.minY() << " " << panel.maxY();
    const std::string tagHigh = tagAt(*high);
    tapScreen(*high);
    EXPECT_EQ(slot(24)->imageName(), "20Item" + tagHigh + ".png");
    EXPECT_EQ(slot(23)->getOpacity(), 255);
    EXPECT_EQ(room()->background->getOpacity(), 254);
    wait(1.1);
    EXPECT_TRUE(finished(20));
    wait(0.5);
    tapScreen(*high);
    wait(1.5);
    EXPECT_EQ(played("Particle2.mp3"), 1) << "the level finishes once";
}

// A room whose background picture is missing still finishes when both items are dressed, and only once.
TEST_F(RoomItemsDressingTest, WithoutItsBackgroundTheRoomStillFinishesOnce) {
    openWithPanel();
    room()->background = nullptr;
    forget();
    const int ended = static_cast<int>(eng::TouchEventType::Ended);
    for (int tag : {1, 6, 6}) {
        room()->SelectItem(room()->itemButtons[size_t(tag)], ended);
        wait(1.5);
    }
    EXPECT_TRUE(finished(20));
    EXPECT_EQ(played("Particle2.mp3"), 1) << "the level finishes once";
}
