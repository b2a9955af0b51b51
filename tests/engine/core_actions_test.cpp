// Actions over frames of 1/60 s: the values each kind shows at chosen frames, the frame each one finishes
// in, and the timing rules (first step in the next frame, leftover time carried, durations adding up).
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace eng;

// Each test drives the real director in whole frames of 1/60 s and then compares what a node shows
// with hand-worked numbers. A Stage supplies the engine, a running scene and one node. Starting an
// action leaves the node untouched until frames() calls the director's main loop. The three tables
// hold actions as functions that build them, so each row gets a new action for its new Stage. The
// tests after the tables cover what one row can't express: several actions at once, stopping,
// pausing, and actions started in the middle of a frame.
constexpr double kFrame = 1.0 / 60.0;

// A fresh engine with a running scene and one node in it; every test (and every row of a table) makes
// its own, so nothing carries over between cases.
struct Stage {
    // The engine is a member, so it is built before the constructor body first calls director()
    // and lives as long as the stage does.
    Engine engine;
    Scene* scene = nullptr;
    Node* node = nullptr;

    Stage() {
        auto s = Scene::create();
        // The plain pointer has to be read before std::move gives the scene away, since the local
        // owner is no use afterwards.
        scene = s.get();
        director().runWithScene(std::move(s));
        node = scene->addChild(Node::create());
        // These starting values keep relative and absolute actions apart. Turning by 90 from 10
        // ends at 100, where turning to 90 would end at 90, and scaling by 2 from 2 ends at 4 and
        // not at 2.
        node->setPosition(100, 50);
        node->setScale(2);
        node->setRotation(10);
        node->setOpacity(200);
    }
    // A count of zero runs nothing, so a row for frame 0 reads the node right after run(), before
    // the first step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(kFrame);
    }
};

// The test framework builds a new fixture object for each test, so the Stage base gives each
// TEST_F its own engine, scene and node.
class Actions : public ::testing::Test, public Stage {};

// Names a property as plain data so that a table row can choose what to check. A new entry needs a
// case in read(), and one in tolerance() if the property is held as a byte.
enum class Probe { X, Y, ScaleX, ScaleY, Rotation, Opacity, Red, Green, Visible };

// Brings each property to a float, with visibility as 1 or 0, so that one comparison serves all
// the rows.
float read(const Node& n, Probe p) {
    switch (p) {
    case Probe::X:
        return n.getPositionX();
    case Probe::Y:
        return n.getPositionY();
    case Probe::ScaleX:
        return n.getScaleX();
    case Probe::ScaleY:
        return n.getScaleY();
    case Probe::Rotation:
        return n.getRotation();
    case Probe::Opacity:
        return n.getOpacity();
    case Probe::Red:
        return n.getColor().r;
    case Probe::Green:
        return n.getColor().g;
    case Probe::Visible:
        return n.isVisible() ? 1.0f : 0.0f;
    }
    // NaN is not near any number, so a probe without a case fails its row and can't pass by
    // chance.
    return NAN;
}

// Byte-valued properties round to a whole step.
float tolerance(Probe p) {
    // Halfway through a fade from 0 to 255 the exact value is 127.5, which a byte can't hold. A
    // margin of 1 accepts both 127 and 128.
    return p == Probe::Opacity || p == Probe::Red || p == Probe::Green ? 1.0f : 0.01f;
}

// Every row starts from a node at (100, 50), scale 2, rotation 10, opacity 200, white, visible.
struct ValueCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing. Calling it
    // builds a new action each time, which matters because run() takes the action over.
    ActionPtr (*make)();
    // Frames stepped after run(), where 60 make one second. In the repeat row, frame 38 is 0.633
    // s: two passes of 0.25 s give 24, and 0.133 s of the third gives 6.4, so x is 100 + 30.4.
    int frame;
    Probe probe;
    // Worked from the starting state. For a delay of 0.01 s and then 60 units in 1 s, frame 30 is
    // 0.5 s, so the move has had 0.49 s and x is 100 + 29.4. At the top of the first of two hops,
    // a quarter of the way along, y is 50 + 50 and x is 100 + 25.
    float expect;
    // Changes the node before the action starts, for rows that can't use the common start, such as
    // a fade in from opacity 0. Null leaves the node as the Stage made it.
    void (*prepare)(Node&) = nullptr;
};

