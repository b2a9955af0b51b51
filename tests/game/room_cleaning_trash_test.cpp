// The trash of a room: the bin rolls in, the hand shows the way, items dragged into the rim's drop zone
// jump in at once, others go back, the count drops as they land, and the bin leaves for the first tool.
#include "room_cleaning_fixture.h"

#include "engine/core/input.h"
#include "engine/gfx/label.h"

namespace {

class RoomTrashTest : public RoomCleaningTest {};

} // namespace

TEST_F(RoomTrashTest, AnItemOverTheBinButOutsideTheDropZoneGoesBackWhereItWasPicked) {
    openRoom(1);
    waitForBin();
    eng::Sprite* item = bin->trashItems[3];
    const eng::Vec2 home = item->getPosition();
    ASSERT_TRUE(bin->handHint->isVisible());

    // Over the lower half of the rim: on the bin, but not in the left half of its top quarter.
    eng::Vec2 f = bin->binFront->getPosition();
    eng::Vec2 onBin{f.x, f.y - 0.25f * bin->binFront->getContentSize().height - 80};
    down(home);
    frames(1);
    EXPECT_FALSE(bin->handHint->isVisible());
    EXPECT_TRUE(bin->binArrow->isVisible());
    EXPECT_NEAR(bin->binArrow->getPositionX(), bin->binFront->getPositionX(), 0.01) << "over the rim";
    EXPECT_LT(bin->binArrow->getWorldBoundingBox().maxX(), 1024);
    EXPECT_EQ(bin->panel->homeButton->getScaleX(), 0);
    move(onBin);
    frames(5);
    ASSERT_TRUE(item->getBoundingBox().intersectsRect(bin->binFront->getBoundingBox()));
    EXPECT_EQ(item->getOpacity(), 255);
    EXPECT_EQ(bin->heldTrash, 3);

    takeEvents();
    up(onBin);
    EXPECT_EQ(item->getPosition(), home);
    EXPECT_EQ(bin->heldTrash, Dustbin::kNone);
    EXPECT_FALSE(bin->binArrow->isVisible());
    EXPECT_EQ(bin->panel->homeButton->getScaleX(), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"effect putback.mp3"});
    frames(1);
    EXPECT_EQ(item->getNumberOfRunningActions(), 1) << "pulses again";

    // The hand has shown the way once and does not come back.
    wait(3);
    EXPECT_FALSE(bin->handHint->isVisible());
    EXPECT_EQ(bin->trashItems.size(), 20u);
}

TEST_F(RoomTrashTest, AThrowStartsOnTheMoveAndTheCountDropsWhenTheItemLands) {
    openRoom(1);
    waitForBin();
    eng::Sprite* item = bin->trashItems[0];
    const eng::Label* label = bin->trashCountLabel;
    ASSERT_EQ(label->getString(), "20");

    down(item->getPosition());
    frames(1);
    move(dropPoint());
    // Thrown with the finger still down: the item is on its way and the layer takes no touches.
    EXPECT_EQ(item->getOpacity(), 254);
    EXPECT_EQ(bin->heldTrash, Dustbin::kNone);
    EXPECT_FALSE(bin->touchListener->isEnabled());
    EXPECT_FALSE(bin->binArrow->isVisible());
    frames(6);
    const eng::Vec2 inFlight = item->getPosition();
    move(dropPoint() + eng::Vec2{-300, -200});
    up(dropPoint() + eng::Vec2{-300, -200});
    frames(1);
    EXPECT_GT(item->getPosition().distance(dropPoint() + eng::Vec2{-300, 80 - 200}), 100)
        << "the finger no longer leads it";
    EXPECT_NE(item->getPosition(), inFlight);
    EXPECT_EQ(label->getString(), "20") << "not landed yet";
    EXPECT_EQ(bin->trashItems.size(), 20u);

    takeEvents();
    wait(0.8);
    EXPECT_EQ(label->getString(), "19");
    EXPECT_EQ(bin->trashItems.size(), 19u);
    EXPECT_EQ(count(effects(), "effect Particle1.mp3"), 1);
}

TEST_F(RoomTrashTest, NothingCanBePickedForOneSecondAfterAThrow) {
    openRoom(1);
    waitForBin();
    throwTrash(0);
    eng::Sprite* flying = bin->trashItems[0];
    eng::Sprite* next = bin->trashItems[1];
    takeEvents();

    wait(0.3);
    down(flying->getPosition());
    frames(1);
    up(flying->getPosition());
    down(next->getPosition());
    frames(1);
    EXPECT_EQ(bin->heldTrash, Dustbin::kNone);
    up(next->getPosition());
    EXPECT_EQ(count(effects(), "effect pickup.mp3"), 0);

    wait(0.7);
    EXPECT_TRUE(bin->touchListener->isEnabled());
    down(next->getPosition());
    EXPECT_EQ(bin->heldTrash, 0) << "the landed item has left the list";
    EXPECT_EQ(count(effects(), "effect pickup.mp3"), 1);
}

TEST_F(RoomTrashTest, TheLastLandingHidesTheCountSendsTheBinAwayAndBringsTheWebBrush) {
    openRoom(1);
    waitForBin();
    while (bin->trashItems.size() > 1) {
        throwTrash(0);
        wait(1.05);
    }
    throwTrash(0);
    wait(0.85);
    EXPECT_TRUE(bin->trashItems.empty());
    EXPECT_FALSE(bin->trashCountLabel->isVisible());
    const float binX = bin->binFront->getPositionX();
    eng::Sprite* brush = bin->tools[1];
    EXPECT_LT(brush->getPositionX(), 0) << "the brush waits off screen";

    wait(1.6);
    EXPECT_NEAR(bin->binFront->getPositionX(), binX + 1024, 0.01);
    takeEvents();
    wait(0.6);
    EXPECT_NEAR(brush->getPositionX(), bin->toolHome[1].x, 0.01);
    EXPECT_EQ(bin->stage, 1);
}

TEST_F(RoomTrashTest, PraiseIsHeardAtMostOnceInTwoAndAHalfSeconds) {
    openRoom(1);
    waitForBin();
    std::vector<double> praised;
    for (int i = 0; i < 6; ++i) {
        throwTrash(0);
        wait(1.05);
        for (const eng::RecordedEvent& e : takeEvents("effect")) {
            std::string file = e.text("file");
            for (const char* p : {"awsome.mp3", "excellent.mp3", "goodjob.mp3", "nice.mp3", "perfect.mp3",
                                  "weldone.mp3", "wow.mp3"})
                if (file == p) praised.push_back(e.t);
        }
    }
    // Six landings a second or so apart: praise at the first, and again once 2.5 s have passed.
    ASSERT_GE(praised.size(), 2u);
    EXPECT_LT(praised.size(), 6u);
    for (size_t i = 1; i < praised.size(); ++i) EXPECT_GE(praised[i] - praised[i - 1], 2.5 - 1e-6);
}
