// The room's own tools in the hand: picking up only the tool that has come in, the brush's strokes
// tick by tick, one piece at a time, the blower's noise and air, the jar's quiet, soap and towel that
// count each bubble once, the mop that is rinsed before it wipes again, and the pause after a release.
#include "room_tasks_fixture.h"

#include "engine/gfx/particle_system.h"
#include "game/levels/room/room_tools.h"

namespace {

using eng::Vec2;

int64_t idOf(const eng::RecordedEvent& e) {
    const eng::EventField* f = e.field("id");
    if (!f) return -1;
    if (auto* i = std::get_if<int64_t>(&f->value)) return *i;
    if (auto* d = std::get_if<double>(&f->value)) return int64_t(*d);
    return -1;
}

Vec2 middle(const eng::Node* n) {
    return n->getBoundingBox().center();
}

} // namespace

class RoomTaskToolsTest : public RoomTasksTest {
protected:
    // Level 1 with its close-up open and the brush in the hand.
    void brushInHand() {
        openRoom(1);
        handOver();
        player.tap(middle(slot(7)));
        ASSERT_TRUE(player.pickUp(2));
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) room()->ToolAction();
    }
};

TEST_F(RoomTaskToolsTest, BrushClearsAPieceOnItsSixtiethTick) {
    brushInHand();
    player.tipTo(middle(dirt(8)));
    ticks(59);
    EXPECT_EQ(opacity(dirt(8)), 19);
    EXPECT_EQ(room()->toolCount[2], 0);
    ticks(1);
    EXPECT_EQ(opacity(dirt(8)), 0);
    EXPECT_EQ(room()->toolCount[2], 1);
    EXPECT_EQ(played("Particle1.mp3"), 1);
}

TEST_F(RoomTaskToolsTest, OverlappingPiecesAreRubbedOneAfterTheOther) {
    brushInHand();
    dirt(9)->setPosition(dirt(8)->getPosition() + Vec2{20, 0});
    player.tipTo(dirt(8)->getPosition() + Vec2{10, 0});
    ticks(60);
    EXPECT_EQ(opacity(dirt(8)), 0);
    EXPECT_EQ(opacity(dirt(9)), 255);
    ticks(59);
    EXPECT_EQ(opacity(dirt(9)), 19);
    ticks(1);
    EXPECT_EQ(opacity(dirt(9)), 0);
    EXPECT_EQ(room()->toolCount[2], 2);
}

TEST_F(RoomTaskToolsTest, OnlyTheToolThatHasComeInCanBePicked) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        openRoom(11, w, h);
        // Still off screen to the right: the finger at the screen's edge finds nothing.
        Vec2 edge = room()->convertToNodeSpace({1024, 0});
        player.tap({edge.x, room()->toolHome[1].y});
        EXPECT_EQ(room()->toolInHand, BathRoom::kNone);
        handOver();
        // The brush is not the next tool and has not come in; the blower has.
        EXPECT_FALSE(player.pickUp(2, 1));
        EXPECT_TRUE(player.pickUp(1));
        EXPECT_EQ(tool(2)->getPositionX(), room()->toolHome[2].x + kToolOffstage);
    }
}

TEST_F(RoomTaskToolsTest, BlowerSoundsAndBlowsOnlyWhileHeld) {
    openRoom(11);
    handOver();
    eng::ParticleSystem* air = room()->blowerParticle;
    ASSERT_NE(air, nullptr);
    EXPECT_FALSE(air->isVisible());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        takeEvents();
        ASSERT_TRUE(player.pickUp(1));
        int64_t id = -1;
        for (const eng::RecordedEvent& e : takeEvents("effect"))
            if (e.text("file") == "BlowerRub.mp3") id = idOf(e);
        ASSERT_NE(id, -1);
        EXPECT_TRUE(air->isVisible());
        player.letGo();
        bool stopped = false;
        for (const eng::RecordedEvent& e : takeEvents("stopEffect")) stopped = stopped || idOf(e) == id;
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(air->isVisible());
    }
}

TEST_F(RoomTaskToolsTest, BlowerSendsALeafAwayAndCountsItOnce) {
    openRoom(11);
    handOver();
    ASSERT_TRUE(player.pickUp(1));
    eng::Sprite* leaf = dirt(14);
    player.tipTo(middle(leaf));
    frames(2);
    EXPECT_EQ(opacity(leaf), 254);
    EXPECT_EQ(room()->toolCount[1], 1);
    frames(30);
    EXPECT_EQ(room()->toolCount[1], 1);
    wait(1);
    EXPECT_EQ(opacity(leaf), 0);
}

TEST_F(RoomTaskToolsTest, JarCatchesBugsWithoutAirOrBlowerSound) {
    openRoom(7);
    handOver();
    ASSERT_TRUE(player.playTool(2));
    takeEvents();
    ASSERT_TRUE(player.pickUp(1));
    EXPECT_EQ(played("BlowerRub.mp3"), 0);
    EXPECT_EQ(room()->blowerParticle, nullptr);
    for (const auto& child : tool(1)->children()) EXPECT_STRNE(child->typeName(), "Particles");
    eng::Sprite* bug = dirt(3);
    player.tipTo(bug->getPosition());
    frames(2);
    EXPECT_EQ(opacity(bug), 0);
    EXPECT_EQ(room()->toolCount[1], 1);
    ASSERT_NE(slot(103), nullptr);
    EXPECT_EQ(slot(103)->childCount(), 1u);
    EXPECT_EQ(played("putback.mp3"), 1);
}

