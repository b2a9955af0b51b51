// Touches and keys: listeners visited topmost first (global z, then the tree), claiming at began, the
// enabled flag mid-touch, and nodes or scenes going away while a touch is being delivered.
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace eng;

// A fixed step keeps time exact in the tests: 60 frames make one second, whatever the speed of the
// machine.
constexpr double kFrame = 1.0 / 60.0;

// A running scene whose nodes each get a listener that writes "<event> <name>" to a journal.
struct Stage {
    // Members are destroyed in reverse order, so the loose node, with any listener on it, goes
    // while the engine is still there. Keep the engine first.
    Engine engine;
    // Not owned: the director takes the scene in the constructor. Once a test has replaced the
    // scene and run a frame, this pointer must not be followed.
    Scene* scene = nullptr;
    std::vector<std::string> journal;
    std::unique_ptr<Node> loose; // a node in no scene

    Stage() {
        auto s = Scene::create();
        // The pointer has to be read before the move empties the unique_ptr.
        scene = s.get();
        director().runWithScene(std::move(s));
    }
    InputDispatcher& input() { return director().input(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(kFrame);
    }
    // The parent owns the new node; the pointer returned is good only while the node stays in the
    // tree.
    Node* add(Node* parent, const std::string& name, int z = 0) {
        auto n = Node::create();
        n->setName(name);
        return parent->addChild(std::move(n), z);
    }
    // Claims every touch unless told otherwise, and records all four events.
    TouchListener* listen(Node* n, bool claims = true, const std::string& label = {}) {
        // A label tells apart two listeners on one node, which would otherwise write the same
        // name. The name is copied into each handler, so later changes to the node do not alter
        // the journal.
        std::string name = label.empty() ? n->getName() : label;
        TouchListener* l = input().addTouchListener(n);
        l->onTouchBegan = [this, name, claims](Touch*) {
            journal.push_back("began " + name);
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*) { journal.push_back("moved " + name); };
        l->onTouchEnded = [this, name](Touch*) { journal.push_back("ended " + name); };
        l->onTouchCancelled = [this, name](Touch*) { journal.push_back("cancelled " + name); };
        return l;
    }
    // Joins the entries with ", " and empties the journal, so each call reports only what happened
    // since the one before: "began a" and "ended a" give "began a, ended a", and silence gives "".
    std::string take() {
        std::string out;
        for (const std::string& e : journal) out += (out.empty() ? "" : ", ") + e;
        journal.clear();
        return out;
    }
};

// The test framework builds a new fixture for each test, so each starts with its own engine,
// running scene and empty journal.
class Touches : public ::testing::Test, public Stage {};

struct OrderCase {
    const char* name;
    std::function<void(Stage&)> build;
    // The whole journal after a single began. The listeners here claim but do not swallow, so the
    // touch visits every eligible one and the full order shows.
    const char* began;
};

const OrderCase kOrderCases[] = {
    {"siblings of equal z: the one added last is on top",
     [](Stage& s) {
         s.listen(s.add(s.scene, "a"));
         s.listen(s.add(s.scene, "b"));
         s.listen(s.add(s.scene, "c"));
     },
     "began c, began b, began a"},
    {"local z before the order of adding",
     [](Stage& s) {
         // Added in the order 5, -1, 0, so neither the order of adding nor its reverse gives the
         // expected 5, 0, -1.
         s.listen(s.add(s.scene, "high", 5));
         s.listen(s.add(s.scene, "low", -1));
         s.listen(s.add(s.scene, "middle", 0));
     },
     "began high, began middle, began low"},
    {"children above their parent, negative ones below it",
     [](Stage& s) {
         // Touch order is drawing order reversed: "under" is drawn before its parent and "over"
         // after it, so "over" hears first and "under" last.
         Node* parent = s.add(s.scene, "parent");
         s.listen(parent);
         s.listen(s.add(parent, "under", -1));
         s.listen(s.add(parent, "over", 0));
     },
     "began over, began parent, began under"},
    {"a whole subtree above an earlier sibling's",
     [](Stage& s) {
         // A z-order counts only among siblings. The 3 of "first.child" does not lift it above
         // "second", whose whole subtree, even the child at -2, is visited before anything under
         // "first".
         Node* first = s.add(s.scene, "first");
         s.listen(s.add(first, "first.child", 3));
         Node* second = s.add(s.scene, "second");
         s.listen(second);
         s.listen(s.add(second, "second.under", -2));
     },
     "began second, began second.under, began first.child"},
    {"global z before the tree",
     [](Stage& s) {
         // Global z outweighs every local one: "deep" comes first with global 1 although its
         // parent sits at -5, and "below" comes last with global -1 although its local z is 20.
         // "top" keeps the default between them.
         Node* deep = s.add(s.add(s.scene, "first", -5), "deep");
         deep->setGlobalZOrder(1);
         s.listen(deep);
         s.listen(s.add(s.scene, "top", 10));
         Node* below = s.add(s.scene, "below", 20);
         below->setGlobalZOrder(-1);
         s.listen(below);
     },
     "began deep, began top, began below"},
    {"two listeners on one node: the one added last first",
     [](Stage& s) {
         Node* n = s.add(s.scene, "n");
         s.listen(n, true, "n.1");
         s.listen(n, true, "n.2");
     },
     "began n.2, began n.1"},
    {"a z-order changed later moves the node to the top of its equals",
     [](Stage& s) {
         Node* a = s.add(s.scene, "a");
         s.listen(a);
         s.listen(s.add(s.scene, "b"));
         // The value is the same 0 the node already had, yet setting it counts as a new arrival
         // and puts "a" above "b".
         a->setLocalZOrder(0);
     },
     "began a, began b"},
    {"nodes outside the running scene hear nothing",
     [](Stage& s) {
         // The stage holds the node so that it is alive, listener and all, when the touch comes;
         // its silence is then due to being outside the scene.
         s.loose = Node::create();
         s.loose->setName("loose");
         s.listen(s.loose.get());
         s.listen(s.add(s.scene, "in"));
     },
     "began in"},
};

TEST(TouchOrder, TopmostFirstByGlobalZThenTheTree) {
    for (const OrderCase& c : kOrderCases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case, so no nodes, listeners or open touches carry over.
        Stage stage;
        c.build(stage);
        stage.input().touchBegan(1, {10, 10});
        EXPECT_EQ(stage.take(), c.began);
    }
}

TEST_F(Touches, OnlyTheListenersThatClaimedAtBeganGetTheRest) {
    listen(add(scene, "keeps"));
    // It is asked at began like the others, but its false answer leaves it out of the moves and
    // the end. Nobody swallows, so "keeps", below it, is still asked.
    listen(add(scene, "declines"), false);
    listen(add(scene, "claims"));
    input().touchBegan(1, {5, 5});
    EXPECT_EQ(take(), "began claims, began declines, began keeps");
    input().touchMoved(1, {6, 6});
    input().touchEnded(1, {7, 7});
    EXPECT_EQ(take(), "moved claims, moved keeps, ended claims, ended keeps");
    EXPECT_FALSE(input().touchActive(1));
    input().touchMoved(1, {8, 8});
    EXPECT_EQ(take(), "") << "moves after the end go nowhere";
}

TEST_F(Touches, TheTouchCarriesItsLocations) {
    TouchListener* l = input().addTouchListener(add(scene, "n"));
    std::vector<Vec2> seen;
    // Each handler records a different reading of the touch, so the three entries check the
    // location, the delta and the start in turn.
    l->onTouchBegan = [&](Touch* t) {
        seen.push_back(t->getLocation());
        return true;
    };
    l->onTouchMoved = [&](Touch* t) { seen.push_back(t->getDelta()); };
    l->onTouchEnded = [&](Touch* t) { seen.push_back(t->getStartLocation()); };
    input().touchBegan(3, {10, 20});
    input().touchMoved(3, {15, 18});
    input().touchEnded(3, {15, 18});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Vec2(10, 20));
    // The delta is the step from the previous location: (15, 18) less (10, 20) is (5, -2).
    EXPECT_EQ(seen[1], Vec2(5, -2));
    // The start stays where the finger came down, whatever moves follow.
    EXPECT_EQ(seen[2], Vec2(10, 20));
}

