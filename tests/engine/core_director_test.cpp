// The scene runner: scene replacement taking effect after the frame's updates, nodes removed from inside
// their own call-backs (nothing of them runs again, their memory goes at the end of the frame), pause,
// end, and the design resolution with its screen-to-design mapping.
#include "engine/backend/memory_policy.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/platform/event_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace eng;

// Each test changes the scene tree while the director is in the middle of a frame and then checks
// what still ran and what was freed. Within one frame, timers and updates come first, then actions
// in the order they were started, and last the scene swap and the freeing of removed nodes. Many
// tests rely on that order to place a call-back before or after its target. Counters and flags
// held by the test outlive the nodes, so they can be read when the nodes are gone.
constexpr double kFrame = 1.0 / 60.0;

// A node that tells when its memory goes.
struct Watched : Node {
    // Points at a flag owned by the test, which has to outlive the node because the destructor
    // writes to it.
    bool* freed;
    explicit Watched(bool* f) : freed(f) {}
    ~Watched() override { *freed = true; }
};

struct Stage {
    Engine engine;
    Scene* scene = nullptr;

    Stage() {
        auto s = Scene::create();
        // Read before the scene is handed over. The pointer is good until the scene is replaced.
        scene = s.get();
        director().runWithScene(std::move(s));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(kFrame);
    }
};

// Two names for the same set-up, which group the tests by subject in the results.
class Scenes : public ::testing::Test, public Stage {};
class Removal : public ::testing::Test, public Stage {};

TEST_F(Scenes, TheFirstSceneRunsAtOnce) {
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_FALSE(director().hasPendingScene());
}

TEST_F(Scenes, AReplacementTakesEffectAfterTheFramesUpdates) {
    Node* early = scene->addChild(Node::create());
    Node* late = scene->addChild(Node::create());
    Scene* next = nullptr;
    std::vector<std::string> seen;
    // Started first and so stepped first: the replacement is already waiting when the second
    // call-back looks.
    early->run(call([&] {
        auto s = Scene::create();
        next = s.get();
        director().replaceScene(std::move(s));
        seen.push_back(director().getRunningScene() == scene ? "old" : "new");
    }));
    // Stepped after the replacement was asked for, in the same frame: still the old scene.
    late->run(call([&] { seen.push_back(director().getRunningScene() == scene ? "old" : "new"); }));
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"old", "old"}));
    // The swap belongs to the same mainLoop() call, so one frame is enough to see the new scene
    // running.
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
}

TEST_F(Scenes, TheOldScenesActionsTimersAndMemoryGoWithIt) {
    bool freed = false;
    auto* w = scene->addChild(std::make_unique<Watched>(&freed));
    int ticks = 0;
    // An interval of 0 fires once in each frame, so a timer that survived the swap would show in
    // the count at once.
    w->schedule([&](float) { ++ticks; }, 0, "tick");
    w->run(repeatForever(seq(delay(kFrame), call([&] { ++ticks; }))));
    w->run(call([] { director().replaceScene(Scene::create()); }));
    frames(1);
    EXPECT_TRUE(freed) << "the old scene is freed at the end of the frame that swapped it out";
    // The count is kept here because the timer may rightly have fired in the swap frame itself.
    // What matters is that it doesn't grow afterwards.
    int afterSwap = ticks;
    frames(10);
    EXPECT_EQ(ticks, afterSwap);
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
    EXPECT_EQ(director().runningActionCount(), 0u);
}

TEST_F(Scenes, TheLaterOfTwoReplacementsWins) {
    bool firstFreed = false;
    int firstRan = 0;
    Scene* second = nullptr;
    scene->run(call([&] {
        auto first = Scene::create();
        auto* child = first->addChild(std::make_unique<Watched>(&firstFreed));
        // The scene that loses is given a timer and an action, so that either would be noticed if
        // it ran before or after the scene was freed.
        child->schedule([&](float) { ++firstRan; }, 0, "t");
        child->run(repeatForever(seq(delay(kFrame), call([&] { ++firstRan; }))));
        director().replaceScene(std::move(first));
        auto s = Scene::create();
        second = s.get();
        director().replaceScene(std::move(s));
    }));
    frames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(firstFreed);
    frames(3);
    EXPECT_EQ(firstRan, 0);
}

