// The word game played by touches on the tiles the child sees, found by their letter pictures.
#include "support/game_fixture.h"
#include "word_player.h"

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/platform/files.h"
#include "engine/platform/plist.h"
#include "engine/platform/settings_store.h"
#include "game/minigames/play_area.h"
#include "game/minigames/word_list.h"
#include "game/shell/game_state.h"
#include "game/shell/scene_router.h"
#include "game/shell/stored_settings.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Each test opens the word game through open(), reads the right answers for that level from the
// word list with words(), plays by touches through player, and then checks grid letters, coins,
// recorded events and stored level. The screen is searched afresh by picture at each check, so no
// node pointer outlives a change of level or scene.
class WordGame : public GameFixture {
protected:
    // Opens the word game from the map's route with `level` stored as the level reached.
    void open(int level, int coins = 30) {
        // A test that has launched already, or opens the game a second time, keeps its running
        // engine and settings. The level and coins are set before loading starts, so they are in
        // place when the game's screen opens.
        if (!engine) launch();
        engine->settings().setInt("MiniGameLevel", level);
        setCoins(coins);
        NextNo = 111;
        goThroughLoading();
        ASSERT_TRUE(reach("PlayArea"));
        // Events recorded on the way in are dropped here, so a later effects() or
        // takeEvents("alert") tells of play alone.
        takeEvents();
    }

    // Gives the expected words and wheel from the word list in the engine's current resources. A
    // failed read is recorded as a test failure and yields an empty level, because a fatal
    // assertion cannot be used in a function that returns a value.
    WordLevel words(int level) const {
        std::string path = engine->files().fullPathForFilename("Words.plist");
        WordLevelResult r = readWordLevel(eng::readPlistFile(path), level);
        EXPECT_TRUE(r.ok()) << r.error;
        return r.ok() ? *r.level : WordLevel{};
    }

    // Finds a wheel tile by picture and tag together, the tag being the letter's character code:
    // 'A' is sought as "image=A.png,tag=65". The picture alone could also match the same letter in
    // the grid or preview. Exactly one match is expected, so a wheel holding a letter twice fails
    // here.
    const eng::Node* tile(char c) const {
        auto found = find("image=" + std::string(1, c) + ".png,tag=" + std::to_string(int(c)));
        EXPECT_EQ(found.size(), 1u) << c;
        return found.empty() ? nullptr : found[0];
    }

    // Traces the letters over the wheel with one finger and lets go, then lets a frame pass.
    void trace(const std::string& letters) { EXPECT_TRUE(player.trace(letters)) << player.failure; }

    // The grid letters in box order: each stands just after its box.
    std::vector<const eng::Node*> gridLetters() const {
        std::vector<const eng::Node*> out;
        for (const eng::Node* box : find("image=EMPTY.png")) {
            const auto& siblings = box->parent()->children();
            // The bound i + 1 leaves out a box that is its parent's last child, since no letter
            // follows it.
            for (size_t i = 0; i + 1 < siblings.size(); ++i)
                if (siblings[i].get() == box) out.push_back(siblings[i + 1].get());
        }
        return out;
    }

    // Hidden letters stay in the tree at scale 0, so any other scale counts as shown, including a
    // letter still growing.
    int shownLetters() const {
        int n = 0;
        for (const eng::Node* l : gridLetters()) n += l->getScaleX() != 0;
        return n;
    }

    bool panelShown() const { return player.panelShown(); }

    // Taking the events also removes them, so each call returns the effects since the previous
    // one, oldest first.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const eng::RecordedEvent& e : takeEvents("effect")) out.push_back(e.text("file"));
        return out;
    }

    void tapHint() { tapNode(find("image=Hint.png").at(0)); }
    void tapNext() { tapNode(find("image=congrateNext.png").at(0)); }
    // Reads the first label the search finds; a label placed ahead of the level number would be
    // read in its stead.
    std::string levelShown() const { return find("type=Label").at(0)->textValue()->c_str(); }

    // Both functions look up the engine and scene at the moment of each call, so one player serves
    // across relaunches and level changes. Without a scene, or with an empty one, the layer is
    // null.
    WordPlayer player{[this](const std::string& line) { return run(line); },
                      [this]() -> eng::Node* {
                          eng::Scene* s = engine->director().getRunningScene();
                          return s && !s->children().empty() ? s->children().front().get() : nullptr;
                      }};
};

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