// clang-format off
const ValueCase kValueCases[] = {
    {"moveTo not stepped before frame 1", [] { return moveTo(1, {160, 110}); }, 0, Probe::X, 100},
    {"moveTo halfway x", [] { return moveTo(1, {160, 110}); }, 30, Probe::X, 130},
    {"moveTo halfway y", [] { return moveTo(1, {160, 110}); }, 30, Probe::Y, 80},
    {"moveTo done", [] { return moveTo(1, {160, 110}); }, 60, Probe::X, 160},
    {"moveTo stays after the end", [] { return moveTo(1, {160, 110}); }, 90, Probe::X, 160},
    {"moveBy halfway", [] { return moveBy(0.5, {600, 0}); }, 15, Probe::X, 400},
    {"moveBy done", [] { return moveBy(0.5, {600, 0}); }, 30, Probe::X, 700},
    {"moveBy stays after the end", [] { return moveBy(0.5, {600, 0}); }, 45, Probe::X, 700},
    {"scaleTo halfway", [] { return scaleTo(1, 4); }, 30, Probe::ScaleX, 3},
    {"scaleTo done", [] { return scaleTo(1, 4); }, 60, Probe::ScaleY, 4},
    {"scaleTo x and y halfway x", [] { return scaleTo(1, 3, 1); }, 30, Probe::ScaleX, 2.5f},
    {"scaleTo x and y halfway y", [] { return scaleTo(1, 3, 1); }, 30, Probe::ScaleY, 1.5f},
    {"scaleTo x and y done", [] { return scaleTo(1, 3, 1); }, 60, Probe::ScaleY, 1},
    {"scaleBy halfway", [] { return scaleBy(1, 2); }, 30, Probe::ScaleX, 3},
    {"scaleBy done", [] { return scaleBy(1, 2); }, 60, Probe::ScaleX, 4},
    {"rotateBy halfway", [] { return rotateBy(1, 90); }, 30, Probe::Rotation, 55},
    {"rotateBy done", [] { return rotateBy(1, 90); }, 60, Probe::Rotation, 100},
    {"rotateBy backwards", [] { return rotateBy(0.5, -30); }, 30, Probe::Rotation, -20},
    {"rotateTo halfway", [] { return rotateTo(1, 40); }, 30, Probe::Rotation, 25},
    {"rotateTo done", [] { return rotateTo(1, 40); }, 60, Probe::Rotation, 40},
    {"jumpBy top of the first hop x", [] { return jumpBy(1, {100, 0}, 50, 2); }, 15, Probe::X, 125},
    {"jumpBy top of the first hop y", [] { return jumpBy(1, {100, 0}, 50, 2); }, 15, Probe::Y, 100},
    {"jumpBy between hops", [] { return jumpBy(1, {100, 0}, 50, 2); }, 30, Probe::Y, 50},
    {"jumpBy done", [] { return jumpBy(1, {100, 0}, 50, 2); }, 60, Probe::X, 200},
    {"jumpTo top adds the rise", [] { return jumpTo(1, {200, 70}, 50, 1); }, 30, Probe::Y, 110},
    {"jumpTo done x", [] { return jumpTo(1, {200, 70}, 50, 1); }, 60, Probe::X, 200},
    {"jumpTo done y", [] { return jumpTo(1, {200, 70}, 50, 1); }, 60, Probe::Y, 70},
    {"fadeTo halfway", [] { return fadeTo(1, 0); }, 30, Probe::Opacity, 100},
    {"fadeTo done", [] { return fadeTo(1, 0); }, 60, Probe::Opacity, 0},
    {"fadeOut from its opacity", [] { return fadeOut(1); }, 30, Probe::Opacity, 100},
    {"fadeOut done", [] { return fadeOut(1); }, 60, Probe::Opacity, 0},
    {"fadeIn halfway", [] { return fadeIn(1); }, 30, Probe::Opacity, 127.5f,
     [](Node& n) { n.setOpacity(0); }},
    {"fadeIn done", [] { return fadeIn(1); }, 60, Probe::Opacity, 255, [](Node& n) { n.setOpacity(0); }},
    {"tintTo halfway red", [] { return tintTo(1, {0, 100, 255}); }, 30, Probe::Red, 127.5f},
    {"tintTo halfway green", [] { return tintTo(1, {0, 100, 255}); }, 30, Probe::Green, 177.5f},
    {"tintTo done", [] { return tintTo(1, {0, 100, 255}); }, 60, Probe::Green, 100},
    {"place not before frame 1", [] { return place({5, 6}); }, 0, Probe::X, 100},
    {"place at frame 1", [] { return place({5, 6}); }, 1, Probe::Y, 6},
    {"hide at frame 1", [] { return hide(); }, 1, Probe::Visible, 0},
    {"show at frame 1", [] { return show(); }, 1, Probe::Visible, 1, [](Node& n) { n.setVisible(false); }},
    {"sequence first part", [] { return seq(moveBy(0.5, {30, 0}), moveBy(0.5, {0, 30})); }, 30, Probe::X,
     130},
    {"sequence second part halfway", [] { return seq(moveBy(0.5, {30, 0}), moveBy(0.5, {0, 30})); }, 45,
     Probe::Y, 65},
    {"sequence done", [] { return seq(moveBy(0.5, {30, 0}), moveBy(0.5, {0, 30})); }, 60, Probe::Y, 80},
    {"sequence carries leftover time", [] { return seq(delay(0.01), moveBy(1, {60, 0})); }, 30, Probe::X,
     129.4f},
    {"sequence carried to the end", [] { return seq(delay(0.01), moveBy(1, {60, 0})); }, 61, Probe::X, 160},
    {"spawn runs both: short one done", [] { return spawn(moveBy(1, {60, 0}), fadeTo(0.5, 0)); }, 30,
     Probe::Opacity, 0},
    {"spawn runs both: long one halfway", [] { return spawn(moveBy(1, {60, 0}), fadeTo(0.5, 0)); }, 30,
     Probe::X, 130},
    {"spawn short one halfway", [] { return spawn(moveBy(1, {60, 0}), fadeTo(0.5, 0)); }, 15, Probe::Opacity,
     100},
    {"repeat first pass", [] { return repeat(moveBy(0.25, {12, 0}), 4); }, 15, Probe::X, 112},
    {"repeat third pass partway", [] { return repeat(moveBy(0.25, {12, 0}), 4); }, 38, Probe::X, 130.4f},
    {"repeat stops after its passes", [] { return repeat(moveBy(0.25, {12, 0}), 4); }, 90, Probe::X, 148},
    {"repeatForever keeps turning", [] { return repeatForever(rotateBy(0.5, 90)); }, 45, Probe::Rotation,
     145},
    {"repeatForever after four turns", [] { return repeatForever(rotateBy(0.5, 90)); }, 120, Probe::Rotation,
     370},
    {"elasticOut overshoots", [] { return elasticOut(moveBy(1, {100, 0})); }, 6, Probe::X, 225},
    {"elasticOut swings back", [] { return elasticOut(moveBy(1, {100, 0})); }, 12, Probe::X, 212.5f},
    {"elasticOut settling", [] { return elasticOut(moveBy(1, {100, 0})); }, 30, Probe::X, 201.5625f},
    {"elasticOut lands exactly", [] { return elasticOut(moveBy(1, {100, 0})); }, 60, Probe::X, 200},
    {"elasticOut with its period", [] { return elasticOut(moveBy(1, {100, 0}), 0.5f); }, 15, Probe::X,
     217.6777f},
    {"elasticOut over a scale", [] { return elasticOut(scaleTo(1, 3)); }, 6, Probe::ScaleX, 3.25f},
    {"elasticOut after a delay gets the carried time",
     [] { return seq(delay(0.01), elasticOut(moveBy(1, {100, 0}))); }, 6, Probe::X, 216.56f},
    {"repeat of a sequence: on the way back in its second pass",
     [] { return repeat(seq(moveBy(0.25, {10, 0}), moveBy(0.25, {-10, 0})), 3); }, 51, Probe::X, 106},
    {"repeatForever of a sequence after whole cycles",
     [] { return repeatForever(seq(rotateBy(0.25, 30), rotateBy(0.25, -10))); }, 600, Probe::Rotation, 410},
};
// clang-format on