// The window gives a left screen's memory back once the next one is drawn: it counts the screens that
// really ran (the director's count, whatever address a new screen gets), not the frames drawn of them.
TEST_F(Scenes, EachScreenThatRanIsCountedOnceAndGivesMemoryBackOnce) {
    FreedMemoryReturner window;
    EXPECT_EQ(director().scenesSwapped(), 1u) << "the first scene";
    window.afterDraw(director().scenesSwapped());
    // A second draw with the same count must not be taken for a new screen.
    window.afterDraw(director().scenesSwapped());
    EXPECT_EQ(window.returns(), 0) << "the first screen replaces nothing";

    // A loading screen, then a room, then another room, each drawn for a few frames.
    for (int screen = 1; screen <= 3; ++screen) {
        director().replaceScene(Scene::create());
        // The count starts at 1 for the first scene, so before the swap it equals the loop number:
        // 1, 2, then 3. The request alone doesn't raise it.
        EXPECT_EQ(director().scenesSwapped(), uint64_t(screen)) << "not before the frame swaps it in";
        for (int f = 0; f < 3; ++f) {
            frames(1);
            window.afterDraw(director().scenesSwapped());
        }
        // Three draws of one screen add one return between them, so the total follows the number
        // of replacements.
        EXPECT_EQ(window.returns(), screen);
    }
    // Two replacements asked for in one frame: only the later one ever runs.
    director().replaceScene(Scene::create());
    director().replaceScene(Scene::create());
    frames(1);
    // One first scene, three from the loop and one from the double request.
    EXPECT_EQ(director().scenesSwapped(), 5u);
}

TEST_F(Scenes, ASceneStartedInItsOwnSetUpStepsFromTheFrameAfterTheSwap) {
    Node* mover = nullptr;
    scene->run(call([&] {
        auto s = Scene::create();
        mover = s->addChild(Node::create());
        mover->run(moveBy(1, {60, 0}));
        director().replaceScene(std::move(s));
    }));
    frames(1);
    // The move was started in the frame that swapped the scene in, and a step taken in that frame
    // would show as 1.
    EXPECT_EQ(mover->getPositionX(), 0);
    frames(30);
    EXPECT_NEAR(mover->getPositionX(), 30, 0.01);
}

TEST_F(Scenes, PauseHoldsEveryUpdateAndResumeGoesOn) {
    Node* n = scene->addChild(Node::create());
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.1f, "t");
    n->run(moveBy(1, {60, 0}));
    frames(30);
    director().pause();
    EXPECT_TRUE(director().isPaused());
    frames(60);
    // A timer of 0.1 s fires every 6 frames, so 30 frames give 5. The 60 paused frames would have
    // added 10 more.
    EXPECT_EQ(fired, 5);
    EXPECT_NEAR(n->getPositionX(), 30, 0.01);
    director().resume();
    frames(30);
    // The next 30 frames add 5 again, with no burst to catch up on the paused time.
    EXPECT_EQ(fired, 10);
    EXPECT_NEAR(n->getPositionX(), 60, 0.01);
}

TEST_F(Scenes, EndIsRecordedOnce) {
    scene->run(call([] {
        director().end();
        director().end();
    }));
    frames(1);
    EXPECT_TRUE(director().hasEnded());
    int exits = 0;
    // Adds 1 for each matching event, so the two calls to end() must leave a single record.
    for (const RecordedEvent& e : engine.log().events()) exits += e.kind == "exit";
    EXPECT_EQ(exits, 1);
}

TEST_F(Scenes, FramesAndTimeAddUp) {
    frames(120);
    EXPECT_EQ(director().frames(), 120u);
    EXPECT_NEAR(director().time(), 2.0, 1e-9);
}

TEST_F(Removal, RemoveSelfInASequenceStopsWhatFollows) {
    bool freed = false;
    auto* w = scene->addChild(std::make_unique<Watched>(&freed));
    int after = 0;
    w->run(seq(delay(0.1), removeSelf(), call([&] { ++after; })));
    // A separate action on the same node, due in frame 12. It shows that removal ends the node's
    // other actions and not just the sequence that asked for it.
    w->run(seq(delay(0.2), call([&] { ++after; })));
    frames(5);
    EXPECT_FALSE(freed);
    frames(1);
    EXPECT_TRUE(freed);
    EXPECT_EQ(scene->childCount(), 0u);
    frames(30);
    EXPECT_EQ(after, 0);
}

