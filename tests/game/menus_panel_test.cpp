// The level-complete panel on a small host layer standing in for a level: its buttons for dirty, clean
// and rescue levels, the completion state, and where home, next, replay and the back key lead.
#include "menus_fixture.h"

#include "engine/core/actions.h"
#include "game/menus/common_class.h"
#include "game/shell/layer_scene.h"
#include "game/shell/screen_frame.h"

namespace {

// A level as the panel sees it: a full-screen layer that holds the panel.
class PanelHost : public eng::Layer {
public:
    // screen() answers with this name while the host is up, which is how the tests tell staying in
    // the level from having moved on to "Loading".
    const char* className() const override { return "PanelHost"; }
    bool init() override {
        panel = addChild(CommonClass::create(), 100, 4040);
        scaleLayerToScreen(this);
        return panel != nullptr;
    }
    CommonClass* panel = nullptr;
};

// Each case launches the game afresh and keeps raw pointers to the panel and its buttons. The host
// scene owns those nodes, so use the pointers only until "Loading" takes its place.
class PanelTest : public MenusTest {
protected:
    // The clean flag and the level number are set before the host scene is created, so the panel
    // finds them in place however early it reads them.
    void openLevel(int level, bool clean, int w = 1024, int h = 768) {
        launchToHome(w, h);
        // Cleared here so that a true value seen later was set after this point, by opening the
        // panel.
        isFullAd = false;
        store().setBool("LevelClean" + std::to_string(level), clean);
        ViewNo = level;
        engine->director().replaceScene(sceneWithLayer<PanelHost>());
        run("frames 1");
        ASSERT_EQ(screen(), "PanelHost");
        // static_cast checks nothing at run time; the screen name asserted above is what makes it
        // valid.
        panel = static_cast<PanelHost*>(screenLayer())->panel;
        ASSERT_NE(panel, nullptr);
        // All three buttons are found in every state, because a hidden one is scaled to 0 and not
        // removed. They are fetched as mutable nodes since tests scale them and run actions on
        // them.
        home = mutableOne("image=Setting_home.png");
        next = mutableOne("image=Setting_next.png");
        replay = mutableOne("image=Setting_replay.png");
        ASSERT_TRUE(home && next && replay);
        // Drops what launching and opening recorded, so later checks see the effects of the taps
        // alone.
        takeEvents();
    }
    std::vector<float> scales() const { return {home->getScaleX(), next->getScaleX(), replay->getScaleX()}; }

    CommonClass* panel = nullptr;
    eng::Node *home = nullptr, *next = nullptr, *replay = nullptr;
};

} // namespace

// A dirty room offers home only, a cleaned one next and replay. Rescue levels show home and next
// whatever the clean flag says, which is why level 22 is tried with the flag set.
TEST_F(PanelTest, ButtonsShownByTheLevelsState) {
    struct Case {
        const char* name;
        int level;
        bool clean;
        std::vector<float> shown; // home, next, replay
    };
    const Case cases[] = {
        {"dirty room", 5, false, {1, 0, 0}},
        {"room cleaned before", 5, true, {0, 1, 1}},
        {"dirty Halloween room", 13, false, {1, 0, 0}},
        {"rescue level", 21, false, {1, 1, 0}},
        {"rescue level cleaned before", 22, true, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openLevel(c.level, c.clean);
        EXPECT_EQ(scales(), c.shown);
        EXPECT_TRUE(isFullAd);
    }
}

TEST_F(PanelTest, ButtonsSitInTheTopCornersOfTheVisibleScreen) {
    for (int w : {1024, 1920}) {
        SCOPED_TRACE(w);
        openLevel(5, true, w, w == 1024 ? 768 : 1080);
        // Home and replay share the left corner; in these states at most one of them is shown. A
        // button 100 by 100 units would have its centre at x 55 - iDiffX and y 768 - 60 = 708.
        for (eng::Node* b : {home, replay}) {
            eng::Size s = b->getContentSize();
            EXPECT_NEAR(b->getPositionX(), 0.55f * s.width - iDiffX, 0.01);
            EXPECT_NEAR(b->getPositionY(), 768 - 0.6f * s.height, 0.01);
        }
        eng::Size s = next->getContentSize();
        // Mirror image of the left corner: a button 100 units wide would sit at x 969 + iDiffX.
        EXPECT_NEAR(next->getPositionX(), iDiffX + 1024 - 0.55f * s.width, 0.01);
        for (eng::Node* b : {home, next, replay}) {
            EXPECT_EQ(b->getGlobalZOrder(), 100);
            EXPECT_EQ(b->getLocalZOrder(), 100);
        }
        // Next is hit where it is drawn, at the right edge of a wide screen.
        tapNode(next);
        EXPECT_EQ(calls({"effect"}), std::vector<std::string>{"effect Other button.mp3"});
    }
}

TEST_F(PanelTest, CompletionSwapsHomeForAPulsingNext) {
    struct Case {
        bool clean;
        // Completion leaves replay as the panel opened it: hidden in a dirty level, shown in one
        // cleaned before.
        float replayAfter;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.clean);
        openLevel(7, c.clean);
        panel->ViewComplete();
        // The second call must change nothing; the single running action checked below proves that
        // it does not stack another pulse on the first.
        panel->ViewComplete();
        EXPECT_EQ(scales(), (std::vector<float>{0, 1, c.replayAfter}));
        EXPECT_EQ(next->getNumberOfRunningActions(), 1);
        wait(0.5);
        // One pulse lasts a second: down to 0.9 at half a second, back to full size at the end.
        EXPECT_NEAR(next->getScaleX(), 0.9f, 0.01);
        wait(0.5);
        EXPECT_NEAR(next->getScaleX(), 1.0f, 0.01);
    }
}