TEST_F(RoomTaskToolsTest, SoapAndTowelCountEachBubbleOnce) {
    openRoom(11);
    handOver();
    ASSERT_TRUE(player.playTool(1));
    ASSERT_TRUE(player.playTool(2));
    ASSERT_TRUE(player.pickUp(3));
    player.tipTo(middle(lather(20)));
    frames(30);
    int soaped = room()->toolCount[3];
    EXPECT_GT(soaped, 0);
    EXPECT_EQ(opacity(lather(20)), 255);
    frames(30);
    EXPECT_EQ(room()->toolCount[3], soaped);

    player.letGo();
    ASSERT_TRUE(player.playTool(3));
    ASSERT_TRUE(player.pickUp(4));
    player.tipTo(middle(lather(20)));
    frames(30);
    int wiped = room()->toolCount[4];
    EXPECT_GT(wiped, 0);
    EXPECT_EQ(opacity(lather(20)), 0);
    frames(30);
    EXPECT_EQ(room()->toolCount[4], wiped);
}

TEST_F(RoomTaskToolsTest, HorseShowsAfterTheMopAndTheSoapTakesEveryPieceOfDirt) {
    openRoom(10);
    ASSERT_GE(room()->zoomDirt.size(), 15u);
    for (int s : {1, 2}) EXPECT_EQ(opacity(slot(s)), 0);
    for (eng::Sprite* d : room()->zoomDirt) EXPECT_EQ(opacity(d), 0);
    handOver();
    ASSERT_TRUE(player.playTool(0));
    for (int s : {1, 2}) EXPECT_EQ(opacity(slot(s)), 255);
    for (eng::Sprite* d : room()->zoomDirt) EXPECT_EQ(opacity(d), 255);
    ASSERT_TRUE(player.playTool(1));
    ASSERT_TRUE(player.playTool(2));
    int left = 0;
    for (int i = 9; i < 15; ++i) left += opacity(dirt(i)) != 0;
    EXPECT_EQ(left, 1);
    ASSERT_TRUE(player.playTool(3));
    for (eng::Sprite* d : room()->zoomDirt) EXPECT_EQ(opacity(d), 0);
}

TEST_F(RoomTaskToolsTest, MopWipesOnlyWhenCleanAndIsRinsedOnlyInTheBin) {
    openRoom(9);
    handOver();
    Dustbin* layer = room()->cleaningLayer;
    ASSERT_GE(layer->hostDirtCount, 3);
    ASSERT_TRUE(player.pickUp(0));
    wait(2.5);
    eng::Sprite* first = layer->hostDirt[0];
    eng::Sprite* second = layer->hostDirt[1];
    player.tipTo(first->getPosition());
    frames(1);
    EXPECT_EQ(opacity(first), 0);
    EXPECT_EQ(tool(0)->imageName(), "10Supdi1.png");
    EXPECT_EQ(room()->taskStage, 1);

    // Dirty: another spot stays, and the bin's body is no rinse.
    player.tipTo(second->getPosition());
    frames(1);
    EXPECT_EQ(opacity(second), 255);
    eng::Sprite* bin = layer->binFront;
    Vec2 f = bin->getPosition();
    eng::Size s = bin->getContentSize();
    player.tipTo({f.x + 0.25f * s.width, f.y - 0.25f * s.height});
    frames(1);
    EXPECT_EQ(room()->taskStage, 1);

    player.tipTo({f.x - 0.25f * s.width, f.y + 0.375f * s.height});
    frames(1);
    EXPECT_EQ(room()->taskStage, 0);
    EXPECT_EQ(tool(0)->imageName(), "10Supdi.png");
    EXPECT_EQ(opacity(first), 253);
    EXPECT_EQ(room()->mopCount, 1);

    // Clean again: the spot now wipes.
    player.tipTo(second->getPosition());
    frames(1);
    EXPECT_EQ(opacity(second), 0);
}

TEST_F(RoomTaskToolsTest, RoomRestsAQuarterSecondAfterAToolIsPutBack) {
    openRoom(11);
    handOver();
    ASSERT_TRUE(player.pickUp(1));
    Vec2 home = room()->toolHome[1];
    player.up(home);
    frames(10);
    player.down(home);
    EXPECT_EQ(room()->toolInHand, BathRoom::kNone);
    player.up(home);
    frames(10);
    player.down(home);
    EXPECT_EQ(room()->toolInHand, 1);
}

// A call or the home key while a room tool is held takes the finger away: the tool goes home as if let
// go, and the next touch can pick it up again.
TEST_F(RoomTaskToolsTest, AToolHeldWhenTheGameLeavesTheScreenIsPutBack) {
    openRoom(11);
    handOver();
    ASSERT_TRUE(player.pickUp(1));
    player.move(room()->toolHome[1] + Vec2{-200, 0});
    frames(2);
    run("background");
    run("foreground");
    EXPECT_EQ(room()->toolInHand, BathRoom::kNone);
    frames(30);
    EXPECT_LT(tool(1)->getPosition().distance(room()->toolHome[1]), 1.0f);
    EXPECT_TRUE(player.pickUp(1));
}