TEST_F(WordGame, TracingEveryWordPaysTheRewardOnceAndShowsThePanel) {
    open(1);
    const WordLevel level = words(1);
    for (const std::string& w : level.words) trace(w);
    // The panel must not be up straight after the last word; it comes within the 1.1 s that
    // follow.
    EXPECT_FALSE(panelShown());
    run("wait 1.1");
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(getCoins(), 30 + PlayArea::rewardForLevel(1));
    std::vector<std::string> played = effects();
    EXPECT_TRUE(has(played, "WordDone.mp3"));
    EXPECT_TRUE(has(played, "ViewDone.mp3"));
    // The panel holds every other touch; a hint pressed now charges and pays nothing.
    tapHint();
    // The long wait gives a late charge or a second reward time to show in the coins, and
    // GameOverCounter at 1 confirms a single ending.
    run("wait 2");
    EXPECT_EQ(getCoins(), 30 + PlayArea::rewardForLevel(1));
    EXPECT_EQ(GameOverCounter, 1);
}

TEST_F(WordGame, AWrongWordARepeatedWordAndASingleTileChangeNothing) {
    open(1);
    const WordLevel level = words(1);
    trace(level.words[0]);
    run("wait 1.1");
    // Drops the sounds of the correct word, so the effects read in the loop belong to the wrong
    // attempts.
    effects();
    const int shown = shownLetters();
    std::string backwards(level.words[1].rbegin(), level.words[1].rend());
    // A word read backwards may itself be in the level, as ON and NO would be; that attempt would
    // then be right and is left out.
    const bool backwardsIsAWord =
        std::find(level.words.begin(), level.words.end(), backwards) != level.words.end();
    for (const std::string& attempt : {level.words[0], std::string(1, level.wheel[0]), backwards}) {
        if (attempt == backwards && backwardsIsAWord) continue;
        trace(attempt);
        run("wait 0.3");
        // The last effect is compared, so other sounds made during the trace do not matter.
        EXPECT_EQ(effects().back(), "WordFailed.mp3") << attempt;
        EXPECT_EQ(shownLetters(), shown) << attempt;
    }
    EXPECT_EQ(getCoins(), 30);
    EXPECT_FALSE(panelShown());
}

TEST_F(WordGame, APathUsesATileOnceAndCannotTurnBack) {
    open(1);
    const WordLevel level = words(1);
    const eng::Node* a = tile(level.wheel[0]);
    const eng::Node* b = tile(level.wheel[1]);
    eng::Vec2 pa = centre(a), pb = centre(b);
    // The touches are sent one by one, with a frame after each, because the path goes over tiles
    // already used. The finger visits a, b, a, b, and the preview must hold two letters, not four.
    runner->touchDown(pa.x, pa.y);
    runner->stepFrame();
    runner->touchMove(pb.x, pb.y);
    runner->stepFrame();
    runner->touchMove(pa.x, pa.y); // back over the first tile
    runner->stepFrame();
    runner->touchMove(pb.x, pb.y); // and over the second again
    runner->stepFrame();
    // Two letters in the preview row, above the wheel.
    auto preview = find("image=" + std::string(1, level.wheel[0]) + ".png");
    int previewCount = 0;
    // Preview letters are told from the tiles and grid by their half scale and their row at y 600.
    // Letting go must empty that row.
    for (const eng::Node* n : find("type=Sprite"))
        previewCount += n->getScaleX() == 0.5f && n->getPositionY() == 600;
    EXPECT_EQ(previewCount, 2);
    runner->touchUp(pb.x, pb.y);
    runner->stepFrame();
    previewCount = 0;
    for (const eng::Node* n : find("type=Sprite"))
        previewCount += n->getScaleX() == 0.5f && n->getPositionY() == 600;
    EXPECT_EQ(previewCount, 0);
}

