// Levels 18 and 19: items dragged from the side panel onto their places in the room, by touches.
#include "room_items_fixture.h"

#include "engine/skeleton/skeleton_node.h"

using eng::Vec2;

namespace {

constexpr uint8_t kGhost = 150;

} // namespace

class RoomItemsPlacingTest : public RoomItemsTest {
protected:
    // The cleaning is over and the side panel has come in.
    void openWithPanel(int level) {
        openRoom(level);
        ASSERT_NE(room(), nullptr);
        room()->addedTask();
        wait(0.6);
    }
    // Drags panel item p onto room item r; it goes in before the finger lifts.
    void place(int p, int r) {
        SCOPED_TRACE("panel item " + std::to_string(p));
        ASSERT_EQ(slot(p)->getOpacity(), 255);
        downAt(middle(slot(p)));
        ASSERT_EQ(room()->itemDrag, p);
        moveTo(under(slot(r)->getPosition()));
        EXPECT_EQ(slot(r)->getOpacity(), 255);
        EXPECT_GT(slot(p)->getPositionX(), 99999) << "placed, while the finger is still down";
        upAt(under(slot(r)->getPosition()));
    }
};

TEST_F(RoomItemsPlacingTest, Level18ItemsGoInOnTheMoveAndReturnWhenLetGo) {
    openWithPanel(18);
    downAt(middle(slot(35)));
    EXPECT_EQ(room()->itemDrag, 0) << "a panel item still hidden cannot be picked up";
    upAt(middle(slot(35)));

    Vec2 origin = slot(32)->getPosition();
    downAt(middle(slot(32)));
    EXPECT_EQ(room()->itemDrag, 32);
    EXPECT_EQ(slot(32)->getScaleX(), 2.0f);
    EXPECT_EQ(slot(52)->getOpacity(), kGhost);
    Vec2 away{512, 60};
    moveTo(away);
    EXPECT_EQ(slot(32)->getPosition(), away + Vec2(0, 50));
    upAt(away);
    EXPECT_EQ(slot(32)->getPosition(), origin);
    EXPECT_EQ(slot(32)->getScaleX(), 1.0f);
    EXPECT_EQ(slot(52)->getOpacity(), 0);
    EXPECT_EQ(room()->itemDrag, 0);

    downAt(middle(slot(31)));
    EXPECT_EQ(slot(31)->getScaleX(), 2.5f);
    upAt(middle(slot(31)));
}

// Thirteen placements: the panel fills up after the 3rd, 7th and 11th; item 36 opens puzzle 8, over which
// the room takes no touches; after the last one item 63 hops, the panel leaves and the level is done.
TEST_F(RoomItemsPlacingTest, Level18FillsThePanelOpensPuzzle8AndFinishes) {
    openWithPanel(18);
    struct Reveal {
        int after;
        int first, last;
    };
    const Reveal reveals[] = {{3, 34, 37}, {7, 38, 41}, {11, 42, 43}};
    int placed = 0;
    for (int p = 31; p <= 43; ++p) {
        for (const Reveal& r : reveals)
            for (int q = r.first; q <= r.last; ++q)
                EXPECT_EQ(slot(q)->getOpacity(), placed >= r.after ? 255 : 0)
                    << "item " << q << " at " << placed;
        place(p, p + 20);
        ++placed;
        EXPECT_EQ(room()->placedCount, placed);
        if (p == 36) {
            EXPECT_EQ(SelectedPuzzel, 8);
            puzzleShowing();
            downAt(middle(slot(37)));
            EXPECT_EQ(room()->itemDrag, 0) << "the room waits for the puzzle";
            upAt(middle(slot(37)));
            puzzleSolved();
        }
        if (p < 43) {
            EXPECT_FALSE(finished(18));
        }
    }
    EXPECT_GT(slot(63)->getNumberOfRunningActions(), 0);
    EXPECT_GT(slot(30)->getPositionX(), 99999);
    wait(1.1);
    EXPECT_TRUE(finished(18));
}

// Level 19: item 21 also brings slot 30; the panel fills after the 4th placement; the maid and the fish
// walk in a second after the 9th and last.
TEST_F(RoomItemsPlacingTest, Level19ShowsSlot30AndTheVisitorsWalkInAfterTheLast) {
    openWithPanel(19);
    ASSERT_NE(room()->maid, nullptr);
    ASSERT_NE(room()->fish, nullptr);
    const Vec2 maidAt = room()->maid->getPosition(), fishAt = room()->fish->getPosition();
    EXPECT_EQ(slot(30)->getOpacity(), 0);
    downAt(middle(slot(21)));
    EXPECT_EQ(slot(21)->getScaleX(), 2.8f);
    upAt({512, 60});
    place(21, 31);
    EXPECT_EQ(slot(30)->getOpacity(), 255);
    for (int p = 22; p <= 28; ++p) {
        for (int q = 25; q <= 29; ++q) EXPECT_EQ(slot(q)->getOpacity(), p > 24 ? 255 : 0) << q;
        place(p, p + 10);
    }
    wait(2);
    EXPECT_EQ(room()->maid->getPosition(), maidAt) << "no visitors before the last item";
    EXPECT_EQ(slot(20)->getOpacity(), 255);
    place(29, 39);
    EXPECT_GT(slot(20)->getPositionX(), 99999);
    wait(0.9);
    EXPECT_EQ(room()->maid->getPosition(), maidAt);
    wait(3.2);
    EXPECT_NEAR(room()->maid->getPositionX(), maidAt.x + 1500, 0.5);
    EXPECT_NEAR(room()->fish->getPositionX(), fishAt.x - 1500, 0.5);
    EXPECT_TRUE(finished(19));
}
