// The monkey: it sends exactly the events asked for, its record replays the run to the same state, and
// it stops on a screen that keeps adding nodes; the growth watch tells settling counts from growing ones.
#include "engine/backend/headless/growth_watch.h"
#include "engine/backend/headless/monkey.h"
#include "engine/backend/headless/runner.h"
#include "engine/core/actions.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/layer.h"
#include "engine/platform/system.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace eng;

namespace {

// Plays a small two-screen game through the headless runner and checks what the random driver
// reports, then feeds the growth watch made-up node counts. Playground builds a fresh Room with a
// touch pad and a key listener for each screen, and the three flags here bend how that game
// reacts. Launch ties an Engine, a Playground and a Runner together and seeds the engine's dice
// before the first screen appears. A Monkey, or a script given straight to the runner, then
// supplies the input, and the tests read the counters of the room shown last.
struct Rules {
    bool leakOnTap = false;   // every tap leaves a node behind for good, and the back key does nothing
    bool endFromHall = false; // the back key in the hall ends the game
    bool noWayOut = false;    // the back key does nothing: the playroom is all there is
};

// Two screens: a playroom whose pad throws short-lived sparks where the game's dice say, and a hall
// that the back key reaches and leaves.
class Room : public Layer {
public:
    Room(const char* name, Rules rules) : name_(name), rules_(rules) {}
    const char* className() const override { return name_; }
    // Counted per room: a change of screen builds a new Room, so both start again from zero.
    int taps = 0, moves = 0;

private:
    // Held as a pointer, not a copy, so the text must outlive the room; show() is given string
    // literals.
    const char* name_;
    Rules rules_;
    friend class Playground;
};

class Playground : public Application {
public:
    explicit Playground(Rules rules = {}) : rules_(rules) {}
    bool applicationDidFinishLaunching() override {
        show("Playroom");
        return true;
    }
    void applicationDidEnterBackground() override { director().pause(); }
    void applicationWillEnterForeground() override { director().resume(); }

    // Not owned: the scene holds the room, and show() points this at the newest one.
    Room* room = nullptr;

private:
    void show(const char* name) {
        auto scene = Scene::create();
        room = scene->addChild(std::make_unique<Room>(name, rules_));
        Room* r = room;
        Node* pad = r->addChild(Node::create(), 1);
        pad->setContentSize({300, 200});
        pad->setPosition(100, 100);
        TouchListener* touch = director().input().addTouchListener(pad);
        touch->onTouchBegan = [pad](Touch* t) {
            return pad->getBoundingBox().containsPoint(t->getLocation());
        };
        touch->onTouchMoved = [r](Touch*) { ++r->moves; };
        touch->onTouchEnded = [this, r](Touch*) {
            ++r->taps;
            Node* spark = r->addChild(Node::create(), 2);
            spark->setContentSize({10, 10});
            // The place comes from the engine's own generator, 0 to 999 across, so two runs have
            // equal trees only if they start from the same seed and draw in the same order.
            spark->setPosition(float(Engine::current().random().next() % 1000), 600);
            // A spark normally removes itself after half a second, so the node count falls back
            // once the tapping stops. With the leak it stays, one more node per tap.
            if (!rules_.leakOnTap) spark->run(seq(delay(0.5f), removeSelf()));
        };
        KeyListener* keys = director().input().addKeyListener(r);
        // Compared as a string, since == on two char pointers would compare addresses. The answer
        // is captured by value, so the key handler does not depend on the name.
        const bool inHall = std::string(name) == "Hall";
        keys->onKeyReleased = [this, inHall](KeyCode) {
            if (rules_.leakOnTap || rules_.noWayOut) return;
            // Reaching the end takes two releases at least: the first leads from the playroom to
            // the hall, the second ends the game there.
            if (inHall && rules_.endFromHall)
                director().end();
            else
                show(inHall ? "Playroom" : "Hall");
        };
        // The raw pointers taken above stay good through this move, because it hands over
        // ownership and leaves the nodes where they are.
        director().runWithScene(std::move(scene));
    }
    Rules rules_;
};

// One launch of the playground with its engine and runner.
struct Launch {
    // The members are built before this body runs, so the runner already exists when the first
    // screen is shown. The seed is the same for each launch, which is what lets a replay throw the
    // same sparks.
    explicit Launch(Rules rules = {}) : game(rules) {
        engine.random().seed(11);
        game.applicationDidFinishLaunching();
    }
    // The order matters: the runner is given the engine and the game, so it is built after both
    // and destroyed before them.
    Engine engine;
    Playground game;
    Runner runner{engine, game, [](const std::string&) {}};
};

} // namespace

