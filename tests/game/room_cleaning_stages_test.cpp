// The tool stages from the first tool to the last, by level: which tools come, the broom's loose objects
// on the later levels, what a clean room shows, and how a room that is all the panel's work completes.
#include "room_cleaning_fixture.h"

#include "engine/gfx/label.h"
#include "engine/platform/settings_store.h"
#include "game/levels/room/bath_room.h"

#include <algorithm>

namespace {

class RoomStagesTest : public RoomCleaningTest {
protected:
    // The stages the level plays, in order, each played out by touches.
    std::vector<int> playStages() {
        std::vector<int> played;
        while (bin->stage <= 5) {
            wait(1.6);
            played.push_back(bin->stage);
            cleanStage();
            if (HasFatalFailure()) break;
        }
        return played;
    }
    bool offScreen(const eng::Node* n) const {
        eng::Rect box = n->getWorldBoundingBox();
        return box.empty() || box.minX() > 1024 || box.maxX() < 0 || box.minY() > 768 || box.maxY() < 0;
    }
};

} // namespace

TEST_F(RoomStagesTest, EachLevelPlaysItsToolsInTurnAndEndsAfterTheBroom) {
    struct Case {
        int level;
        std::vector<int> stages;
        int w = 1024, h = 768;
    };
    // Levels 18 to 20 have no spray; 18 and 19 have no webs in reach and begin with the mop.
    const Case cases[] = {
        {.level = 1, .stages = {1, 2, 3, 4, 5}},
        {.level = 1, .stages = {1, 2, 3, 4, 5}, .w = 2400, .h = 1080},
        {.level = 18, .stages = {2, 4, 5}},
        {.level = 19, .stages = {2, 4, 5}},
        {.level = 20, .stages = {1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " on " + std::to_string(c.w));
        openRoom(c.level, false, c.w, c.h);
        throwAllTrash();
        EXPECT_EQ(bin->tools[size_t(bin->stage)]->getPosition(), bin->toolHome[size_t(bin->stage)]);
        EXPECT_EQ(playStages(), c.stages);
        EXPECT_EQ(bin->stage, 6);
        wait(0.6);
        for (int t : c.stages)
            EXPECT_TRUE(offScreen(bin->tools[size_t(t)])) << "tool " << t << " has flown off";
        // With no spray, the water spots never come out of their parking place.
        bool sprayed = std::find(c.stages.begin(), c.stages.end(), 3) != c.stages.end();
        for (eng::Sprite* spot : bin->waterSpots) EXPECT_EQ(offScreen(spot), !sprayed);
    }
}

TEST_F(RoomStagesTest, OnLaterLevelsTheBroomFlicksLooseObjectsAwayWithOneTouch) {
    openRoom(15);
    throwAllTrash();
    cleanUpTo(5);
    ASSERT_FALSE(HasFatalFailure());
    wait(1.6);
    ASSERT_GE(bin->floorDirt.size(), 4u);
    eng::Sprite* loose = bin->floorDirt[3];
    const eng::Vec2 from = loose->getPosition();
    pickUpTool();
    tipOnto(loose);
    frames(1);
    EXPECT_EQ(loose->getOpacity(), 254) << "flying at the first touch";

    // Let go at once: it still lands, fades and counts.
    const int left = bin->floorDirtLeft;
    up(lastFinger);
    wait(0.6);
    EXPECT_EQ(loose->getOpacity(), 0);
    EXPECT_EQ(bin->floorDirtLeft, left - 1);
    eng::Vec2 by = loose->getPosition() - from;
    EXPECT_NEAR(std::abs(by.x), 80, 0.01);
    EXPECT_NEAR(by.y, by.x, 0.01) << "along a diagonal";

    // The first three are dirt, rubbed away step by step.
    wait(0.3);
    pickUpTool();
    tipOnto(bin->floorDirt[0]);
    frames(2);
    EXPECT_LT(bin->floorDirt[0]->getOpacity(), 255);
    EXPECT_GT(bin->floorDirt[0]->getOpacity(), 200);
}

TEST_F(RoomStagesTest, TheLastLooseObjectLandingAfterTheBroomWasPutBackStillEndsTheStage) {
    openRoom(16);
    throwAllTrash();
    cleanUpTo(5);
    ASSERT_FALSE(HasFatalFailure());
    wait(1.6);
    // Everything but the last loose object, then a flick and at once the broom back home.
    auto& dirt = bin->floorDirt;
    pickUpTool();
    for (size_t i = 0; i + 1 < dirt.size(); ++i) {
        tipOnto(dirt[i]);
        for (int f = 0; f < 600 && dirt[i]->getOpacity() != 0; ++f) frames(1);
    }
    ASSERT_EQ(bin->floorDirtLeft, 1);
    tipOnto(dirt.back());
    frames(1);
    ASSERT_EQ(dirt.back()->getOpacity(), 254);
    up(lastFinger);
    wait(0.6);
    EXPECT_EQ(bin->stage, 6);
    EXPECT_EQ(bin->tools[5]->getPosition(), bin->toolHome[5]) << "put back, it stays at home";
}

TEST_F(RoomStagesTest, ARoomCleanedBeforeShowsNoDirtNoTrashAndNoBin) {
    openRoom(15, true);
    wait(4);
    for (const std::vector<eng::Sprite*>* dirt :
         {&bin->webs, &bin->floorDust, &bin->wallDirt, &bin->floorDirt, &bin->trashItems}) {
        EXPECT_FALSE(dirt->empty());
        for (eng::Sprite* s : *dirt) EXPECT_EQ(s->getScaleX(), 0);
    }
    for (eng::Sprite* spot : bin->waterSpots) EXPECT_EQ(spot->getOpacity(), 0);
    EXPECT_TRUE(offScreen(bin->binBack));
    EXPECT_TRUE(offScreen(bin->binFront));
    EXPECT_TRUE(offScreen(bin->handHint));
    for (int t = 1; t <= 5; ++t) EXPECT_TRUE(offScreen(bin->tools[size_t(t)]));
}

TEST_F(RoomStagesTest, LevelSeventeenCompletesOneSecondAfterItsBroomStageAndStoresIt) {
    openRoom(17);
    throwAllTrash();
    cleanUpTo(6);
    ASSERT_FALSE(HasFatalFailure());
    takeEvents();
    // Kept clean from the last piece on; the end shows a second later.
    EXPECT_TRUE(store().getBool("LevelClean17"));
    wait(0.9);
    EXPECT_EQ(count(effects(), "effect Particle2.mp3"), 0);
    wait(0.2);
    EXPECT_EQ(count(effects(), "effect Particle2.mp3"), 1);
    EXPECT_EQ(find("image=Setting_next.png").front()->getScaleX() > 0, true);
    for (eng::Sprite* arrow : bin->hintArrows) EXPECT_FALSE(arrow->isVisible());

    // Written to disk: a new launch on the same day finds the room clean.
    relaunch();
    EXPECT_TRUE(engine->settings().getBool("LevelClean17"));
}

TEST_F(RoomStagesTest, ARoomOpenedAfterALevelLeftMidSoundStillPlaysItsRubbingSound) {
    launchToHome();
    // The previous room's sound timer went with that room, the lock still set.
    soundON = true;
    enterRoom(1);
    throwAllTrash();
    takeEvents();
    pickUpTool();
    tipOnto(bin->webs[0]);
    frames(3);
    EXPECT_EQ(count(effects(), "effect webclean.mp3"), 1);
}

TEST_F(RoomStagesTest, OnLevelNineTheBinComesBackOnTheLeftForTheRoomsOwnTools) {
    openRoom(9);
    throwAllTrash();
    cleanUpTo(5);
    ASSERT_FALSE(HasFatalFailure());
    wait(1.6);
    auto* room = const_cast<BathRoom*>(static_cast<const BathRoom*>(find("class=BathRoom").front()));
    eng::Sprite* roomTool = room->slots[size_t(BathRoom::kToolSlot + room->nextTool)];
    ASSERT_NE(roomTool, nullptr);
    const float waitingAt = roomTool->getPositionX();
    cleanStage();
    ASSERT_EQ(bin->stage, 6);
    EXPECT_EQ(bin->trashCountLabel->getScaleX(), 0);
    wait(2.1);
    for (eng::Sprite* part : {bin->binBack, bin->binFront})
        EXPECT_EQ(part->getPosition(), eng::Vec2(70, 135));
    EXPECT_NEAR(roomTool->getPositionX(), waitingAt - 600, 0.01) << "the room's first tool has come in";
    EXPECT_FALSE(store().getBool("LevelClean9")) << "the room's own tools finish this level";
}
