// The headless host's script: which lines it accepts, and what the runner does with them on a small
// test screen.
#include "engine/backend/headless/runner.h"
#include "engine/backend/headless/script.h"
#include "engine/core/actions.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace eng;

// Checks the script language twice over: the parser alone, line by line, and then the runner
// carrying out parsed commands on a real engine. TestGame puts two sprites of one picture on a
// TestRoom and counts touches and trips to the background. RunnerTest writes that picture to a
// temporary folder, points the engine at it and only then starts the game. Its run() parses one
// line, executes it and hands back the last answer, so a test reads as a list of commands with the
// JSON expected from each.
TEST(ScriptLines, AcceptTheProtocolsCommands) {
    const char* good[] = {
        "wait 0.5",
        "frames 3",
        "down 10 20",
        "move 10.5 20",
        "up 0 768",
        "tap 512 384",
        "drag 1 2 3 4",
        "drag 1 2 3 4 25",
        "tapon image=HomePlay.png",
        "tapon class=Home,tag=3",
        "until scene=Home",
        "until !image=a.png 2",
        "key back",
        "background",
        "foreground",
        "ads loaded banner",
        "ads reward rewarded",
        "store set Coins int -5",
        "store set isFirst bool true",
        "scene",
        "tree",
        "find text=\"Level 1\"",
        "settings",
        "globals",
        "events",
        "missing",
        "screenshot \"my shot.png\"",
        "quit",
        "  scene  ",
    };
    for (const char* line : good) {
        std::string error;
        EXPECT_TRUE(parseScriptLine(line, 1, error).has_value()) << line << ": " << error;
    }
    std::string error;
    // Quotes may enclose the whole term as well as the value alone; either way the space stays
    // inside the value.
    EXPECT_EQ(parseScriptLine("find \"text=Level 1\"", 1, error)->selector.terms[0].value, "Level 1");
    // A drag that names no step count gets 10 steps.
    EXPECT_EQ(parseScriptLine("drag 0 0 10 0", 1, error)->count, 10);
}

TEST(ScriptLines, RefuseBadLinesNamingTheLine) {
    // Among these are numbers that are well formed but out of bounds: a negative, endless or
    // undefined wait, a fraction of a frame, a drag of no steps, and an int that does not fit in
    // 32 bits. The last line shows that a word too many is refused, not ignored.
    const char* bad[] = {
        "wiat 1",
        "wait",
        "wait -1",
        "wait nan",
        "wait 1e30",
        "frames 2.5",
        "tap 10",
        "tap 10 y",
        "drag 1 2 3 4 0",
        "key home",
        "ads shown banner",
        "store set Coins int 99999999999",
        "store set Coins float 1",
        "store get Coins int 1",
        "store set isFirst bool maybe",
        "find",
        "find image",
        "find colour=red",
        "find tag=x",
        "until",
        "until scene=",
        "screenshot \"open",
        "scene now",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(parseScriptLine(line, 7, error).has_value()) << line;
        // The number is the one passed to the parser, so a caller reading a file must count its
        // lines itself.
        EXPECT_NE(error.find("line 7"), std::string::npos) << line << ": " << error;
    }
}

TEST(ScriptLines, BlankAndCommentLinesDoNothing) {
    for (const char* line : {"", "   ", "# a note", "  # indented note"}) {
        std::string error;
        // No command together with an empty error means there is nothing to do; a refused line
        // also gives no command but fills the error. Callers must look at both to tell them apart.
        EXPECT_FALSE(parseScriptLine(line, 1, error).has_value());
        EXPECT_TRUE(error.empty()) << line;
    }
}