TEST_F(Removal, ANodeRemovedFromItsOwnCallBackLivesToTheEndOfTheFrame) {
    bool freed = false;
    auto* w = scene->addChild(std::make_unique<Watched>(&freed));
    // Starts as true so that the test fails if the call-back doesn't run at all.
    bool freedInside = true;
    w->run(call([&] {
        w->removeFromParent();
        // Still safe to touch: the memory goes when the frame ends.
        w->setPosition(1, 1);
        freedInside = freed;
    }));
    frames(1);
    EXPECT_FALSE(freedInside);
    EXPECT_TRUE(freed);
}

TEST_F(Removal, ATimerRemovingItsNodeFiresNoMore) {
    Node* n = scene->addChild(Node::create());
    Node* child = n->addChild(Node::create());
    int fired = 0, childFired = 0;
    // Shorter than a frame: it would catch up several times in one frame.
    n->schedule(
        [&](float) {
            ++fired;
            n->removeFromParent();
        },
        0.004f, "t");
    // This timer was set after the parent's, so its turn comes when the parent has already been
    // removed in the first frame.
    child->schedule([&](float) { ++childFired; }, 0, "c");
    child->run(repeatForever(seq(delay(0.001), call([&] { ++childFired; }))));
    frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(childFired, 0) << "the child went with its parent in the same frame";
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(Removal, AnUpdateRemovingANodeStepsNoMoreOfItsActions) {
    struct Remover : Node {
        Node* victim = nullptr;
        void update(float) override {
            // The pointer is cleared at once because the update runs again in later frames, when
            // the victim's memory is gone.
            if (victim) victim->removeFromParent(), victim = nullptr;
        }
    };
    Node* victim = scene->addChild(Node::create());
    int calls = 0;
    victim->run(repeatForever(seq(delay(kFrame / 2), call([&] { ++calls; }))));
    frames(2);
    // Taken before the remover joins in. Were the victim's action stepped even once more, the
    // half-frame delay would raise the count.
    int before = calls;
    auto* r = scene->addChild(std::make_unique<Remover>());
    r->victim = victim;
    r->scheduleUpdate();
    frames(3);
    EXPECT_EQ(calls, before) << "updates run before actions in a frame";
}

TEST_F(Removal, ACallBackRemovingOtherNodesSkipsTheirActions) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i) nodes.push_back(scene->addChild(Node::create()));
    std::vector<int> stepped(6, 0);
    auto count = [&](int i) {
        // The index is copied into the call-back, as the helper's parameter is gone by the time it
        // runs. The vector is shared by reference and outlives the steps.
        nodes[size_t(i)]->run(
            repeatForever(seq(delay(kFrame), call([&stepped, i] { ++stepped[size_t(i)]; }))));
    };
    // Actions step in the order they were started: three, then a call that removes a node whose action
    // stepped before it, one whose action comes after it, and its own, then three more.
    for (int i = 0; i < 3; ++i) count(i);
    nodes[3]->run(call([&] {
        nodes[1]->removeFromParent();
        nodes[5]->removeFromParent();
        nodes[3]->removeFromParent();
    }));
    for (int i = 3; i < 6; ++i) count(i);
    frames(1);
    // Nodes 0, 1 and 2 step before the removal. Nodes 3 and 5 are gone when their turn comes, and
    // node 4 still steps, so removing its neighbours must not make the list skip it.
    EXPECT_EQ(stepped, (std::vector<int>{1, 1, 1, 0, 1, 0}));
    frames(1);
    // Node 1 keeps the one step it made before it was removed. Nodes 0, 2 and 4 go on.
    EXPECT_EQ(stepped, (std::vector<int>{2, 1, 2, 0, 2, 0}));
    EXPECT_EQ(scene->childCount(), 3u);
}