TEST_F(WordGame, AHintCostsThirtyAndShowsTheFirstHiddenLetter) {
    // With 65 coins two hints can be paid, 65 to 35 to 5, and the third is refused.
    open(1, 65);
    tapHint();
    run("wait 0.6");
    EXPECT_EQ(getCoins(), 35);
    auto letters = gridLetters();
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(letters[0]->getScaleX(), 1.0f);
    EXPECT_EQ(shownLetters(), 1);
    EXPECT_TRUE(has(effects(), "HintTap.mp3"));
    // The new amount must also be on the screen, once, not just in the stored coins.
    EXPECT_EQ(find("text=35").size(), 1u);

    // Below 30 coins the hint is refused with the alert and nothing is charged.
    tapHint();
    run("wait 0.6");
    tapHint();
    run("wait 0.6");
    EXPECT_EQ(getCoins(), 5);
    auto alerts = takeEvents("alert");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text("title"), "Alert");
    EXPECT_EQ(alerts[0].text("message"), "You have not enough coins for hint.");
    EXPECT_EQ(shownLetters(), 2);
}

TEST_F(WordGame, HintsThatShowTheLastLettersFinishTheLevelWithTheFullReward) {
    const int boxes = 5; // levels 1 to 52: words of 2 and 3 letters
    // Five hints at 30 use up all 150 coins, so what is left at the end is exactly the reward.
    open(1, 30 * boxes);
    for (int i = 0; i < boxes; ++i) {
        tapHint();
        run("wait 0.5");
    }
    EXPECT_EQ(shownLetters(), boxes);
    run("wait 1");
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(getCoins(), PlayArea::rewardForLevel(1));
}

TEST_F(WordGame, TwoWordsOfTheSameLengthFillTheirOwnSlots) {
    open(53); // a grid of two words of three letters
    const WordLevel level = words(53);
    ASSERT_EQ(level.words.size(), 2u);
    // The second word is traced first: letters 3 to 5 must appear while 0 to 2 stay hidden, which
    // fails if a word goes into the first free slot of its length.
    trace(level.words[1]);
    run("wait 0.5");
    auto letters = gridLetters();
    ASSERT_EQ(letters.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(letters[i]->getScaleX(), 0) << i;
        EXPECT_EQ(letters[3 + i]->getScaleX(), 1) << i;
    }
}

TEST_F(WordGame, LevelHundredIsFollowedByLevelOneAndTheStoreFollows) {
    // Eight hints at 30 coins finish this level, so the coins are set to 240.
    open(100, 30 * 8);
    EXPECT_EQ(levelShown(), "100");
    for (int i = 0; i < 8; ++i) {
        tapHint();
        run("wait 0.5");
    }
    run("wait 1.1");
    ASSERT_TRUE(panelShown());
    tapNext();
    run("wait 0.5");
    EXPECT_EQ(SelectedLevel, 1);
    EXPECT_EQ(levelShown(), "1");
    EXPECT_EQ(engine->settings().getInt("MiniGameLevel"), 1);

    // A relaunch resumes where the child got to.
    relaunch();
    // The store is set to 7, unlike the level 1 just left, so showing 7 proves that the level
    // comes from the store.
    engine->settings().setInt("MiniGameLevel", 7);
    NextNo = 111;
    goThroughLoading();
    ASSERT_TRUE(reach("PlayArea"));
    EXPECT_EQ(levelShown(), "7");
}

TEST_F(WordGame, HomeAndTheBackKeyReturnToTheMapThroughLoading) {
    open(3);
    tapNode(find("image=Home.png").at(0));
    run("wait 0.5");
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(NextNo, 100);

    open(3);
    run("key back"); // before 2 s the back key is not yet listened to
    run("frames 2");
    EXPECT_EQ(screen(), "PlayArea");
    run("wait 2");
    run("key back");
    run("frames 2");
    EXPECT_EQ(screen(), "Loading");
}