TEST(Monkey, SendsTheEventsAskedForAndItsRecordReplaysTheRun) {
    std::ostringstream record, again;
    // These outlive the block below, whose launch is gone by the time the replay is compared with
    // it.
    std::string tree;
    double time = 0;
    int taps = 0;
    {
        Launch play;
        Monkey monkey(5, 3000);
        monkey.setRecord(&record);
        ASSERT_TRUE(monkey.exercise(play.engine, play.runner)) << monkey.report().failure;
        EXPECT_TRUE(monkey.finished());
        EXPECT_EQ(monkey.report().events, 3000);
        // Each screen is listed once, in the order first seen, although the hall alone is entered
        // more than ten times.
        EXPECT_EQ(monkey.report().scenes, (std::vector<std::string>{"Playroom", "Hall"}));
        EXPECT_GT(monkey.report().visits.at("Hall"), 10);
        // Covers the last room only, since earlier rooms took their counts with them.
        EXPECT_GT(play.game.room->taps + play.game.room->moves, 0);
        const std::string json = monkey.reportJson();
        EXPECT_NE(json.find(R"("ok": true, "events": 3000,)"), std::string::npos) << json;
        EXPECT_NE(json.find(R"("scenes": ["Playroom", "Hall"])"), std::string::npos) << json;
        tree = play.runner.treeAnswer();
        time = play.runner.time();
        taps = play.game.room->taps;
    }
    {
        Launch play;
        Monkey monkey(5, 3000);
        monkey.setRecord(&again);
        monkey.exercise(play.engine, play.runner);
    }
    EXPECT_EQ(record.str(), again.str()) << "one seed, one run";
    // No monkey takes part here: the recorded script alone must bring a fresh launch to the same
    // tree, time and tap count.
    Launch replay;
    std::istringstream script(record.str());
    EXPECT_EQ(replay.runner.run(script), 0);
    EXPECT_EQ(replay.runner.treeAnswer(), tree);
    EXPECT_DOUBLE_EQ(replay.runner.time(), time);
    EXPECT_EQ(replay.game.room->taps, taps);
}

TEST(Monkey, StopsOnAScreenThatKeepsAddingNodes) {
    // The leak also disables the back key, so the monkey stays on one screen and the nodes pile up
    // there.
    Launch play({.leakOnTap = true});
    Monkey monkey(2, 200000);
    EXPECT_FALSE(monkey.exercise(play.engine, play.runner));
    EXPECT_NE(monkey.report().failure.find("grow"), std::string::npos) << monkey.report().failure;
    EXPECT_LT(monkey.report().events, 200000);
    EXPECT_NE(monkey.reportJson().find(R"("ok": false)"), std::string::npos);
}

TEST(Monkey, AGameThatEndsItselfIsLaunchedAgainForTheRestOfTheEvents) {
    // One monkey serves all the launches, so its count of events carries over from game to game
    // until 4000 are sent.
    Monkey monkey(9, 4000);
    int launches = 0;
    // The cap on launches turns a monkey that makes no progress into a failed test instead of an
    // endless loop.
    while (!monkey.finished() && launches < 1000) {
        Launch play({.endFromHall = true});
        ASSERT_TRUE(monkey.exercise(play.engine, play.runner)) << monkey.report().failure;
        ++launches;
        // A successful return with events still to send must mean that the game ended itself.
        if (!monkey.finished()) {
            EXPECT_TRUE(play.runner.over());
        }
    }
    EXPECT_GT(launches, 1);
    EXPECT_EQ(monkey.report().launches, launches);
    EXPECT_EQ(monkey.report().events, 4000);
}