TEST_F(PanelTest, HomeNextAndReplayLeadWhereTheLevelBelongs) {
    enum Button { Home, Next, Replay };
    struct Case {
        const char* name;
        int level;
        bool clean;
        Button button;
        // Seconds from the tap to the loading screen, checked 0.05 s before and after: for 0.4 the
        // host must still be there at 0.35 and gone by 0.45.
        double leaveAfter;
        // Route 100 is the map and 101 the Halloween sub-map. Next moves ViewNo on only from 14 to
        // 15; from 15 both home and next lead back to the main map.
        int nextNo, viewNo;
        int rateCounter;
        bool interstitial;
    };
    const Case cases[] = {
        {"home from a room", 5, false, Home, 0.4, 100, 5, 0, true},
        {"home from a Halloween room", 13, false, Home, 0.4, 101, 13, 0, true},
        {"home from the last Halloween room", 15, false, Home, 0.4, 100, 15, 0, true},
        {"next from a room", 5, true, Next, 0.4, 100, 5, 1, true},
        {"next from Halloween room 14", 14, true, Next, 0.4, 101, 15, 1, true},
        {"next from Halloween room 15", 15, true, Next, 0.4, 100, 15, 1, true},
        {"next from a rescue level", 21, false, Next, 0.4, 100, 21, 1, true},
        {"replay", 5, true, Replay, 1.0, 1, 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openLevel(c.level, c.clean);
        eng::Node* button = c.button == Home ? home : c.button == Next ? next : replay;
        tapNode(button);
        // Reading the effects also consumes them, so the empty list after the second tap means
        // that tap made no sound.
        EXPECT_EQ(calls({"effect"}), std::vector<std::string>{"effect Other button.mp3"});
        EXPECT_EQ(RateCounter, c.rateCounter);
        if (c.button == Replay) {
            // Replay makes the room dirty again in the store. The key is fixed to level 5, so a
            // replay row for another level needs this line changed too.
            EXPECT_FALSE(store().getBool("LevelClean5"));
        }
        // One tap leaves; a second one does nothing.
        tapNode(button);
        EXPECT_TRUE(calls({"effect"}).empty());

        wait(c.leaveAfter - 0.05);
        EXPECT_EQ(screen(), "PanelHost");
        wait(0.1);
        EXPECT_EQ(screen(), "Loading");
        EXPECT_EQ(NextNo, c.nextNo);
        EXPECT_EQ(ViewNo, c.viewNo);
        EXPECT_EQ(calls({"stopAllEffects"}).size(), c.button == Replay ? 0u : 1u);

        // An interstitial follows at the end of the loading screen, except after a replay.
        wait(4.4);
        bool shown = false;
        // Other ads calls may be recorded during loading, so the list is searched and not compared
        // whole.
        for (const std::string& a : calls({"ads"})) shown = shown || a == "ads show gameover";
        EXPECT_EQ(shown, c.interstitial);
    }
}

TEST_F(PanelTest, AHiddenHomeButtonCannotBeTapped) {
    openLevel(4, false);
    // A level hides it while a tool is dragged.
    home->setScale(0);
    tapNode(home);
    EXPECT_TRUE(calls({"effect"}).empty());
    home->setScale(1);
    // Nor does it react while it still runs its press.
    home->run(eng::delay(1));
    tapNode(home);
    EXPECT_TRUE(calls({"effect"}).empty());
    wait(1.1);
    tapNode(home);
    EXPECT_EQ(calls({"effect"}), std::vector<std::string>{"effect Other button.mp3"});
}

// The first press comes at 1.9 s and is ignored; the second, about 2.05 s after opening, leaves.
// Level 12 returns to the sub-map and level 9 to the map.
TEST_F(PanelTest, BackKeyWorksFromTwoSecondsAndKeepsTheInterstitialArmed) {
    struct Case {
        int level;
        int nextNo;
    };
    for (const Case& c : {Case{12, 101}, Case{9, 100}}) {
        SCOPED_TRACE(c.level);
        openLevel(c.level, false);
        wait(1.9);
        run("key back");
        wait(0.05);
        EXPECT_EQ(screen(), "PanelHost");
        wait(0.1);
        run("key back");
        EXPECT_EQ(calls({"stopAllEffects"}), std::vector<std::string>{"stopAllEffects"});
        wait(0.05);
        // The key leaves within 0.05 s, without the 0.4 s that a tap on home takes.
        EXPECT_EQ(screen(), "Loading");
        EXPECT_EQ(NextNo, c.nextNo);
        EXPECT_TRUE(isFullAd);
    }
}