namespace {

// A screen of its own for the runner: a layer with a button-like sprite that counts taps and drags.
class TestRoom : public Layer {
public:
    // This is the name that "until scene=" matches and the "scene" command answers.
    const char* className() const override { return "TestRoom"; }
    int taps = 0, moves = 0;
    Vec2 lastEnd;
};

class TestGame : public Application {
public:
    explicit TestGame(std::string image) : image_(std::move(image)) {}
    bool applicationDidFinishLaunching() override {
        auto scene = Scene::create();
        room = scene->addChild(std::make_unique<TestRoom>());
        // Drawn from a 100 by 80 picture centred on its position, the pad covers 250 to 350 across
        // and 160 to 240 up. The tests find it by its tag, 7.
        Sprite* pad = room->addChild(Sprite::create(image_), 1, 7);
        pad->setPosition(300, 200);
        // The same picture under tag 8, with no listener: it makes a search by image ambiguous.
        room->addChild(Sprite::create(image_), 2, 8)->setPosition(700, 200);
        TouchListener* l = director().input().addTouchListener(pad);
        l->onTouchBegan = [pad](Touch* t) { return pad->getBoundingBox().containsPoint(t->getLocation()); };
        // The counters sit on the room, which stays when the pad removes itself, so they can still
        // be read afterwards.
        l->onTouchMoved = [this](Touch*) { ++room->moves; };
        l->onTouchEnded = [this](Touch* t) { ++room->taps, room->lastEnd = t->getLocation(); };
        // Two seconds in, the pad goes away.
        pad->run(seq(delay(2), removeSelf()));
        director().runWithScene(std::move(scene));
        return true;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    // One whole number and one flag, to show that each type is written in its own JSON form.
    std::vector<NamedValue> globals() const override { return {{"Coins", int64_t(30)}, {"isSound", true}}; }

    TestRoom* room = nullptr;
    int backgrounds = 0, foregrounds = 0;

private:
    std::string image_;
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("runner-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Image img{.width = 100, .height = 80, .rgba = std::vector<uint8_t>(100 * 80 * 4, 200)};
        ASSERT_TRUE(writePng((folder / "pad.png").string(), img));
        // The folders must be set before the game starts, because it creates its sprites from
        // pad.png as it launches.
        engine.files().setResourceRoot(folder.string());
        engine.files().setWritablePath(folder.string());
        engine.openSettings();
        game.applicationDidFinishLaunching();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string run(const std::string& line) {
        std::string error;
        auto c = parseScriptLine(line, 1, error);
        EXPECT_TRUE(c) << error;
        // Emptied first, so that a command which answers nothing gives an empty string and not the
        // previous answer.
        answers.clear();
        if (c) runner.execute(*c);
        return answers.empty() ? std::string() : answers.back();
    }

    std::filesystem::path folder;
    Engine engine;
    TestGame game{"pad.png"};
    // Declared ahead of the runner, whose callback appends to it, so it is there for as long as
    // the runner is.
    std::vector<std::string> answers;
    Runner runner{engine, game, [this](const std::string& s) { answers.push_back(s); }};
};

} // namespace

TEST_F(RunnerTest, TapsAndDragsReachTheListenerInDesignUnits) {
    run("tap 300 200");
    EXPECT_EQ(game.room->taps, 1);
    run("tap 10 10"); // outside the pad: not claimed
    EXPECT_EQ(game.room->taps, 1);
    // Four steps give four moves, and the lift at the end counts as a tap.
    run("drag 280 190 320 210 4");
    EXPECT_EQ(game.room->moves, 4);
    EXPECT_EQ(game.room->taps, 2);
    EXPECT_FLOAT_EQ(game.room->lastEnd.x, 320);
    // tap: one frame; drag of 4 steps: five frames.
    EXPECT_EQ(engine.director().frames(), 7u);
}

TEST_F(RunnerTest, TapOnTapsTheOneMatchOrSaysWhy) {
    EXPECT_EQ(run("tapon tag=7"), R"({"ok": true, "at": [300, 200], "path": "0/0"})");
    EXPECT_EQ(game.room->taps, 1);
    EXPECT_EQ(run("tapon tag=99"), R"({"ok": false, "error": "no match"})");
    // With two matches nothing is tapped; the paths are listed so that the script can be made more
    // exact.
    EXPECT_EQ(run("tapon image=pad.png"), R"({"ok": false, "error": "2 matches", "paths": ["0/0", "0/1"]})");
    EXPECT_EQ(game.room->taps, 1);
}

TEST_F(RunnerTest, UntilChecksBeforeEachFrameAndGivesUpOnTime) {
    // The condition already holds, so no frame is run and the time stays 0.
    EXPECT_EQ(run("until scene=TestRoom"), R"({"ok": true, "time": 0})");
    // The pad's removal is due after 2 s; it shows in the answer of the frame it happens.
    EXPECT_EQ(run("until !tag=7 5"), R"({"ok": true, "time": 2})");
    // The pad is gone for good, so the whole half second passes: 2 + 0.5 = 2.5.
    EXPECT_EQ(run("until tag=7 0.5"), R"({"ok": false, "time": 2.5})");
}

TEST_F(RunnerTest, QueriesAnswerInTheProtocolsShapes) {
    EXPECT_EQ(run("scene"), R"({"class": "TestRoom", "time": 0})");
    EXPECT_EQ(run("globals"), R"({"Coins": 30, "isSound": true})");
    run("store set Coins int 12");
    run("store set isFirst bool false");
    EXPECT_EQ(run("settings"), R"({"Coins": 12, "isFirst": false})");
    std::string found = run("find tag=8");
    EXPECT_NE(found.find(R"("image": "pad.png")"), std::string::npos) << found;
    // The box is given as left, bottom, width and height: 700 - 50 = 650 and 200 - 40 = 160.
    EXPECT_NE(found.find(R"("world": [650, 160, 100, 80])"), std::string::npos) << found;
    EXPECT_EQ(found.find("children"), std::string::npos);
    // Creating the sprite is enough to have the name noted; the sprite itself is not needed.
    Sprite::create("nowhere.png");
    EXPECT_EQ(run("missing"), R"(["nowhere.png"])");
}

TEST_F(RunnerTest, BackgroundCancelsTheFingerAndForegroundComesBackOnce) {
    run("down 300 200");
    run("background");
    run("background");
    // Going to the background has already cancelled this finger, so lifting it ends no touch and
    // counts no tap.
    run("up 300 200");
    EXPECT_EQ(game.room->taps, 0);
    run("foreground");
    run("foreground");
    // Repeating either command changes nothing: the game hears of each change once.
    EXPECT_EQ(game.backgrounds, 1);
    EXPECT_EQ(game.foregrounds, 1);
}

TEST_F(RunnerTest, EventsAreTakenOnce) {
    engine.log().add("alert", {{"title", std::string("Alert")}, {"message", nullptr}});
    EXPECT_EQ(run("events"), R"([{"t": 0, "kind": "alert", "title": "Alert", "message": null}])");
    // Reading the events also empties the log, so a second question gets an empty list.
    EXPECT_EQ(run("events"), "[]");
}

TEST_F(RunnerTest, AScriptStopsAtItsFirstBadLine) {
    std::istringstream script("scene\nwait 1\nfly away\nscene\n");
    // Lines are carried out as they are read, so those ahead of the bad one have taken effect: one
    // answer from "scene", and 60 frames from a wait of one second. The last "scene" is not
    // reached.
    EXPECT_EQ(runner.run(script), 2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(engine.director().frames(), 60u);
}