TEST_F(WordGame, ADamagedWordListGivesTheAlertAndTheMapAndChangesNothing) {
    ScratchFolder copy;
    namespace fs = std::filesystem;
    // The copy links to the real resources except for WordGame, which is a real folder with its
    // files linked one by one. Words.plist can then be written there without changing the
    // original.
    for (const auto& folder : fs::directory_iterator(GLIMMER_RESOURCES))
        if (folder.path().filename() != "WordGame")
            fs::create_directory_symlink(folder.path(), fs::path(copy.path) / folder.path().filename());
    fs::create_directory(fs::path(copy.path) / "WordGame");
    for (const auto& file : fs::directory_iterator(fs::path(GLIMMER_RESOURCES) / "WordGame"))
        if (file.path().filename() != "Words.plist")
            fs::create_symlink(file.path(), fs::path(copy.path) / "WordGame" / file.path().filename());
    const std::string broken[] = {
        "<plist><dict><key>levels</key><array><dict><key>0</key>", // truncated
        "<plist><dict><key>words</key><array/></dict></plist>",    // no "levels"
        "<plist><dict><key>levels</key><array><dict><key>0</key><string>AB</string><key>1</key>"
        "<string>XYZ</string></dict></array></dict></plist>", // five letters, one level
    };
    for (const std::string& text : broken) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the launch. Launching here, after useResources, also means that open() does not
        // launch again.
        std::ofstream(fs::path(copy.path) / "WordGame" / "Words.plist") << text;
        useResources(copy.path);
        launch();
        open(1, 45);
        EXPECT_TRUE(reach("Loading", 2)) << text;
        auto alerts = takeEvents("alert");
        ASSERT_EQ(alerts.size(), 1u) << text;
        EXPECT_EQ(alerts[0].text("title"), "Alert");
        EXPECT_FALSE(alerts[0].text("message").empty());
        EXPECT_EQ(NextNo, 100);
        EXPECT_EQ(getCoins(), 45);
        EXPECT_EQ(engine->settings().getInt("MiniGameLevel"), 1);
    }
}

TEST_F(WordGame, AScriptedPlayerFinishesAllHundredLevels) {
    // From the home screen to the map, past its intro scroll, and left to icon 0, by touches alone.
    launch();
    ASSERT_TRUE(reach("Home"));
    run("wait 0.5");
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // reply begins with ok true.
    ASSERT_EQ(run("tapon image=HomePlay.png").rfind("{\"ok\": true", 0), 0u);
    ASSERT_TRUE(reach("LevelScreen"));
    runAll("wait 11\ndrag 900 400 100 400\ndrag 900 400 100 400\ndrag 900 400 100 400\nwait 0.5");
    ASSERT_EQ(run("tapon image=Level0_0.png").rfind("{\"ok\": true", 0), 0u);
    ASSERT_TRUE(reach("PlayArea"));
    // The total runs on from the coins held at the start, so a reward missed or paid twice shows
    // at the level where it happens.
    int expected = getCoins();
    for (int level = 1; level <= 100; ++level) {
        ASSERT_EQ(levelShown(), std::to_string(level));
        ASSERT_TRUE(player.playLevel(level)) << player.failure;
        expected += PlayArea::rewardForLevel(level);
        EXPECT_EQ(getCoins(), expected) << "level " << level;
        tapNext();
        run("wait 0.4");
        EXPECT_EQ(engine->settings().getInt("MiniGameLevel"), level == 100 ? 1 : level + 1);
    }
}

// A thumb resting beside the tiles before the word is traced leaves the tiles free for the tracing
// finger, and a second finger landing while a word is traced neither steers nor ends it.
TEST_F(WordGame, ARestingThumbNeitherBlocksNorSteersTheTracingFinger) {
    open(1);
    const WordLevel level = words(1);
    // Finger 2 goes down before the first word and stays until all are traced; thumbSpot adds
    // another touch at 900, 60 during the tracing.
    run("down 512 20 2");
    for (const std::string& w : level.words) {
        player.thumbSpot = [] { return std::optional<eng::Vec2>(eng::Vec2{900, 60}); };
        trace(w);
    }
    run("up 512 20 2");
    run("wait 1.1");
    EXPECT_TRUE(panelShown()) << "every word was found";
    // Without this check the test could pass with no second finger having landed during a trace.
    EXPECT_GT(player.thumbsRested, 0);
}