TEST_F(Touches, ADisabledListenerHearsNothingUntilEnabledAgain) {
    TouchListener* l = listen(add(scene, "n"));
    input().touchBegan(1, {0, 0});
    // Disabling mutes the listener without giving up its claim. The move sent meanwhile is lost,
    // not kept for later: only the one at x = 2 is heard.
    l->setEnabled(false);
    input().touchMoved(1, {1, 0});
    EXPECT_EQ(take(), "began n");
    l->setEnabled(true);
    input().touchMoved(1, {2, 0});
    input().touchEnded(1, {2, 0});
    EXPECT_EQ(take(), "moved n, ended n") << "re-enabled mid-touch, it keeps its claim";
}

TEST_F(Touches, ListenerDisabledAtBeganDoesNotClaim) {
    TouchListener* l = listen(add(scene, "n"));
    l->setEnabled(false);
    input().touchBegan(1, {0, 0});
    // Enabling comes too late for finger 1, since claims are made at began only; finger 2 brings a
    // new began and is heard.
    l->setEnabled(true);
    input().touchMoved(1, {1, 0});
    input().touchEnded(1, {1, 0});
    EXPECT_EQ(take(), "");
    input().touchBegan(2, {0, 0});
    EXPECT_EQ(take(), "began n");
}

TEST_F(Touches, ListenerDisabledAtTheEndMissesTheEnd) {
    TouchListener* l = listen(add(scene, "n"));
    input().touchBegan(1, {0, 0});
    l->setEnabled(false);
    input().touchEnded(1, {0, 0});
    EXPECT_EQ(take(), "began n");
    // The touch closes even though its only claimant was disabled and never told, so a listener
    // cannot count on an end for each began.
    EXPECT_FALSE(input().touchActive(1));
}