TEST(ActionTables, ShowTheirValuesAtChosenFrames) {
    for (const ValueCase& c : kValueCases) {
        // Puts the row's name into each failure message, as all the rows share the same check.
        SCOPED_TRACE(c.name);
        Stage stage;
        // This has to come before run() and the first frame, so that the action begins from the
        // prepared value.
        if (c.prepare) c.prepare(*stage.node);
        stage.node->run(c.make());
        stage.frames(c.frame);
        EXPECT_NEAR(read(*stage.node, c.probe), c.expect, tolerance(c.probe));
    }
}

// The frame in which each action finishes: still running one frame before, gone after it.
struct DoneCase {
    const char* name;
    ActionPtr (*make)();
    // The total duration in frames, rounded up to a whole one. Two delays of 0.4 s make 48 frames,
    // while 1.01 s is 60.6 frames and so ends in frame 61. An action without duration ends in
    // frame 1. Sums such as ten times 0.1 are inexact in binary, and the rows demand that this
    // doesn't push the end into a neighbouring frame.
    int doneFrame;
};

// clang-format off
const DoneCase kDoneCases[] = {
    {"moveTo 1 s", [] { return moveTo(1, {0, 0}); }, 60},
    {"moveBy 0.5 s", [] { return moveBy(0.5, {10, 0}); }, 30},
    {"scaleTo 0.75 s", [] { return scaleTo(0.75, 3); }, 45},
    {"rotateBy 0.25 s", [] { return rotateBy(0.25, 45); }, 15},
    {"jumpBy 1 s", [] { return jumpBy(1, {10, 0}, 20, 3); }, 60},
    {"fadeIn 0.5 s", [] { return fadeIn(0.5); }, 30},
    {"tintTo 0.2 s", [] { return tintTo(0.2, {0, 0, 0}); }, 12},
    {"blink 1 s", [] { return blink(1, 5); }, 60},
    {"delay 0.4 s", [] { return delay(0.4); }, 24},
    {"place", [] { return place({1, 1}); }, 1},
    {"call", [] { return call([] {}); }, 1},
    {"two delays of 0.4 s", [] { return seq(delay(0.4), delay(0.4)); }, 48},
    {"delay of 0.01 s then a move of 1 s", [] { return seq(delay(0.01), moveBy(1, {60, 0})); }, 61},
    {"three thirds of a second", [] { return seq(delay(1.0 / 3), delay(1.0 / 3), delay(1.0 / 3)); }, 60},
    {"spawn of 1 s and 0.5 s", [] { return spawn(moveBy(1, {60, 0}), fadeTo(0.5, 0)); }, 60},
    {"repeat 4 times 0.25 s", [] { return repeat(moveBy(0.25, {12, 0}), 4); }, 60},
    {"repeat 3 times a sequence of 0.1 s", [] { return repeat(seq(delay(0.1), call([] {})), 3); }, 18},
    {"elasticOut over 1 s", [] { return elasticOut(moveBy(1, {100, 0})); }, 60},
    {"ten tenths of a second",
     [] { return seq(delay(0.1), delay(0.1), delay(0.1), delay(0.1), delay(0.1),
                     delay(0.1), delay(0.1), delay(0.1), delay(0.1), delay(0.1)); }, 60},
    {"0.1 + 0.2 + 0.3 + 0.4 s of moves",
     [] { return seq(moveBy(0.1, {1, 0}), moveBy(0.2, {1, 0}), moveBy(0.3, {1, 0}), moveBy(0.4, {1, 0})); },
     60},
    {"a spawn inside a sequence counts its longest",
     [] { return seq(spawn(delay(0.5), delay(0.25)), delay(0.5)); }, 60},
    {"an eased move inside a sequence", [] { return seq(elasticOut(moveBy(0.5, {10, 0})), delay(0.5)); }, 60},
    {"repeat twice a sequence of two quarters", [] { return repeat(seq(delay(0.25), delay(0.25)), 2); }, 60},
    {"calls between delays take no time",
     [] { return seq(delay(0.5), call([] {}), show(), delay(0.5)); }, 60},
    {"a seventh of a second seven times", [] { return repeat(delay(1.0 / 7), 7); }, 60},
};
// clang-format on

