// Level 4 after its paint stage: the spoons, the bottles dragged back onto the shelf, and the fruit that
// fill the bowl, played by touches.
#include "room_items_fixture.h"

using eng::Vec2;

namespace {

constexpr uint8_t kGhost = 150;

} // namespace

class RoomItemsKitchenTest : public RoomItemsTest {
protected:
    // The paint stage is over: the room is at the spoons (as the end of the paint tool leaves it).
    void openAtSpoons() {
        openRoom(4);
        ASSERT_NE(room(), nullptr);
        room()->taskStage = 1;
    }
    // Spoons straightened and the bottles awake.
    void openAtBottles() {
        openAtSpoons();
        tapSlot(12);
        wait(1.1);
        ASSERT_EQ(room()->taskStage, 2);
    }
    // Drags bottle b over its shelf place; it goes in before the finger lifts.
    void placeBottle(int b) {
        downAt(middle(slot(b)));
        ASSERT_EQ(room()->bottleDrag, b);
        moveTo(under(slot(b - 10)->getPosition()));
        EXPECT_EQ(slot(b - 10)->getOpacity(), 255) << b;
        upAt(under(slot(b - 10)->getPosition()));
    }
};

TEST_F(RoomItemsKitchenTest, ATiltedSpoonStraightensAllFourAndWakesTheBottles) {
    openAtSpoons();
    for (int s = 11; s <= 14; ++s) ASSERT_NE(slot(s)->getRotation(), 0) << s;
    forget();
    tapAt({5, 5});
    EXPECT_EQ(played("pickup.mp3"), 0) << "a tap beside the spoons does nothing";
    EXPECT_NE(slot(11)->getRotation(), 0);

    tapSlot(13);
    for (int s = 11; s <= 14; ++s) EXPECT_EQ(slot(s)->getRotation(), 0) << s;
    EXPECT_EQ(played("Particle1.mp3"), 2);
    tapSlot(12);
    EXPECT_EQ(played("pickup.mp3"), 1) << "straight spoons take no more taps";

    wait(0.9);
    EXPECT_EQ(room()->taskStage, 1);
    wait(0.2);
    EXPECT_EQ(room()->taskStage, 2);
    for (int b = 25; b <= 30; ++b) EXPECT_GT(slot(b)->getNumberOfRunningActions(), 0) << "bottle " << b;
    Vec2 first = slot(25)->getPosition();
    Vec2 size{slot(25)->getContentSize().width, slot(25)->getContentSize().height};
    EXPECT_TRUE(handShown());
    EXPECT_NEAR(hand().x, first.x + 0.6f * size.x, 0.01);
    EXPECT_NEAR(hand().y, first.y - 0.6f * size.y, 0.01);
}

// A bottle let go away from its place returns where it was picked up, its ghost goes and it pulses again;
// over its place it goes in at once, and the hint moves on to the next loose bottle.
TEST_F(RoomItemsKitchenTest, BottleReturnsWithoutItsGhostOrGoesInWithoutWaitingForTheLift) {
    openAtBottles();
    Vec2 origin = slot(27)->getPosition();
    downAt(middle(slot(27)));
    EXPECT_EQ(room()->bottleDrag, 27);
    EXPECT_EQ(slot(17)->getOpacity(), kGhost);
    EXPECT_EQ(slot(27)->getNumberOfRunningActions(), 0) << "a held bottle does not pulse";
    EXPECT_FALSE(handShown());
    Vec2 away{512, 40};
    moveTo(away);
    EXPECT_EQ(slot(27)->getPosition(), away + Vec2(0, 50));
    upAt(away);
    EXPECT_EQ(room()->bottleDrag, 0);
    EXPECT_EQ(slot(27)->getPosition(), origin);
    EXPECT_EQ(slot(17)->getOpacity(), 0);
    EXPECT_GT(slot(27)->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(handShown());

    downAt(middle(slot(25)));
    moveTo(under(slot(15)->getPosition()));
    EXPECT_EQ(slot(15)->getOpacity(), 255);
    EXPECT_EQ(room()->bottleDrag, 0);
    EXPECT_GT(slot(25)->getPositionX(), 99999) << "the placed bottle leaves while the finger is still down";
    Vec2 second = slot(26)->getPosition();
    EXPECT_NEAR(hand().x, second.x + 0.6f * slot(26)->getContentSize().width, 0.01);
    upAt(under(slot(15)->getPosition()));
    EXPECT_EQ(slot(15)->getOpacity(), 255);
}

// The sixth bottle brings the bowl and the fruit panel in; the first fruit tapped finishes the level and
// the others only join it in the bowl.
TEST_F(RoomItemsKitchenTest, FirstFruitFinishesTheLevelOnce) {
    openAtBottles();
    for (int b = 25; b <= 30; ++b) placeBottle(b);
    EXPECT_EQ(room()->taskStage, 3);
    EXPECT_EQ(slot(35)->getOpacity(), 255);
    EXPECT_EQ(slot(36)->getOpacity(), 255);
    Vec2 before = slot(43)->getPosition();
    wait(1.05);
    EXPECT_NEAR(slot(43)->getPositionX(), before.x + eng::director().getWinSize().width, 0.5);
    for (int f = 31; f <= 34; ++f) EXPECT_EQ(slot(f)->getOpacity(), 0) << f;

    forget();
    tapSlot(43);
    EXPECT_TRUE(finished(4));
    EXPECT_EQ(slot(33)->getOpacity(), 255);
    tapSlot(43);
    EXPECT_EQ(played("pickup.mp3"), 1) << "a fruit is not taken again while it dips";
    wait(0.5);
    tapSlot(41);
    EXPECT_EQ(slot(31)->getOpacity(), 255);
    wait(1);
    EXPECT_EQ(played("Particle2.mp3"), 1) << "the level finishes once";
}
