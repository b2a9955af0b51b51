// The pictures that open a puzzle and the tilted things that stand straight again, in levels 3, 5, 12,
// 15 and 16, tapped as a child taps them.
#include "room_items_fixture.h"

#include <cmath>

using eng::Vec2;

namespace {

constexpr uint8_t kArmed = 254;
constexpr uint8_t kOpened = 253;

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
}

} // namespace

class RoomItemsPicturesTest : public RoomItemsTest {};

// Each level's trigger opens its puzzle only while armed and only under the finger; the second trigger of
// a level waits until the first puzzle's follow-up arms it.
TEST_F(RoomItemsPicturesTest, TriggersOpenTheirPuzzlesWhenArmedAndHit) {
    struct Case {
        int level;
        int slot;
        int puzzle;
        uint8_t after;
    };
    const Case cases[] = {
        {12, 4, 4, 255},  {12, 5, 5, 255}, {15, 3, 6, kOpened},
        {16, 10, 7, 255}, {5, 5, 2, 255},  {5, 3, 1, 255},
    };
    int opened = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " slot " + std::to_string(c.slot));
        if (c.level != opened) {
            openRoom(c.level);
            ASSERT_NE(room(), nullptr);
            opened = c.level;
        }
        ASSERT_NE(slot(c.slot), nullptr);
        SelectedPuzzel = 0;
        tapSlot(c.slot);
        EXPECT_EQ(SelectedPuzzel, 0) << "a trigger that is not armed opens nothing";

        slot(c.slot)->setOpacity(kArmed);
        forget();
        Vec2 box = middle(slot(c.slot));
        tapAt({box.x, box.y + slot(c.slot)->getBoundingBox().size.height}); // just above it
        EXPECT_EQ(SelectedPuzzel, 0);
        EXPECT_EQ(slot(c.slot)->getOpacity(), kArmed);

        tapSlot(c.slot);
        EXPECT_EQ(SelectedPuzzel, c.puzzle);
        EXPECT_EQ(slot(c.slot)->getOpacity(), c.after);
        EXPECT_FALSE(handShown());
        EXPECT_EQ(played("pickup.mp3"), 1);
        puzzleSolved();
    }
}

TEST_F(RoomItemsPicturesTest, Level5PictureOverAnotherOpensOnlyItsOwnPuzzle) {
    openRoom(5);
    ASSERT_NE(room(), nullptr);
    slot(5)->setOpacity(kArmed);
    slot(3)->setOpacity(kArmed);
    slot(3)->setPosition(slot(5)->getPosition());

    tapSlot(5);
    EXPECT_EQ(SelectedPuzzel, 2);
    EXPECT_EQ(slot(5)->getOpacity(), 255);
    EXPECT_EQ(slot(3)->getOpacity(), kArmed) << "the tap ends with the first puzzle";
}

// After puzzle 1 the three tilted things stand straight one after the other; each tap straightens the
// first armed one under the finger and stops there, even when the next one lies under it too.
TEST_F(RoomItemsPicturesTest, Level5StraightensOneTiltedThingATap) {
    openRoom(5);
    ASSERT_NE(room(), nullptr);
    ASSERT_NE(slot(1)->getRotation(), 0);
    slot(1)->setOpacity(kArmed); // puzzle 1's follow-up
    slot(2)->setPosition(slot(1)->getPosition());
    forget();

    tapSlot(1);
    EXPECT_EQ(slot(1)->getOpacity(), 255);
    EXPECT_EQ(slot(1)->getRotation(), 0);
    EXPECT_EQ(slot(2)->getOpacity(), kArmed);
    EXPECT_NE(slot(2)->getRotation(), 0) << "slot 2 under the same finger waits for its own tap";
    expectNear(hand(), {135, 193}, "hint at slot 2");
    EXPECT_EQ(played("Particle1.mp3"), 1);

    tapSlot(2);
    EXPECT_EQ(slot(2)->getRotation(), 0);
    expectNear(slot(2)->getPosition(), {111, 259}, "slot 2 moves as it straightens");
    EXPECT_EQ(slot(4)->getOpacity(), kArmed);
    expectNear(hand(), {751, 150}, "hint at slot 4");

    forget();
    tapSlot(4);
    EXPECT_EQ(slot(4)->getRotation(), 0);
    EXPECT_EQ(slot(4)->getOpacity(), 255);
    EXPECT_EQ(played("Particle1.mp3"), 0) << "the last one has no burst of its own";
    EXPECT_TRUE(finished(5));
}

// Level 3 on a wide screen: the picture opens puzzle 3; afterwards one tap where two tilted things lie
// on each other straightens both, as the first arms the second; the last one ends the level 2 s later.
TEST_F(RoomItemsPicturesTest, Level3OneTapStraightensTwoAndTheLastFinishesLater) {
    openRoom(3, 2400, 1080);
    ASSERT_NE(room(), nullptr);
    ASSERT_GT(iDiffX, 0);
    slot(8)->setOpacity(kArmed);
    tapSlot(8);
    EXPECT_EQ(SelectedPuzzel, 3);
    EXPECT_EQ(slot(8)->getOpacity(), kOpened);
    puzzleSolved();
    slot(8)->setTexture("3BgItem8.png"); // it stays opened: the room goes on with level 3's taps
    slot(2)->setOpacity(kArmed);
    room()->ShowHandHint({294, 587}, {0, 0}, 0);

    slot(3)->setPosition(slot(2)->getPosition());
    forget();
    tapSlot(2);
    for (int s : {2, 3}) {
        EXPECT_EQ(slot(s)->getOpacity(), 255) << s;
        EXPECT_EQ(slot(s)->getRotation(), 0) << s;
    }
    EXPECT_EQ(slot(4)->getOpacity(), kArmed);
    expectNear(hand(), {339 - iDiffX / 2, 288}, "hint at slot 4, kept near the left on wide screens");
    EXPECT_EQ(played("Particle1.mp3"), 2);

    tapSlot(4);
    expectNear(hand(), {326 - iDiffX / 2, 208}, "hint at slot 5");
    tapSlot(5);
    expectNear(hand(), {650, 500}, "hint at slot 6");
    EXPECT_EQ(slot(6)->getOpacity(), kArmed);
    tapSlot(6);
    EXPECT_EQ(slot(6)->getRotation(), 0);
    // Kept clean at the last tap, so leaving at once keeps it; the end shows 2 s later.
    EXPECT_TRUE(finished(3));
    wait(1.9);
    EXPECT_EQ(played("Particle2.mp3"), 0);
    wait(0.2);
    EXPECT_EQ(played("Particle2.mp3"), 1);
}