TEST(ActionTables, FinishInTheFrameTheirDurationsAddUpTo) {
    for (const DoneCase& c : kDoneCases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.node->run(c.make());
        // For a row that ends in frame 1 this steps nothing, and the check below then shows that
        // even an instant action waits for a frame.
        stage.frames(c.doneFrame - 1);
        // A sequence, spawn or repeat counts as one running action, however many parts it has.
        EXPECT_EQ(stage.node->getNumberOfRunningActions(), 1) << "finished early";
        stage.frames(1);
        // Checked after exactly one more frame, so the two checks together pin the end to a single
        // frame.
        EXPECT_EQ(stage.node->getNumberOfRunningActions(), 0) << "not finished";
    }
}

// Call-backs inside composed actions, counted at chosen frames.
struct CallCase {
    const char* name;
    // Takes the counter as an argument because a function pointer can't capture the test's local
    // variable. The call-backs inside copy the pointer and add to the shared count.
    ActionPtr (*make)(int* count);
    // Pairs of frame and expected count. Frames must rise within a row, because the test steps by
    // the difference between neighbours and can't go back.
    std::vector<std::pair<int, int>> countAfterFrame;
};

// clang-format off
const CallCase kCallCases[] = {
    {"sequence of two delays then a call",
     [](int* n) { return seq(delay(0.4), delay(0.4), call([n] { ++*n; })); },
     {{0, 0}, {47, 0}, {48, 1}, {120, 1}}},
    {"calls in a row all happen in one frame",
     [](int* n) { return seq(call([n] { ++*n; }), call([n] { ++*n; }), call([n] { ++*n; })); },
     {{0, 0}, {1, 3}, {2, 3}}},
    {"repeat of a timed call",
     [](int* n) { return repeat(seq(delay(0.1), call([n] { ++*n; })), 3); },
     {{5, 0}, {6, 1}, {11, 1}, {12, 2}, {18, 3}, {60, 3}}},
    {"repeatForever of a timed call loses no time",
     [](int* n) { return repeatForever(seq(delay(0.1), call([n] { ++*n; }))); },
     {{6, 1}, {300, 50}, {599, 99}, {600, 100}}},
    {"spawn of two timed calls",
     [](int* n) { return spawn(seq(delay(0.2), call([n] { ++*n; })), seq(delay(0.3), call([n] { ++*n; }))); },
     {{11, 0}, {12, 1}, {17, 1}, {18, 2}}},
    {"call after a move",
     [](int* n) { return seq(moveBy(0.5, {10, 0}), call([n] { ++*n; })); },
     {{29, 0}, {30, 1}}},
};
// clang-format on

