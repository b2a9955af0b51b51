// The room's task flow: the close-up pieces each level lays, level 1's two brush passes and its flush,
// level 7's shower that wakes the bugs for the jar, and a finished room that a relaunch finds clean.
#include "room_tasks_fixture.h"

#include "game/levels/room/room_tools.h"

namespace {

// Drives the rooms' own tasks by touches and checks what each step leaves behind: opacities, tool
// ranges, counts and the time between sounds. A test opens a room with RoomTasksTest's openRoom,
// calls handOver to start the tasks as the cleaning layer would, and then works with the tool
// player. Times come from the recorded sound events, which are taken out of the record when read,
// so a test empties it before the moment it wants to measure.
eng::Vec2 middle(const eng::Node* n) {
    return n->getBoundingBox().center();
}

} // namespace

class RoomFlowTest : public RoomTasksTest {
protected:
    // The time of the next start of a sound, waiting for it at most `seconds`; -1 when it does not come.
    double whenPlayed(const std::string& file, double seconds) {
        // Looks before it steps, so a sound already recorded is found without a frame passing.
        // Each look empties the effects recorded so far, other files included, so sounds have to
        // be awaited in the order they play.
        for (int f = 0; f <= int(seconds * 60); ++f) {
            // The time returned is the event's own, not one worked out from the frames waited.
            for (const eng::RecordedEvent& e : takeEvents("effect"))
                if (e.text("file") == file) return e.t;
            frames(1);
        }
        return -1;
    }
};

