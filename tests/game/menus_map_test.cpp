// The level map: the intro scroll of its first showing, dragging and its clamp on 4:3 and wide screens,
// tap versus drag, the icons' clean pictures and routes, the hand hints, the rate offer, home and back.
#include "menus_fixture.h"

#include "game/menus/level_screen.h"

#include <set>

namespace {

class LevelMapTest : public MenusTest {
protected:
    // Opens the map through the router, at the scroll position `levelX` unless it is the first showing.
    void openMap(int w = 1024, int h = 768, bool first = false, int levelX = 0) {
        launchToHome(w, h);
        isFirst = first;
        LevelX = levelX;
        routeTo(100, "LevelScreen");
        map = mapLayer();
        ASSERT_NE(map, nullptr);
        takeEvents();
    }
    // The child layer that scrolls.
    eng::Node* mapLayer() const {
        eng::Node* screen = screenLayer();
        if (!screen) return nullptr;
        for (const auto& c : screen->children())
            if (std::string(c->typeName()) == "Layer" && !c->className()) return c.get();
        return nullptr;
    }
    eng::Node* icon(int level) const { return mutableOne("image=Level" + std::to_string(level) + "_0.png"); }
    std::string at(eng::Vec2 p) const { return std::to_string(p.x) + " " + std::to_string(p.y); }
    void down(eng::Vec2 p) { run("down " + at(p)); }
    void move(eng::Vec2 p) { run("frames 1"), run("move " + at(p)); }
    void up(eng::Vec2 p) { run("frames 1"), run("up " + at(p)); }
    // The level the map chose with the last touch, from its analytics event; -1 for none.
    int chosen() {
        for (const std::string& c : calls({"bridge"}))
            if (c.rfind("bridge logEvent Level_", 0) == 0) return std::stoi(c.substr(22));
        return -1;
    }

    eng::Node* map = nullptr;
};

} // namespace

TEST_F(LevelMapTest, FirstShowingScrollsOverTheWholeLandscapeAndIgnoresTheMapMeanwhile) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1024, 768}, Case{1920, 1080}}) {
        SCOPED_TRACE(c.w);
        openMap(c.w, c.h, true);
        const float start = iDiffX - 11417.6f, end = -iDiffX;
        EXPECT_NEAR(map->getPositionX(), start, 0.01);
        EXPECT_FALSE(isFirst);
        EXPECT_EQ(LevelX, 0);
        wait(0.25);
        EXPECT_NEAR(map->getPositionX(), start, 0.01);
        wait(5);
        EXPECT_NEAR(map->getPositionX(), (start + end) / 2, 1);

        // The map neither drags nor takes taps while it scrolls by itself.
        float before = map->getPositionX();
        run("drag 800 300 200 300");
        EXPECT_NEAR(map->getPositionX() - before, (end - start) * 11.0f / 600, 1);
        tapNode(icon(6));
        wait(0.1);
        EXPECT_EQ(chosen(), -1);

        wait(5);
        EXPECT_NEAR(map->getPositionX(), end, 0.01);
        EXPECT_EQ(map->getNumberOfRunningActions(), 0);

        // Later showings open where the player left it.
        routeTo(0, "Home");
        routeTo(100, "LevelScreen");
        EXPECT_NEAR(mapLayer()->getPositionX(), end, 0.01);
        EXPECT_EQ(mapLayer()->getNumberOfRunningActions(), 0);
    }
}