TEST(ActionTables, RunCallBacksWhenTheirTurnComes) {
    for (const CallCase& c : kCallCases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        int count = 0;
        // The counter's address goes into the action's call-backs, so the counter must stay alive
        // while frames are being stepped.
        stage.node->run(c.make(&count));
        int done = 0;
        for (auto [frame, expect] : c.countAfterFrame) {
            // Steps just the frames since the last check. From {47, 0} to {48, 1} that is one
            // frame, which ties the call to frame 48, the end of 0.8 s. For the endless row, 6
            // frames a pass make 100 calls by frame 600, with no drift allowed.
            stage.frames(frame - done);
            done = frame;
            EXPECT_EQ(count, expect) << "after frame " << frame;
        }
    }
}

TEST_F(Actions, StartedInsideAFrameTakeTheirFirstStepInTheNext) {
    node->setPosition(0, 0);
    // The delay ends in frame 10, so the call-back starts the move while that frame's actions are
    // being stepped.
    node->run(seq(delay(10 * kFrame), call([this] { node->run(moveBy(1, {60, 0})); })));
    frames(10);
    // The move covers 1 unit a frame, so a first step taken in the frame that started it would
    // show here as 1.
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 0.01);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01);
    // The sequence ended in frame 10 and the move in frame 70, so nothing is left running.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, StartedByATimerTakeTheirFirstStepInTheNextFrame) {
    // Timers fire before the frame's actions step; what they start still waits for the next frame.
    node->setPosition(0, 0);
    // Nine and a half frames put the due time well between two frames. Rounding to float can't
    // move it across a frame edge, and the timer fires in frame 10.
    node->scheduleOnce([this](float) { node->run(moveBy(1, {60, 0})); }, float(9.5 * kFrame), "start");
    frames(10);
    // Without this check, a timer that hadn't fired would also leave x at 0 and pass the next
    // line.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1) << "the timer has not fired";
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    frames(1);
    // One frame's share of 60 units in 60 frames. A value of 2 would mean that the step had also
    // been taken in the starting frame.
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

// A character hops while it walks: a move and a jump on one node add up.
TEST_F(Actions, MovesAndJumpsOnOneNodeAddUp) {
    node->setPosition(0, 0);
    node->run(moveBy(1, {120, 0}));
    // The jump has no distance of its own, so it adds height alone and leaves x to the walk.
    node->run(repeatForever(jumpBy(0.5, {0, 0}, 40, 1)));
    frames(15); // a quarter of the walk, half a hop: at the top
    EXPECT_NEAR(node->getPositionX(), 30, 0.01);
    EXPECT_NEAR(node->getPositionY(), 40, 0.01);
    // At frame 60 the walk is complete and the second hop has just landed, so y is back at 0.
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 120, 0.01);
    EXPECT_NEAR(node->getPositionY(), 0, 0.01);
}