TEST(Monkey, AScreenThatNeverEndsIsClosedAndTheGameLaunchedAgain) {
    Launch play({.noWayOut = true});
    // The budget is far beyond what one screen is allowed, so the monkey gives up on the screen
    // before it runs out of events.
    Monkey monkey(4, 1000000);
    // Being stuck is no failure: the call succeeds with the game still running, and the caller is
    // left to launch it again.
    EXPECT_TRUE(monkey.exercise(play.engine, play.runner)) << monkey.report().failure;
    EXPECT_FALSE(monkey.finished());
    EXPECT_FALSE(play.runner.over());
    EXPECT_EQ(monkey.report().restarts, 1);
    EXPECT_EQ(monkey.report().gestures, Monkey::kStuck);
}

TEST(GrowthWatch, TellsGrowingCountsFromSettlingOnes) {
    const GrowthWatch::Limits limits{.stretch = 4, .risesInARow = 5, .minRise = 20, .ceiling = 10000};
    struct Case {
        const char* name;
        int visits; // scenes entered, one after another, of the same screen
        int samplesPerVisit;
        size_t (*count)(int visit, int sample);
        bool grows;
    };
    // The counts set against the limits: s / 2 climbs from 50 to 249 over 400 samples, while s /
    // 40 ends at 59, a rise of 9 that stays under minRise. The filling screen reaches 300 at
    // sample 10 and is flat from there. In the visits case the count is constant within a visit
    // and goes from 40 to 330 across them, so the growth shows only between visits.
    const Case cases[] = {
        {"a steady screen", 1, 400, [](int, int s) { return size_t(50 + s % 7); }, false},
        {"a screen that fills up, then settles", 1, 400,
         [](int, int s) { return size_t(std::min(50 + 25 * s, 300)); }, false},
        {"a node left behind by every touch", 1, 400, [](int, int s) { return size_t(50 + s / 2); }, true},
        {"rising but by a handful of nodes", 1, 400, [](int, int s) { return size_t(50 + s / 40); }, false},
        {"each visit a little fuller", 30, 3, [](int v, int) { return size_t(40 + 10 * v); }, true},
        {"each visit the same", 30, 3, [](int, int s) { return size_t(40 + s); }, false},
        {"past the ceiling at once", 1, 2, [](int, int s) { return size_t(s == 1 ? 20000 : 10); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrowthWatch watch(limits);
        bool ok = true;
        for (int v = 0; v < c.visits && ok; ++v) {
            watch.enterScene("Home");
            for (int s = 0; s < c.samplesPerVisit && ok; ++s) ok = watch.sample(c.count(v, s));
        }
        // Entering another screen closes the last visit to Home. The reason is read after that, so
        // growth noticed only on leaving counts too.
        watch.enterScene("Map");
        ok = ok && watch.why().empty();
        EXPECT_EQ(!ok, c.grows) << watch.why();
    }
}

TEST(Monkey, RecordsNameTheFingerSoThatSeveralTouchesReplay) {
    struct Case {
        const char* line;
        bool ok;
        long finger;
    };
    // A finger left out is 0, and 9 is the highest accepted here. A tap takes no finger, so its
    // third number is refused.
    const Case cases[] = {
        {"down 10 20", true, 0},     {"move 10 20 3", true, 3}, {"up 10 20 9", true, 9},
        {"down 10 20 10", false, 0}, {"up 10 20 -1", false, 0}, {"move 1 2 x", false, 0},
        {"tap 1 2 3", false, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<ScriptCommand> command = parseScriptLine(c.line, 4, error);
        EXPECT_EQ(command.has_value(), c.ok) << c.line << ": " << error;
        if (command) {
            EXPECT_EQ(command->count, c.finger) << c.line;
        }
    }
    // Two fingers on the pad at once: each is its own touch. The pad follows the first until it lifts
    // (finger 2's move and end are not its), then takes finger 2 when it comes down again.
    Launch play;
    // The first tap is finger 1 lifting at 160 150, the second is finger 2 lifting after its
    // return. The single move counted is finger 1's.
    std::istringstream script("down 150 150 1\ndown 200 150 2\nmove 160 150 1\nmove 210 150 2\n"
                              "up 200 150 2\nup 160 150 1\ndown 200 150 2\nup 200 150 2\n");
    EXPECT_EQ(play.runner.run(script), 0);
    EXPECT_EQ(play.game.room->taps, 2);
    EXPECT_EQ(play.game.room->moves, 1);
}