TEST_F(Removal, ANodeDroppedWithoutRemovalLeavesNothingBehind) {
    // Not part of any scene: the test owns this node, and resetting the pointer destroys it on the
    // spot.
    auto loose = Node::create();
    Node* keeper = scene->addChild(Node::create());
    Node* other = scene->addChild(Node::create());
    int fired = 0, otherSteps = 0;
    // The keeper steps first and drops the loose node, whose actions come next in the frame.
    keeper->run(seq(delay(kFrame), call([&] { loose.reset(); }), delay(kFrame)));
    loose->schedule([&](float) { ++fired; }, 0, "t");
    loose->run(repeatForever(seq(delay(kFrame), call([&] { ++fired; }))));
    director().input().addTouchListener(loose.get());
    other->run(repeatForever(seq(delay(kFrame), call([&] { ++otherSteps; }))));
    frames(4);
    EXPECT_EQ(fired, 1) << "only the timer, which ran before the actions of the first frame";
    EXPECT_EQ(otherSteps, 4) << "one step a frame for the node after it";
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
    EXPECT_EQ(director().input().touchListenerCount(), 0u);
    // The keeper's sequence ended in frame 2 and the loose node's action went with the node, which
    // leaves the endless one.
    EXPECT_EQ(director().runningActionCount(), 1u);
}

TEST_F(Removal, RemovingAllChildrenAndReaddingInOneCallBack) {
    for (int i = 0; i < 5; ++i) scene->addChild(Node::create())->run(repeatForever(delay(0.1)));
    scene->run(call([&] {
        scene->removeAllChildren();
        // Added after the clearing in the same call-back, so the removal must take just the five
        // old nodes and spare this one.
        scene->addChild(Node::create())->run(moveBy(1, {10, 0}));
    }));
    frames(2);
    EXPECT_EQ(scene->childCount(), 1u);
    // The scene itself and its one new child.
    EXPECT_EQ(director().nodeCount(), 2u);
    EXPECT_EQ(director().runningActionCount(), 1u);
}

TEST_F(Removal, ReparentingKeepsActionsAndTimers) {
    Node* a = scene->addChild(Node::create());
    Node* b = scene->addChild(Node::create());
    Node* n = a->addChild(Node::create());
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0, "t");
    n->run(moveBy(1, {60, 0}));
    frames(30);
    n->reparentTo(b, 0);
    // Removing the old parent takes its children along, so the node survives just because it has
    // already moved to the other one.
    a->removeFromParent();
    frames(30);
    EXPECT_EQ(n->parent(), b);
    // One call for each of the 60 frames: none was lost and none doubled by the move to a new
    // parent.
    EXPECT_EQ(fired, 60);
    EXPECT_NEAR(n->getPositionX(), 60, 0.01);
}

struct FitCase {
    const char* name;
    Size frame;
    // With a frame of 1280 by 720, pixel (320, 180) gives x = 320 * 1024 / 1280 = 256. Downwards,
    // 180 * 768 / 720 = 192, and counted from the bottom that is 768 - 192 = 576.
    Vec2 pixel;
    Vec2 design;
};

// Exact fit stretches each axis on its own; pixels count from the top-left, design units from the
// bottom-left.
const FitCase kFitCases[] = {
    {"same size, top-left corner", {1024, 768}, {0, 0}, {0, 768}},
    {"same size, bottom-right corner", {1024, 768}, {1024, 768}, {1024, 0}},
    {"twice the size", {2048, 1536}, {200, 100}, {100, 718}},
    {"wide screen stretches x", {1280, 768}, {640, 384}, {512, 384}},
    {"wide screen, a quarter across", {1280, 720}, {320, 180}, {256, 576}},
    {"tall screen stretches y", {1024, 1536}, {512, 0}, {512, 768}},
};

TEST(DesignResolution, ExactFitMapsScreenPixelsOntoTheDesignArea) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        // The director takes the view over, so the test reaches it through the getter from here
        // on.
        director().setOpenGLView(std::make_unique<GLView>("test", c.frame));
        director().getOpenGLView()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
        // The window size seen by the game is the design size, whatever the size of the frame.
        EXPECT_EQ(director().getWinSize(), Size(1024, 768));
        Vec2 d = director().getOpenGLView()->pixelsToDesign(c.pixel);
        EXPECT_NEAR(d.x, c.design.x, 1e-3);
        EXPECT_NEAR(d.y, c.design.y, 1e-3);
    }
}

TEST(DesignResolution, WithoutOneTheWindowIsTheFrame) {
    Engine engine;
    // With no view set, the size falls back to 1024 by 768. With a view but no design size, it is
    // the view's own frame.
    EXPECT_EQ(director().getWinSize(), Size(1024, 768));
    director().setOpenGLView(std::make_unique<GLView>("test", Size{800, 600}));
    EXPECT_EQ(director().getWinSize(), Size(800, 600));
    director().setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30);
}

} // namespace