TEST_F(Actions, TwoMovesAddUpAndCarryOnFromWhereTheGamePutTheNode) {
    node->setPosition(0, 0);
    node->run(moveBy(1, {60, 0}));
    node->run(moveBy(1, {0, 30}));
    frames(30);
    // The node is at x = 30 here and goes to 130. The remaining half of the move adds 30 more,
    // giving 160. A move that wrote positions worked out from its own start would pull the node
    // back to 60.
    node->setPositionX(node->getPositionX() + 100); // the game pushes it aside
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 160, 0.01);
    EXPECT_NEAR(node->getPositionY(), 30, 0.01);
}

TEST_F(Actions, AForeverActionNeverFinishes) {
    auto forever = repeatForever(rotateBy(0.5, 90));
    // The duration is read before std::move, because the local pointer gives the action up in the
    // next statement.
    EXPECT_EQ(forever->duration(), kForever);
    node->run(std::move(forever));
    frames(600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    // 600 frames are 10 s, or 20 turns of 90 degrees. The angle is expected to grow to 1810 and
    // not to wrap at 360.
    EXPECT_NEAR(node->getRotation(), 10 + 90 * 20, 0.05);
}

TEST_F(Actions, SequenceDurationIsTheSumAndSpawnTheLongest) {
    // The call adds nothing, so the sum is 0.4 + 0.25.
    EXPECT_DOUBLE_EQ(seq(delay(0.4), moveBy(0.25, {1, 0}), call([] {}))->duration(), 0.65);
    EXPECT_DOUBLE_EQ(spawn(delay(0.4), moveBy(0.25, {1, 0}))->duration(), 0.4);
    EXPECT_DOUBLE_EQ(repeat(delay(0.25), 3)->duration(), 0.75);
}

TEST(ActionTables, BlinkTogglesItsTimesAndLeavesVisibilityAsItWas) {
    // Both starts are tried because an action that just made the node visible at the end would
    // pass the first and fail the second.
    for (bool startVisible : {true, false}) {
        SCOPED_TRACE(startVisible ? "starts visible" : "starts hidden");
        Stage stage;
        stage.node->setVisible(startVisible);
        stage.node->run(blink(1, 5));
        int changes = 0;
        bool last = startVisible;
        for (int f = 0; f < 60; ++f) {
            // Five blinks in 60 frames take 12 frames each, so visibility changes about every 6
            // frames. Looking after each single frame catches all the changes.
            stage.frames(1);
            if (stage.node->isVisible() != last) ++changes, last = stage.node->isVisible();
        }
        // Five blinks are five hides and five shows, give or take the last one landing on the end.
        EXPECT_GE(changes, 9);
        EXPECT_LE(changes, 10);
        EXPECT_EQ(stage.node->isVisible(), startVisible);
    }
}

TEST_F(Actions, StoppedBlinkPutsVisibilityBack) {
    node->run(blink(1, 5));
    int f = 0;
    while (node->isVisible() && f < 60) frames(1), ++f;
    // The node must really be hidden before the stop. Otherwise the last check would pass without
    // anything having been put back.
    ASSERT_FALSE(node->isVisible()) << "never hidden";
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, StoppingLeavesTheValueWhereItWas) {
    // run() takes the action over and returns a plain pointer to it. The test uses that pointer
    // while the action runs and looks it up by tag once it is stopped.
    Action* move = node->run(moveTo(1, {160, 50}));
    move->setTag(7);
    node->run(rotateBy(1, 60));
    EXPECT_EQ(node->getActionByTag(7), move);
    frames(30);
    node->stopActionByTag(7);
    // The tag stops matching at once, without waiting for another frame.
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    frames(30);
    // Halfway from 100 to 160. The rotation was left running and reaches 10 + 60 after its full
    // second.
    EXPECT_NEAR(node->getPositionX(), 130, 0.01);
    EXPECT_NEAR(node->getRotation(), 70, 0.01) << "the other action went on";
}

TEST_F(Actions, StoppingFromItsOwnCallBackEndsTheSequence) {
    int after = 0;
    // The first call stops everything while its own sequence is being stepped. The second call
    // would otherwise follow in the same frame, as calls in a row do.
    node->run(seq(call([this] { node->stopAllActions(); }), call([&after] { ++after; })));
    // This second action checks that the stop reaches the node's other actions too. Its call would
    // come in frame 6, well within the 30 frames stepped.
    node->run(seq(delay(0.1), call([&after] { ++after; })));
    frames(30);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, PausedNodeHoldsItsActionsAndNotItsChildren) {
    Node* child = node->addChild(Node::create());
    node->setPosition(0, 0);
    node->run(moveBy(1, {60, 0}));
    child->run(moveBy(1, {60, 0}));
    frames(30);
    node->pause();
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 30, 0.01);
    // The child's position is relative to its parent, so 45 is its own progress over 30 + 15
    // frames, untouched by the pause above it.
    EXPECT_NEAR(child->getPositionX(), 45, 0.01);
    node->resume();
    frames(30);
    // The 15 held frames don't count towards the move, which still gets its full 60 steps.
    EXPECT_NEAR(node->getPositionX(), 60, 0.01);
}