TEST_F(Touches, ABeganWithoutAnEndCancelsTheOldTouchFirst) {
    listen(add(scene, "n"));
    input().touchBegan(1, {0, 0});
    // The same finger number comes down twice with no end between. The claimant is told of the
    // cancel before the new began, so it never holds two touches of one finger.
    input().touchBegan(1, {3, 3});
    EXPECT_EQ(take(), "began n, cancelled n, began n");
}

TEST_F(Touches, TwoFingersAreTrackedApart) {
    Node* n = add(scene, "n");
    TouchListener* l = input().addTouchListener(n);
    std::vector<int> ended;
    // Finger 1 is declined, which leaves the listener free to take finger 2. Claims belong to a
    // single touch, so the end of finger 1 goes unheard.
    l->onTouchBegan = [](Touch* t) { return t->getId() == 2; };
    l->onTouchEnded = [&](Touch* t) { ended.push_back(t->getId()); };
    input().touchBegan(1, {0, 0});
    input().touchBegan(2, {0, 0});
    input().touchEnded(1, {0, 0});
    input().touchEnded(2, {0, 0});
    EXPECT_EQ(ended, std::vector<int>{2});
}

// One finger at a time: a script of finger events ("b1" began, "m1" moved, "e1" ended, "c1" cancelled,
// "C" every touch cancelled) against a layer that holds what a finger picks ("top" if the case adds it,
// a swallowing listener above) and what each listener hears, with the finger's number.
struct FingerCase {
    const char* name;
    const char* script;
    const char* heard;
    // Without the modal flag, a swallowing listener that already holds a finger is passed by, and
    // the next finger reaches the layer below.
    bool topSwallows = false; // a second listener, above, that claims and swallows every touch
    // Lets finger 1 come down without being taken, to show that it is the claim, and not a finger
    // on the screen, that makes a listener busy.
    bool layerDeclinesFinger1 = false;
    // Read only when topSwallows is set, as no top listener is made otherwise. A modal one is
    // asked about a second finger even while it holds the first.
    bool topIsModal = false; // the swallowing listener above is a popup's shield
};