TEST_F(LevelMapTest, DragFollowsTheFingerAndStopsAtTheLandscapeEnds) {
    struct Case {
        int w, h;
        float min, max;
    };
    const Case cases[] = {
        {1024, 768, -11417.6f, 0},
        {1920, 1080, 170.6667f - 11417.6f, -170.6667f},
        {1280, 1024, -11417.6f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        openMap(c.w, c.h, false, -3000);
        EXPECT_NEAR(map->getPositionX(), -3000, 0.01);
        EXPECT_NEAR(LevelScreen::scrollMin(), c.min, 0.01);
        EXPECT_NEAR(LevelScreen::scrollMax(), c.max, 0.01);

        // A finger moving 300 units to the left takes the map with it, in the layer's own units.
        run("drag 700 400 400 400");
        EXPECT_NEAR(map->getPositionX(), -3000 - 300 / iSx, 12);
        EXPECT_NEAR(LevelX, map->getPositionX(), 1);

        for (int i = 0; i < 20; ++i) run("drag 1000 400 10 400");
        EXPECT_NEAR(map->getPositionX(), c.min, 0.01);
        EXPECT_LT(LevelX, c.min);
        for (int i = 0; i < 20; ++i) run("drag 10 400 1000 400");
        EXPECT_NEAR(map->getPositionX(), c.max, 0.01);
        // The stored place is the unclamped one; the next showing brings it back into range.
        EXPECT_GT(LevelX, c.max);
        routeTo(0, "Home");
        routeTo(100, "LevelScreen");
        EXPECT_NEAR(mapLayer()->getPositionX(), c.max, 0.01);
    }
}

TEST_F(LevelMapTest, ATouchStaysATapWhileNoSingleMoveExceedsFiveUnits) {
    struct Case {
        const char* name;
        std::vector<float> moves; // x offsets of the move events from the touch-down point
        bool tap;
    };
    const Case cases[] = {
        {"no move", {}, true},
        {"one move of 5", {5}, true},
        {"one move of 6", {6}, false},
        {"many small moves", {-4, -8, -12, -16, -20, -24, -28, -32}, true},
        {"back after a drag", {7, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMap();
        eng::Vec2 p = centre(icon(19));
        down(p);
        eng::Vec2 last = p;
        for (float dx : c.moves) move(last = {p.x + dx, p.y});
        up(last);
        EXPECT_EQ(chosen(), c.tap ? 19 : -1);
        EXPECT_EQ(ViewNo, c.tap ? 19 : 100);
    }
}

TEST_F(LevelMapTest, WhereIconsOverlapTheLowerLevelWins) {
    openMap();
    eng::Vec2 p21 = centre(icon(21));
    icon(22)->setPosition(icon(21)->getPositionX() + 60, icon(21)->getPositionY());
    tap({p21.x + 40, p21.y});
    EXPECT_EQ(chosen(), 21);

    openMap();
    icon(20)->setPosition(icon(22)->getPositionX() - 60, icon(22)->getPositionY());
    eng::Vec2 p22 = centre(icon(22));
    tap({p22.x - 40, p22.y});
    EXPECT_EQ(chosen(), 20);
}

TEST_F(LevelMapTest, EachIconRoutesToItsLevelThroughTheLoadingScreen) {
    struct Case {
        int level;
        int levelX; // so that the icon is on screen
        int nextNo;
        const char* reached; // the screen that follows the loading screen; empty while it is not built
    };
    const Case cases[] = {
        {0, -2700, 111, "PlayArea"},
        {12, -4000, 101, "HalloweenLevelScreen"},
        {15, -6100, 1, "BathRoom"},
        {19, 0, 1, "BathRoom"},
        {21, 0, 2, "SaveLife"},
        {3, -1800, 1, "BathRoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        openMap(1024, 768, false, c.levelX);
        eng::Node* chosenIcon = icon(c.level);
        tapNode(chosenIcon);
        EXPECT_EQ(calls({"bridge", "effect"}),
                  (std::vector<std::string>{"bridge logEvent Level_" + std::to_string(c.level),
                                            "effect Particle1.mp3"}));
        EXPECT_EQ(ViewNo, c.level);
        EXPECT_EQ(NextNo, c.nextNo);
        // The burst sits on the icon, above everything.
        ASSERT_EQ(chosenIcon->childCount(), 1u);
        EXPECT_EQ(chosenIcon->children()[0]->getLocalZOrder(), 100000);
        // The map takes no second choice.
        tapNode(chosenIcon);
        EXPECT_TRUE(calls({"bridge"}).empty());

        wait(0.9);
        EXPECT_EQ(screen(), "LevelScreen");
        wait(0.1);
        EXPECT_EQ(screen(), "Loading");
        if (*c.reached) {
            EXPECT_TRUE(reach(c.reached, 5));
        } else {
            wait(4.5);
            EXPECT_EQ(screen(), "Loading");
        }
    }
}

TEST_F(LevelMapTest, IconsShowTheirCleanPictureOnceTheirLevelIsClean) {
    launchToHome();
    for (int level : {0, 3, 12, 13, 21}) store().setBool("LevelClean" + std::to_string(level), true);
    isFirst = false;
    routeTo(100, "LevelScreen");
    EXPECT_EQ(find("image=Level3_1.png").size(), 1u);
    EXPECT_EQ(find("image=Level21_1.png").size(), 1u);
    EXPECT_EQ(find("image=Level4_0.png").size(), 1u);
    // The word game's icon never changes, and the Halloween icon waits for its first three rooms.
    EXPECT_EQ(find("image=Level0_0.png").size(), 1u);
    EXPECT_EQ(find("image=Level12_0.png").size(), 1u);
    EXPECT_TRUE(find("image=Level13_0.png").empty());

    store().setBool("LevelClean14", true);
    routeTo(0, "Home");
    routeTo(100, "LevelScreen");
    EXPECT_EQ(find("image=Level12_1.png").size(), 1u);
    EXPECT_EQ(find("image=Level23_0.png").size(), 1u);
    EXPECT_EQ(find("image=Level24_0.png").size(), 1u);
}

TEST_F(LevelMapTest, HandHintsPointAtTheirOwnIcons) {
    openMap();
    auto hands = find("image=HandIcon.png");
    ASSERT_EQ(hands.size(), 2u);
    const std::set<int> firstIcons = {16, 17, 18, 19, 20, 21, 22}, secondIcons = {1, 2, 3, 4, 5, 8, 11};
    std::set<int> firstSeen, secondSeen;
    auto levelAt = [&](const eng::Node* hand) {
        for (int level = 0; level <= 24; ++level) {
            auto found = find("image=Level" + std::to_string(level) + "_0.png");
            if (found.size() == 1 && found[0]->getPosition() == hand->getPosition()) return level;
        }
        return -1;
    };
    for (int cycle = 0; cycle < 40; ++cycle) {
        wait(1.65);
        firstSeen.insert(levelAt(hands[0]));
        secondSeen.insert(levelAt(hands[1]));
    }
    for (int level : firstSeen) EXPECT_TRUE(firstIcons.count(level)) << level;
    for (int level : secondSeen) EXPECT_TRUE(secondIcons.count(level)) << level;
    EXPECT_GE(firstSeen.size(), 4u);
    EXPECT_GE(secondSeen.size(), 4u);
    EXPECT_EQ(hands[0]->getGlobalZOrder(), 100);
    EXPECT_EQ(hands[0]->getAnchorPoint(), (eng::Vec2{0, 1}));
}

TEST_F(LevelMapTest, HomeButtonWorksEvenDuringTheIntroAndArmsTheInterstitial) {
    openMap(1920, 1080, true);
    wait(1);
    const eng::Node* home = one("image=Setting_home.png");
    ASSERT_NE(home, nullptr);
    EXPECT_NEAR(home->getPositionX(), 0.55f * home->getContentSize().width - iDiffX, 0.01);
    tapNode(home);
    EXPECT_EQ(calls({"effect"}), std::vector<std::string>{"effect Other button.mp3"});
    EXPECT_TRUE(isFullAd);
    wait(0.35);
    EXPECT_EQ(screen(), "LevelScreen");
    wait(0.1);
    EXPECT_EQ(NextNo, 0);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(calls({"stopAllEffects"}), std::vector<std::string>{"stopAllEffects"});
    EXPECT_TRUE(reach("Home", 5));
}

TEST_F(LevelMapTest, BackKeyFromTwoSecondsLeavesForHomeOrClosesTheRatePopup) {
    openMap();
    run("key back");
    wait(0.1);
    EXPECT_EQ(screen(), "LevelScreen");

    launchToHome();
    RateCounter = 5;
    routeTo(100, "LevelScreen");
    wait(2.05);
    ASSERT_EQ(find("class=RateLayer").size(), 1u);
    run("key back");
    wait(0.1);
    EXPECT_TRUE(find("class=RateLayer").empty());
    EXPECT_EQ(screen(), "LevelScreen");
    run("key back");
    wait(0.1);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(NextNo, 0);
    EXPECT_TRUE(isFullAd);
}

TEST_F(LevelMapTest, RatePopupIsOfferedAtFiveTenAndFifteenNextTaps) {
    struct Case {
        int rateCounter, closeClicked;
        bool offered;
    };
    const Case cases[] = {{4, 0, false}, {5, 0, true},   {10, 3, true},
                          {15, 0, true}, {16, 0, false}, {5, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rateCounter);
        launchToHome();
        store().setInt("close_clicked", c.closeClicked);
        isFirst = false;
        LevelX = 0;
        RateCounter = c.rateCounter;
        routeTo(100, "LevelScreen");
        wait(1.9);
        EXPECT_TRUE(find("class=RateLayer").empty());
        wait(0.2);
        auto popups = find("class=RateLayer");
        ASSERT_EQ(popups.size(), c.offered ? 1u : 0u);
        if (!c.offered) continue;
        EXPECT_EQ(popups[0]->getTag(), 2020);
        // While it is open the map neither drags nor takes taps.
        eng::Node* map = mapLayer();
        run("drag 300 650 900 650");
        EXPECT_EQ(map->getPositionX(), 0);
        takeEvents();
        tapNode(icon(19));
        wait(0.1);
        EXPECT_EQ(chosen(), -1);
    }
}

TEST_F(LevelMapTest, AHeldPressOnTheRatePopupChoosesNoIconOnceThePopupIsGone) {
    // The popup's rate button lies over icon 21 at the map's home position, and the lower part of its
    // close button over icon 12 further along. A press held until the popup has gone must not reach the
    // icon beneath.
    struct Case {
        const char* button;
        int levelX;
        float dy; // from the button's centre
    };
    for (const Case& c : {Case{"image=RateBtn.png", 0, 0}, Case{"image=Setting_close.png", -3686, -32}}) {
        SCOPED_TRACE(c.button);
        launchToHome();
        store().setInt("close_clicked", 0);
        isFirst = false;
        LevelX = c.levelX;
        RateCounter = 5;
        routeTo(100, "LevelScreen");
        // A tap beside the icons first: the map keeps it as a tap that chose nothing.
        tap({700, 700});
        wait(2.4);
        ASSERT_EQ(find("class=RateLayer").size(), 1u);
        eng::Vec2 p = centre(one(c.button)) + eng::Vec2{0, c.dy};
        takeEvents();
        down(p);
        wait(0.3);
        ASSERT_TRUE(find("class=RateLayer").empty());
        up(p);
        wait(0.1);
        EXPECT_EQ(chosen(), -1);
        EXPECT_EQ(screen(), "LevelScreen");
    }
}

TEST_F(LevelMapTest, ATouchThatBeganDuringTheIntroIsNoTapAndTheMapTakesTheFingerFromWhereItIs) {
    // Icon 19 at the place where the intro stops: the map still moves fast beneath it near the end.
    openMap(1024, 768, true);
    const eng::Vec2 p{157, 188};
    wait(10.15);
    ASSERT_GT(map->getNumberOfRunningActions(), 0u);
    down(p);
    wait(0.2);
    ASSERT_EQ(map->getNumberOfRunningActions(), 0u);
    up(p);
    wait(0.1);
    EXPECT_EQ(chosen(), -1);
    EXPECT_EQ(screen(), "LevelScreen");

    // A finger that went down during the intro and travelled on drags from where it is once it ends.
    openMap(1024, 768, true);
    wait(10.15);
    down({500, 400});
    for (float x : {450.f, 400.f, 350.f, 300.f}) move({x, 400});
    wait(0.2);
    ASSERT_EQ(map->getNumberOfRunningActions(), 0u);
    move({295, 400});
    EXPECT_NEAR(map->getPositionX(), LevelScreen::scrollMax() - 5, 1);
    up({295, 400});
}