// Pausing reaches actions whichever way they are held: run on a node already paused, or paused by
// another node's call-back in the middle of a frame, before its own turn.
TEST_F(Actions, PausedBeforeItsTurnHoldsTheActionFromThatFrame) {
    Node* other = scene->addChild(Node::create());
    node->setPosition(0, 0);
    node->pause();
    // Started while the node is already paused, so the action has to pick up the hold from the
    // node.
    node->run(moveBy(1, {60, 0}));
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0);
    node->resume();
    frames(30);
    // The move has had just the 30 frames since resume(). Had the held time counted, x would be
    // 60.
    EXPECT_NEAR(node->getPositionX(), 30, 0.01);

    // The call-back's action runs ahead of the other node's move in the frame it pauses it.
    other->setPosition(0, 0);
    // Must be started before the other node's move, since actions step in the order they were
    // started. The pause in frame 6 then comes ahead of the move's sixth step.
    node->run(seq(delay(0.1), call([other] { other->pause(); })));
    other->run(moveBy(1, {60, 0}));
    frames(6);
    const float held = other->getPositionX();
    frames(10);
    EXPECT_EQ(other->getPositionX(), held);
    // Five steps of 1 unit. A pause that took effect a frame late would give 6.
    EXPECT_NEAR(held, 5, 0.01);
}

// A hold loses nothing, whether it falls in the middle of a move inside a repeated sequence or comes
// from the sequence's own call-back in the frame where one move hands over to the next: once resumed,
// the node stands exactly where a twin stands that started as many frames later and never paused.
TEST(ActionTables, HeldInsideASequenceGoesOnExactlyAsIfStartedLater) {
    struct Case {
        const char* name;
        bool pausedByItsCallBack;
    };
    for (const Case& c : {Case{"in the middle of a move", false}, Case{"by its own call-back", true}}) {
        SCOPED_TRACE(c.name);
        Stage stage;
        Node* held = stage.node;
        Node* twin = stage.scene->addChild(Node::create());
        // The twin must match in each property compared later, because moves and turns add to what
        // is already there.
        twin->setPosition(held->getPosition()), twin->setScale(2), twin->setRotation(10);
        // The call-back holds its node the first time round only.
        auto cycle = [](Node* pauses) {
            // The flag lives inside the call-back and lasts from pass to pass, which is why the
            // lambda is mutable. The twin gets the same chain with a null node, so both go through
            // identical steps.
            return repeatForever(seq(moveBy(0.25, {30, 0}), call([pauses, first = true]() mutable {
                                         if (pauses && first) pauses->pause();
                                         first = false;
                                     }),
                                     moveBy(0.2, {0, 12}), rotateBy(0.3, 45), scaleTo(0.1, 1.5f)));
        };
        held->run(cycle(c.pausedByItsCallBack ? held : nullptr));
        stage.frames(7);
        // The twin starts 7 frames late and the other node is later held for 7 frames, so both
        // have had the same number of steps when the hold ends. The two counts must be changed
        // together.
        twin->run(cycle(nullptr));
        // The first move ends in frame 15, where the call-back runs; the other case holds it in frame 10.
        stage.frames(c.pausedByItsCallBack ? 8 : 3);
        if (!c.pausedByItsCallBack) held->pause();
        // Confirms that the hold is really in place, above all when the call-back was meant to
        // cause it.
        ASSERT_TRUE(held->isPaused());
        const Vec2 at = held->getPosition();
        stage.frames(7);
        EXPECT_EQ(held->getPosition(), at);
        held->resume();
        // One cycle lasts 0.85 s, or 51 frames, so 120 frames go through more than two cycles and
        // each change from one part to the next.
        for (int frame = 0; frame < 120; ++frame) {
            stage.frames(1);
            // Compared exactly and not within a margin, since equal steps must give equal floats.
            // A sliver of time lost or added by the hold would show as a difference.
            ASSERT_EQ(held->getPosition(), twin->getPosition()) << "frame " << frame;
            ASSERT_EQ(held->getRotation(), twin->getRotation()) << "frame " << frame;
            ASSERT_EQ(held->getScaleX(), twin->getScaleX()) << "frame " << frame;
        }
    }
}