const FingerCase kFingerCases[] = {
    {"one finger: as it always was", "b1 m1 e1", "began layer 1, moved layer 1, ended layer 1"},
    {"a second finger while the first holds: not asked, not moved, not ended", "b1 b2 m2 m1 e2 e1",
     "began layer 1, moved layer 1, ended layer 1"},
    {"the takeover: second down, first lifts, second lifts", "b1 b2 e1 m2 e2",
     "began layer 1, ended layer 1"},
    {"free again once the holding finger lifts", "b1 e1 b2 m2 e2",
     "began layer 1, ended layer 1, began layer 2, moved layer 2, ended layer 2"},
    {"a cancelled finger lets go as before and frees the layer", "b1 b2 c1 b3 e3",
     "began layer 1, cancelled layer 1, began layer 3, ended layer 3"},
    {"every touch cancelled frees it too", "b1 b2 C b3", "began layer 1, cancelled layer 1, began layer 3"},
    {"a finger that took nothing leaves the layer free for the next", "b1 b2 m2 e1 e2",
     "began layer 1, began layer 2, moved layer 2, ended layer 2", false, true},
    {"a lost end: the same finger again cancels its old touch and is offered anew", "b1 b1 e1",
     "began layer 1, cancelled layer 1, began layer 1, ended layer 1"},
    {"a busy listener does not swallow: the second finger goes on below", "b1 b2 e2 e1",
     "began top 1, began layer 2, ended layer 2, ended top 1", true},
    {"a modal shield is asked about every finger and lets none through", "b1 b2 e2 e1",
     "began top 1, began top 2, ended top 2, ended top 1", true, false, true},
};

TEST(OneFingerAtATime, AListenerHoldingAFingerIsPassedByUntilItEnds) {
    for (const FingerCase& c : kFingerCases) {
        SCOPED_TRACE(c.name);
        Stage s;
        // Unlike the stage's own listen, this one writes the finger's number and lets the claim
        // depend on it. The handlers keep copies of the name and the rule, so they outlive the
        // call.
        auto listen = [&s](Node* n, const std::string& name, std::function<bool(int)> claims) {
            TouchListener* l = s.input().addTouchListener(n);
            auto note = [&s, name](const char* what, Touch* t) {
                s.journal.push_back(std::string(what) + " " + name + " " + std::to_string(t->getId()));
            };
            l->onTouchBegan = [note, claims](Touch* t) {
                note("began", t);
                return claims(t->getId());
            };
            l->onTouchMoved = [note](Touch* t) { note("moved", t); };
            l->onTouchEnded = [note](Touch* t) { note("ended", t); };
            l->onTouchCancelled = [note](Touch* t) { note("cancelled", t); };
            return l;
        };
        const bool declines = c.layerDeclinesFinger1;
        listen(s.add(s.scene, "layer"), "layer", [declines](int id) { return !(declines && id == 1); });
        if (c.topSwallows) {
            // At z 1 it lies above the layer, so each finger is offered to it first.
            TouchListener* top = listen(s.add(s.scene, "top", 1), "top", [](int) { return true; });
            top->setSwallowTouches(true);
            top->setModal(c.topIsModal);
        }
        std::string script = c.script;
        // An event is a letter, a digit and a space, hence steps of three.
        for (size_t i = 0; i < script.size(); i += 3) {
            // "C" has no digit, so the number worked out for it means nothing and its branch does
            // not use it. Reading one past the letter is still valid at the end of the script,
            // where a std::string yields a null character.
            const int id = script[i + 1] - '0';
            switch (script[i]) {
            case 'b':
                s.input().touchBegan(id, {0, 0});
                break;
            case 'm':
                s.input().touchMoved(id, {1, 1});
                break;
            case 'e':
                s.input().touchEnded(id, {1, 1});
                break;
            case 'c':
                s.input().touchCancelled(id, {1, 1});
                break;
            case 'C':
                // "C" and its space take two characters, not three, so the index steps back by
                // one. In "b1 b2 C b3" the "C" is at 6, goes to 5, and the loop's 3 leads to the
                // next event at 8.
                s.input().cancelAllTouches(), --i;
                break;
            }
        }
        EXPECT_EQ(s.take(), c.heard);
    }
}

TEST_F(Touches, ANodeRemovedAtBeganTakesItsListenerWithIt) {
    Node* low = add(scene, "low");
    listen(low);
    // Added last, so it is on top and gets the began before "low" does.
    Node* high = add(scene, "high");
    TouchListener* l = input().addTouchListener(high);
    l->onTouchBegan = [&](Touch*) {
        journal.push_back("began high");
        // "low" goes before its turn in the same dispatch, so it must not be called although it
        // was there when the touch began.
        low->removeFromParent();
        high->removeFromParent();
        // The claim comes from a node that has just left the scene, so it brings no end event.
        return true;
    };
    l->onTouchEnded = [&](Touch*) { journal.push_back("ended high"); };
    input().touchBegan(1, {0, 0});
    input().touchEnded(1, {0, 0});
    EXPECT_EQ(take(), "began high");
    // The counts are read after a full frame, when both removals have been dealt with and no
    // listener may be left over.
    frames(1);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(input().touchListenerCount(), 0u);
    EXPECT_TRUE(input().listenersConsistent());
}