TEST_F(RoomFlowTest, CloseUpPiecesOfEachLevel) {
    struct Case {
        int level;
        size_t dirt, lather;
        std::pair<int, int> brush, blower, soap;
    };
    // The pairs are half-open ranges: brush and blower index zoomDirt, soap indexes zoomLather,
    // and {0, 0} means the tool has no work. In level 10 the blower takes dirt 0 to 8 and the
    // brush 9 to 14, which makes all 15. In level 11 pieces 4 to 13 fall in neither range at the
    // start.
    const Case cases[] = {
        {1, 16, 4, {8, 16}, {0, 0}, {0, 4}},     {3, 4, 0, {0, 4}, {0, 0}, {0, 0}},
        {4, 3, 0, {0, 3}, {0, 0}, {0, 0}},       {7, 9, 0, {0, 3}, {3, 9}, {0, 0}},
        {8, 3, 0, {0, 3}, {0, 0}, {0, 0}},       {10, 15, 53, {9, 15}, {0, 9}, {0, 53}},
        {11, 22, 67, {0, 4}, {14, 22}, {0, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        openRoom(c.level);
        EXPECT_EQ(room()->zoomDirt.size(), c.dirt);
        EXPECT_EQ(room()->zoomLather.size(), c.lather);
        EXPECT_EQ(room()->toolRange[2], c.brush);
        EXPECT_EQ(room()->toolRange[1], c.blower);
        EXPECT_EQ(room()->toolRange[3], c.soap);
        for (eng::Sprite* l : room()->zoomLather) EXPECT_EQ(opacity(l), 0);
        // Reachable: every piece lies on the screen.
        for (eng::Sprite* d : room()->zoomDirt) {
            eng::Vec2 p = d->getWorldBoundingBox().center();
            EXPECT_TRUE(p.x > 0 && p.x < 1024 && p.y > 0 && p.y < 768) << d->imageName();
        }
    }
}

TEST_F(RoomFlowTest, FinishedRoomLaysNoCloseUp) {
    for (int level : {1, 10, 11}) {
        SCOPED_TRACE(level);
        // Opened step by step because openRoom would store the level as not clean.
        launchToHome();
        store().setBool("LevelClean" + std::to_string(level), true);
        ViewNo = level;
        routeTo(1, "BathRoom");
        EXPECT_TRUE(room()->zoomDirt.empty());
        EXPECT_TRUE(room()->zoomLather.empty());
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(room()->toolRange[size_t(k)], (std::pair{0, 0}));
    }
}

TEST_F(RoomFlowTest, BugsWaitHiddenAndHopping) {
    openRoom(7);
    // The six bugs are the blower's range {3, 9} of level 7; they are built with the room and
    // already move while unseen.
    for (int i = 3; i < 9; ++i) {
        EXPECT_EQ(opacity(dirt(i)), 0);
        EXPECT_EQ(dirt(i)->getNumberOfRunningActions(), 1);
    }
}

TEST_F(RoomFlowTest, ToiletCloseUpTwoBrushPassesSoapAndFlush) {
    openRoom(1);
    handOver();
    // Opacity doubles as a state here: 254 marks the thing as waiting for a tap and 253 as tapped,
    // a difference the eye does not see.
    EXPECT_EQ(opacity(slot(7)), 254);
    for (int s = 10; s <= 13; ++s) EXPECT_EQ(opacity(slot(s)), 0);
    player.tap(middle(slot(7)));
    EXPECT_EQ(opacity(slot(7)), 253);
    for (int s = 10; s <= 13; ++s) EXPECT_EQ(opacity(slot(s)), 255);
    for (eng::Sprite* d : room()->zoomDirt) EXPECT_EQ(opacity(d), 255);

    // The first pass covers range {8, 16}. At its end the second brush takes over slot 2, the
    // count returns to 0 and the range moves on to {4, 8}.
    ASSERT_TRUE(player.playTool(2));
    EXPECT_TRUE(find("image=1ZoomTool1.png").empty());
    ASSERT_NE(tool(2), nullptr);
    EXPECT_EQ(tool(2)->imageName(), "1ZoomTool2.png");
    EXPECT_EQ(room()->toolCount[2], 0);
    EXPECT_EQ(room()->taskStage, 1);
    EXPECT_EQ(room()->toolRange[2], (std::pair{4, 8}));
    for (int i = 8; i < 16; ++i) EXPECT_EQ(opacity(dirt(i)), 0);

    // Emptied so that the two arrivals counted below are those of the second pass alone.
    takeEvents();
    ASSERT_TRUE(player.playTool(2));
    // Four is the whole of range {4, 8}.
    EXPECT_EQ(room()->toolCount[2], 4);
    EXPECT_EQ(played("Panelcome.mp3"), 2);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(opacity(dirt(i)), 0);
    // The dirt at the drain is the flush's.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(opacity(dirt(i)), 255);

    ASSERT_TRUE(player.pickUp(3));
    takeEvents();
    double done = -1;
    // done is overwritten in each round, and a round without the sound gives -1. It therefore ends
    // as a valid time only if the last patch rubbed brought Panelcome.mp3, the zero point for the
    // times below.
    for (int i = 0; i < 4 && room()->toolInHand == 3; ++i) {
        player.tipTo(middle(lather(i)));
        done = whenPlayed("Panelcome.mp3", 1);
    }
    ASSERT_GE(done, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(opacity(lather(i)), 255);
    player.letGo();
    double flushed = whenPlayed("Flush.mp3", 3);
    // The tolerance of 0.05 seconds is three frames at 60 a second.
    EXPECT_NEAR(flushed - done, 2.0, 0.05);
    EXPECT_EQ(opacity(slot(14)), 255);
    // The flush needs about two seconds to take the drain's dirt and the lather away.
    wait(2.05);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(opacity(dirt(i)), 0);
        EXPECT_EQ(opacity(lather(i)), 0);
    }
    EXPECT_TRUE(finished(1)) << "kept clean from the soap's last patch on, before the flush";
    // The sound is due 9.2 seconds after done, 7.2 after the flush; 2.05 of those have passed, so
    // about 5.15 remain of the 8 allowed.
    double complete = whenPlayed("Particle2.mp3", 8);
    EXPECT_NEAR(complete - done, 9.2, 0.05);
    for (int s = 10; s <= 13; ++s) EXPECT_EQ(opacity(slot(s)), 0);
    EXPECT_TRUE(finished(1));
}

TEST_F(RoomFlowTest, ShowerWakesTheBugsThenTheJarComes) {
    openRoom(7);
    handOver();
    ASSERT_TRUE(player.pickUp(2));
    takeEvents();
    double done = -1;
    for (int i = 0; i < 3; ++i) {
        player.tipTo(middle(dirt(i)));
        // The tip rests on the piece until it has faded out, for at most 80 frames.
        for (int f = 0; f < 80 && opacity(dirt(i)) != 0; ++f) frames(1);
    }
    // Runs through all the effects without stopping, so the last Panelcome.mp3 sets the zero point
    // for the shower and the jar.
    for (const eng::RecordedEvent& e : takeEvents("effect"))
        if (e.text("file") == "Panelcome.mp3") done = e.t;
    ASSERT_GE(done, 0);
    player.letGo();
    double shower = whenPlayed("Shower.mp3", 3);
    EXPECT_NEAR(shower - done, 2.0, 0.05);
    EXPECT_EQ(opacity(slot(6)), 255);
    // The jar's inside waits in the next tool's slot during the shower, but it is no tool to pick up.
    const eng::Vec2 inside = tool(3)->getPosition();
    const eng::Vec2 onIt = tool(3)->getBoundingBox().center();
    player.down(onIt);
    player.move(onIt + eng::Vec2{40, -40});
    EXPECT_EQ(room()->toolInHand, BathRoom::kNone);
    player.up(onIt + eng::Vec2{40, -40});
    EXPECT_EQ(tool(3)->getPosition(), inside);
    // Long enough for the bugs to have begun to appear but not to have finished, hence an opacity
    // strictly between 0 and 255.
    wait(1.5);
    EXPECT_GT(opacity(dirt(3)), 0);
    EXPECT_LT(opacity(dirt(3)), 255);
    double jar = whenPlayed("Panelcome.mp3", 5);
    EXPECT_NEAR(jar - done, 6.2, 0.05);
    EXPECT_EQ(opacity(slot(6)), 0);
    for (int i = 3; i < 9; ++i) EXPECT_EQ(opacity(dirt(i)), 255);
    // The jar is tool 1, whose range holds the bugs, although its inside waited in slot 3.
    EXPECT_EQ(room()->nextTool, 1);
    EXPECT_TRUE(player.pickUp(1));
}

TEST_F(RoomFlowTest, RelaunchRightAfterTheRoomIsDoneFindsItClean) {
    openRoom(8);
    handOver();
    ASSERT_TRUE(player.playRoomTools());
    wait(1.1);
    ASSERT_TRUE(finished(8));
    // The flag is checked on both sides of the relaunch, so a failure tells whether it was never
    // set or not kept.
    relaunch();
    EXPECT_TRUE(store().getBool("LevelClean8"));
}

TEST_F(RoomFlowTest, HandOverArmsTheFirstTaskOfEachLevel) {
    struct Case {
        int level;
        int slot;
        eng::Vec2 hand;
        // The share of iDiffX added to the hand's x: with 0 the hand keeps its place on both
        // screens, while level 16's -0.5 puts it at 159 - iDiffX / 2.
        float handEdge;
    };
    const Case cases[] = {
        {1, 7, {416, 561}, 0},  {5, 5, {536, 201}, 0},       {12, 4, {654, 222}, 0},
        {15, 3, {287, 305}, 0}, {16, 10, {159, 548}, -0.5f},
    };
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(w));
            openRoom(c.level, w, h);
            handOver();
            // 254 is the mark of a thing that waits for a tap, as with level 1's slot 7 above.
            EXPECT_EQ(opacity(slot(c.slot)), 254);
            const eng::Sprite* hand = slot(BathRoom::kHandSlot);
            EXPECT_TRUE(hand->isVisible());
            EXPECT_EQ(hand->getPosition(), (eng::Vec2{c.hand.x + c.handEdge * iDiffX, c.hand.y}));
        }
    }
}

TEST_F(RoomFlowTest, HandOverBringsTheSidePanelsIn) {
    struct Case {
        int level;
        std::vector<int> slots;
    };
    const Case cases[] = {{18, {30, 31, 32, 33}}, {19, {20, 21, 22, 23, 24}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        openRoom(c.level);
        // The places are read before the hand-over, since the check is on how far each slot has
        // moved.
        std::vector<float> before;
        for (int s : c.slots) before.push_back(slot(s)->getPositionX());
        // The items after the first ones wait for their turn.
        const int later = c.slots.back() + 1;
        float laterX = slot(later)->getPositionX();
        handOver();
        // The slide of 300 has to be over within 0.6 seconds.
        wait(0.6);
        for (size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_FLOAT_EQ(slot(c.slots[i])->getPositionX(), before[i] + 300);
        EXPECT_FLOAT_EQ(slot(later)->getPositionX(), laterX);
    }
    // Level 20 moves one panel node instead of a row of slots, by the same 300.
    openRoom(20);
    float x = room()->itemPanel->getPositionX();
    handOver();
    wait(0.6);
    EXPECT_FLOAT_EQ(room()->itemPanel->getPositionX(), x + 300);
}