// Resuming a node that was never held changes nothing: it goes on exactly as its twin.
TEST_F(Actions, ResumedWithoutAHoldGoesOnAsItWas) {
    Node* twin = scene->addChild(Node::create());
    twin->setPosition(node->getPosition()), twin->setScale(2), twin->setRotation(10);
    auto cycle = [] { return repeatForever(seq(moveBy(0.25, {30, 0}), rotateBy(0.3, 45))); };
    node->run(cycle());
    twin->run(cycle());
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        // Resumes in frames 3, 10, 17 and so on, which fall at different points of the 33-frame
        // cycle, during both moves and turns.
        if (frame % 7 == 3) node->resume();
        ASSERT_EQ(node->getPosition(), twin->getPosition()) << "frame " << frame;
        ASSERT_EQ(node->getRotation(), twin->getRotation()) << "frame " << frame;
    }
}

TEST_F(Actions, RemoveSelfTakesTheNodeOutAtItsTurn) {
    node->run(seq(delay(0.1), removeSelf()));
    // The removal is due in frame 6. After it the test asks the scene alone, because the node is
    // gone.
    frames(5);
    EXPECT_EQ(scene->childCount(), 1u);
    frames(1);
    EXPECT_EQ(scene->childCount(), 0u);
}

// A move running inside a repeat and a sequence steps no more once stopped, however and whenever it is
// stopped: between frames, by a call-back that steps before it or after it in the same frame, and after
// the list of running actions has been pruned around it.
TEST(ActionTables, NestedMovesStopAtOnceHoweverTheyAreStopped) {
    struct Stopper {
        const char* name;
        // All the ways to stop share one signature, so each ignores the argument it doesn't need.
        // The tag 3 is the one given to the walk below.
        void (*stop)(Node*, Action*);
    };
    const Stopper stoppers[] = {
        {"stopAction", [](Node* n, Action* a) { n->stopAction(a); }},
        {"stopActionByTag", [](Node* n, Action*) { n->stopActionByTag(3); }},
        {"stopAllActions", [](Node* n, Action*) { n->stopAllActions(); }},
    };
    enum class When { BetweenFrames, EarlierCallBack, LaterCallBack, AfterPruning };
    for (const Stopper& s : stoppers) {
        for (When when :
             {When::BetweenFrames, When::EarlierCallBack, When::LaterCallBack, When::AfterPruning}) {
            // Indexed by the enum's value, so the names must stay in the order of the enum.
            const char* whenName[] = {"between frames", "by an earlier call-back", "by a later call-back",
                                      "after pruning"};
            SCOPED_TRACE(std::string(s.name) + " " + whenName[int(when)]);
            Stage stage;
            Node* walker = stage.node;
            walker->setPosition(0, 0);
            Action* walk = nullptr;
            // Stays at -1 if the stop doesn't happen, which the check for a position above 0 then
            // catches.
            float stoppedAt = -1;
            // Captures by reference because the walk is started further down. The pointer is
            // filled in before any frame can run the call-back.
            auto stopNow = [&] {
                stoppedAt = walker->getPositionX();
                s.stop(walker, walk);
            };
            Node* other = stage.scene->addChild(Node::create());
            // Started before the walk, so in frame 20 it stops the walk ahead of that frame's
            // step, at x = 19. The later call-back runs after the step and finds x = 20.
            if (when == When::EarlierCallBack) other->run(seq(delay(20 * kFrame), call(stopNow)));
            // A short action before the walk: once it ends and is pruned, the walk moves up the list.
            if (when == When::AfterPruning) walker->run(delay(2 * kFrame));
            walk = walker->run(repeatForever(seq(moveBy(0.5, {30, 0}), moveBy(0.5, {-30, 0}))));
            walk->setTag(3);
            if (when == When::LaterCallBack) other->run(seq(delay(20 * kFrame), call(stopNow)));
            stage.frames(20);
            if (when == When::BetweenFrames || when == When::AfterPruning) stopNow();
            ASSERT_GT(stoppedAt, 0) << "the walk never started";
            stage.frames(20);
            EXPECT_FLOAT_EQ(walker->getPositionX(), stoppedAt);
            // The walk would repeat for ever, so a count of 0 shows that it was dropped from the
            // list as well as halted.
            EXPECT_EQ(walker->getNumberOfRunningActions(), 0);
        }
    }
}

} // namespace