TEST_F(Touches, ANodeRemovedWhileMovingGetsNoEnd) {
    Node* a = add(scene, "a");
    listen(a);
    Node* b = add(scene, "b");
    TouchListener* l = listen(b);
    // Replaces the handler that listen installed. "b" is on top and moves first, so "a" is removed
    // before its turn: it had claimed the touch, yet hears no move, end or cancel.
    l->onTouchMoved = [&](Touch*) {
        journal.push_back("moved b");
        a->removeFromParent();
    };
    input().touchBegan(1, {0, 0});
    input().touchMoved(1, {1, 1});
    input().touchEnded(1, {1, 1});
    EXPECT_EQ(take(), "began b, began a, moved b, ended b");
}

TEST_F(Touches, AListenerRemovedByHandStopsAtOnce) {
    TouchListener* l = listen(add(scene, "n"));
    input().touchBegan(1, {0, 0});
    // The claim goes with the listener, so the end finds nobody to tell. The pointer must not be
    // used after this line.
    input().removeListener(l);
    input().touchEnded(1, {0, 0});
    EXPECT_EQ(take(), "began n");
    EXPECT_EQ(input().touchListenerCount(), 0u);
}

TEST_F(Touches, ReplacingTheSceneCancelsOpenTouchesAndItsListeners) {
    listen(add(scene, "old"));
    input().touchBegan(1, {0, 0});
    // Only requests the swap; the old scene stays in charge until the next frame, which is why no
    // cancel has been written yet.
    director().replaceScene(Scene::create());
    EXPECT_EQ(take(), "began old") << "the old scene keeps its touch until the swap";
    frames(1);
    // The swap tells the claimant before its listener goes. The journal belongs to the stage, so
    // it outlives the old scene's nodes.
    EXPECT_EQ(take(), "cancelled old");
    EXPECT_EQ(input().touchListenerCount(), 0u);
    // The finger lifts only now, but its touch was closed by the swap and the new scene hears
    // nothing of it.
    input().touchEnded(1, {0, 0});
    EXPECT_EQ(take(), "");
}

TEST_F(Touches, ReplacingTheSceneFromATouchTakesEffectAfterTheNextFrame) {
    Node* n = add(scene, "n");
    int stepsSeen = 0;
    // An interval of 0 fires once a frame, so the count equals the number of frames in which the
    // old scene was stepped.
    n->schedule([&](float) { ++stepsSeen; }, 0, "count");
    TouchListener* l = input().addTouchListener(n);
    l->onTouchBegan = [](Touch*) {
        director().replaceScene(Scene::create());
        return true;
    };
    // Kept for its address alone. The new scene is created while the old one still runs, so the
    // two addresses must differ and the comparison after the frame can be relied on.
    Scene* old = scene;
    input().touchBegan(1, {0, 0});
    EXPECT_EQ(director().getRunningScene(), old);
    frames(1);
    EXPECT_NE(director().getRunningScene(), old);
    EXPECT_EQ(stepsSeen, 1) << "the old scene's updates ran once more in that frame";
    // Five more frames leave the count at 1, so the node's timer went with its scene.
    frames(5);
    EXPECT_EQ(stepsSeen, 1);
}

TEST_F(Touches, WhatATouchStartsStepsFromTheNextFrame) {
    Node* n = add(scene, "n");
    TouchListener* l = input().addTouchListener(n);
    int ticks = 0;
    l->onTouchBegan = [&](Touch*) {
        n->run(moveBy(1, {60, 0}));
        n->schedule([&](float) { ++ticks; }, 0, "tick");
        return true;
    };
    // Time passes before the touch to show that the action and the timer start from the touch and
    // do not catch up on earlier frames.
    frames(3);
    input().touchBegan(1, {0, 0});
    frames(30);
    // The move covers 60 in one second, so 1 a frame: 30 after 30 frames. A step skipped or
    // doubled at the start would be off by 1, far beyond the tolerance.
    EXPECT_NEAR(n->getPositionX(), 30, 0.01);
    EXPECT_EQ(ticks, 30);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 60, 0.01);
}

