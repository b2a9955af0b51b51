// Per-frame updates and interval timers over frames of 1/60 s: timers catch up, count from the next frame,
// honour their delay and repeat count, and stop when unscheduled, paused or re-keyed.
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

// A whole second is 60 of these steps, so 0.1 s falls on frame 6 and 0.25 s on frame 15.
constexpr double kFrame = 1.0 / 60.0;

// A fresh engine with a running scene and one node in it.
struct Stage {
    // Declared first, so the engine exists before the constructor body creates a scene and
    // outlasts the two plain pointers, which own nothing.
    Engine engine;
    Scene* scene = nullptr;
    Node* node = nullptr;

    Stage() {
        auto s = Scene::create();
        // The pointer is taken before the move, because s is empty once the director owns the
        // scene.
        scene = s.get();
        director().runWithScene(std::move(s));
        node = scene->addChild(Node::create());
    }
    // Time advances by the step passed in and not by a clock, so the counts below do not depend on
    // how fast the machine runs.
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(kFrame);
    }
};

class Timers : public ::testing::Test, public Stage {};

// How a row schedules its counting call-back.
enum class Kind { Forever, Repeat, Once };

// The frame is counted from the scheduling, not from the previous checkpoint, so a row must list
// its checkpoints in ascending order.
struct Checkpoint {
    int frame, atLeast, atMost;
};

// Forever ignores repeat and delay, and Once ignores interval and repeat; those rows hold 0 there.
struct TimerCase {
    const char* name;
    Kind kind;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<Checkpoint> checks;
};

const TimerCase kTimerCases[] = {
    {"0.015 s fires 66 or 67 times a second", Kind::Forever, 0.015f, 0, 0, {{1, 1, 1}, {60, 66, 67}}},
    {"0.015 s keeps up over ten seconds", Kind::Forever, 0.015f, 0, 0, {{600, 666, 667}}},
    {"shorter than a frame fires several times in one",
     Kind::Forever,
     0.005f,
     0,
     0,
     {{1, 3, 3}, {60, 199, 200}}},
    {"0.1 s waits a whole interval",
     Kind::Forever,
     0.1f,
     0,
     0,
     {{5, 0, 0}, {6, 1, 1}, {59, 9, 9}, {60, 10, 10}}},
    {"interval 0 fires every frame", Kind::Forever, 0, 0, 0, {{1, 1, 1}, {60, 60, 60}}},
    {"repeat 2 after a delay of 0.2 s",
     Kind::Repeat,
     0.1f,
     2,
     0.2f,
     {{11, 0, 0}, {12, 1, 1}, {17, 1, 1}, {18, 2, 2}, {24, 3, 3}, {120, 3, 3}}},
    {"repeat 0 fires once", Kind::Repeat, 0.25f, 0, 0, {{14, 0, 0}, {15, 1, 1}, {120, 1, 1}}},
    {"once after 0.5 s", Kind::Once, 0, 0, 0.5f, {{29, 0, 0}, {30, 1, 1}, {120, 1, 1}}},
};

TEST(TimerTables, FireAsManyTimesAsWholeIntervalsHavePassed) {
    for (const TimerCase& c : kTimerCases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so the key "t" and the elapsed time start afresh.
        Stage stage;
        int fired = 0;
        auto count = [&fired](float) { ++fired; };
        switch (c.kind) {
        case Kind::Forever:
            stage.node->schedule(count, c.interval, "t");
            break;
        case Kind::Repeat:
            stage.node->schedule(count, c.interval, c.repeat, c.delay, "t");
            break;
        case Kind::Once:
            stage.node->scheduleOnce(count, c.delay, "t");
            break;
        }
        int done = 0;
        for (const Checkpoint& k : c.checks) {
            // Runs just the frames still to go: checkpoints 11, 12 and 17 take 11, 1 and 5 steps.
            stage.frames(k.frame - done);
            done = k.frame;
            EXPECT_GE(fired, k.atLeast) << "after frame " << k.frame;
            EXPECT_LE(fired, k.atMost) << "after frame " << k.frame;
        }
        // A Forever timer has no last call, so it is rightly still scheduled here.
        if (c.kind != Kind::Forever) {
            EXPECT_FALSE(stage.node->isScheduled("t")) << "a spent timer stays";
        }
    }
}

TEST_F(Timers, PerFrameUpdateGetsTheFrameTime) {
    struct Ticking : Node {
        int calls = 0;
        float total = 0;
        void update(float dt) override { ++calls, total += dt; }
    };
    auto* t = scene->addChild(std::make_unique<Ticking>());
    t->scheduleUpdate();
    frames(60);
    EXPECT_EQ(t->calls, 60);
    // Sixty float additions of 1/60 round a little, hence the tolerance.
    EXPECT_NEAR(t->total, 1.0f, 1e-4);
    t->unscheduleUpdate();
    frames(10);
    EXPECT_EQ(t->calls, 60);
}

TEST_F(Timers, StartedInsideAFrameCountFromTheNext) {
    int fired = 0;
    // The action schedules the timer during frame 10. Its 0.05 s are three frames, counted as 11,
    // 12 and 13; if frame 10 counted too, the call would already come on frame 12.
    node->run(seq(delay(10 * kFrame), call([&] { node->schedule([&](float) { ++fired; }, 0.05f, "late"); })));
    frames(12);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, SchedulingAKeyAgainChangesItsInterval) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.5f, "k");
    // Both call-backs raise the same counter, so a surviving 0.5 s timer would add two calls and
    // give 12 instead of 10.
    node->schedule([&](float) { ++fired; }, 0.1f, "k");
    frames(60);
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(director().scheduler().timerCount(), 1u);
}

TEST_F(Timers, UnscheduledFromItsOwnCallBackFiresNoMore) {
    int fired = 0;
    // The interval fits three times into one frame, so further calls are already due when the
    // first one unschedules the timer.
    node->schedule(
        [&](float) {
            ++fired;
            node->unschedule("self");
        },
        0.005f, "self");
    frames(30);
    EXPECT_EQ(fired, 1) << "catching up went on after the timer was unscheduled";
    EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(Timers, OneCallBackCancelsAnotherOfTheSameFrame) {
    int first = 0, second = 0;
    // Both timers fall due on frame 6, and "a" was scheduled first, so it must take "b" out before
    // its turn in that same frame.
    node->schedule(
        [&](float) {
            ++first;
            node->unschedule("b");
        },
        0.1f, "a");
    node->schedule([&](float) { ++second; }, 0.1f, "b");
    frames(60);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);
}

TEST_F(Timers, PausedNodeHoldsItsTimers) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.1f, "p");
    frames(30);
    node->pause();
    // The paused second must not be made up later: catching up would add ten calls after the
    // resume.
    frames(60);
    EXPECT_EQ(fired, 5);
    node->resume();
    frames(30);
    EXPECT_EQ(fired, 10);
}

TEST_F(Timers, UnscheduleAllStopsUpdatesAndTimers) {
    struct Ticking : Node {
        int calls = 0;
        void update(float) override { ++calls; }
    };
    auto* t = scene->addChild(std::make_unique<Ticking>());
    int fired = 0;
    t->scheduleUpdate();
    t->schedule([&](float) { ++fired; }, 0.1f, "x");
    // Six frames are 0.1 s, giving six updates and one timer call before both are stopped.
    frames(6);
    t->unscheduleAllCallbacks();
    frames(60);
    EXPECT_EQ(t->calls, 6);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

} // namespace