TEST_F(Touches, ABeganThatCancelsEveryTouchEndsTheDispatch) {
    listen(add(scene, "below"));
    TouchListener* l = listen(add(scene, "top"));
    l->onTouchBegan = [&](Touch*) {
        journal.push_back("began top");
        // Called before the listener has answered, so it holds no claim yet and gets no cancel.
        // The true it returns afterwards must not revive the touch, and "below" is no longer
        // asked.
        input().cancelAllTouches();
        return true;
    };
    input().touchBegan(1, {0, 0});
    input().touchEnded(1, {0, 0});
    EXPECT_EQ(take(), "began top");
    EXPECT_FALSE(input().touchActive(1));
}

// The same stage under another name, so that key tests are grouped apart from touch tests.
struct Keys : public ::testing::Test, public Stage {};

TEST_F(Keys, TheBackKeyReachesEnabledListenersOfTheRunningScene) {
    std::vector<std::string> heard;
    auto listenKeys = [&](Node* n, const std::string& name) {
        KeyListener* k = input().addKeyListener(n);
        k->onKeyReleased = [&heard, name](KeyCode c) {
            if (c == KeyCode::Back) heard.push_back(name);
        };
        return k;
    };
    listenKeys(add(scene, "a"), "a");
    KeyListener* off = listenKeys(add(scene, "b"), "b");
    // Disabled but still registered: it hears nothing and yet counts among the two listeners left
    // at the end.
    off->setEnabled(false);
    auto loose = Node::create();
    // This node is alive but in no scene, so its silence comes from that and not from a missing
    // listener.
    listenKeys(loose.get(), "loose");
    input().keyPressed(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    // Destroying the node is enough to drop its listener, with no frame needed: the count goes
    // from three to two.
    loose.reset();
    EXPECT_EQ(input().keyListenerCount(), 2u) << "a node going away takes its key listener";
}

// A popup that swallows keys hears them alone while it is open; when it goes, the screen hears them again.
TEST_F(Keys, TheLastSwallowingListenerHearsKeysAlone) {
    std::vector<std::string> heard;
    auto listenKeys = [&](Node* n, const std::string& name, bool swallow) {
        KeyListener* k = input().addKeyListener(n);
        k->setSwallowKeys(swallow);
        k->onKeyPressed = [&heard, name](KeyCode) { heard.push_back(name + " down"); };
        k->onKeyReleased = [&heard, name](KeyCode) { heard.push_back(name + " up"); };
        return k;
    };
    Node* popup = add(scene, "popup");
    Node* second = add(scene, "second");
    listenKeys(popup, "popup", true);
    KeyListener* secondKeys = listenKeys(second, "second", true);
    listenKeys(add(scene, "screen"), "screen", false); // added last, still below both popups
    // Clears first and returns a copy, so each check sees one press and release only.
    auto press = [&] {
        heard.clear();
        input().keyPressed(KeyCode::Back);
        input().keyReleased(KeyCode::Back);
        return heard;
    };
    EXPECT_EQ(press(), (std::vector<std::string>{"second down", "second up"}));
    // A disabled listener no longer swallows, so the keys fall to the other popup, not to the
    // screen.
    secondKeys->setEnabled(false);
    EXPECT_EQ(press(), (std::vector<std::string>{"popup down", "popup up"}));
    popup->removeFromParent();
    // With one popup gone and the other still disabled, nothing swallows any more and the screen
    // gets both events.
    frames(1);
    EXPECT_EQ(press(), (std::vector<std::string>{"screen down", "screen up"}));
}

TEST_F(Keys, AKeyListenerMayRemoveItsNode) {
    Node* n = add(scene, "n");
    int calls = 0;
    KeyListener* k = input().addKeyListener(n);
    k->onKeyReleased = [&](KeyCode) {
        ++calls;
        // The node goes while its own handler is running. The second release comes before any
        // frame, so the listener must already be deaf by then, or the count would reach 2.
        n->removeFromParent();
    };
    input().keyReleased(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(input().keyListenerCount(), 0u);
}

} // namespace
