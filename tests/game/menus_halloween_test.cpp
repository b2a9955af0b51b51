// The Halloween sub-map: the page it opens on, the arrows with their pulse and the hidden-arrow rule,
// the level buttons of the current page only, home and the back key.
#include "menus_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "game/menus/halloween_level_screen.h"

namespace {

// Opens the Halloween sub-map, feeds it taps, drags and the back key, and compares the page, the
// arrows' opacity, the recorded sounds and the globals ViewNo and NextNo with what is expected.
// Except for the test of the clean pictures, the tests go through openSubMap, which keeps pointers
// to the page view and both arrows of the screen just opened. Those pointers serve only for that
// showing, so each loop pass opens the map and fetches them again. Sounds already read through
// calls do not turn up in the next reading, so an empty list means silence since then.
class SubMapTest : public MenusTest {
protected:
    // ViewNo must be set after launchToHome, because the launch leaves it at 100, and before
    // routeTo, because the sub-map picks its first page from it. The final takeEvents drops what
    // the launch and the opening recorded, so a test sees only what it causes itself.
    void openSubMap(int viewNo, int w = 1024, int h = 768) {
        launchToHome(w, h);
        ViewNo = viewNo;
        routeTo(101, "HalloweenLevelScreen");
        pages = static_cast<eng::PageView*>(mutableOne("type=PageView"));
        backArrow = mutableOne("image=HLevelBack.png");
        nextArrow = mutableOne("image=HLevelNext.png");
        ASSERT_TRUE(pages && backArrow && nextArrow);
        takeEvents();
    }
    // A button shows picture _0 or, once its room is clean, _1, so both names are tried: tag 2
    // looks for HLevel2_0.png, then HLevel2_1.png. Exactly one match counts. Otherwise the test is
    // marked as failed and null comes back.
    eng::Button* levelButton(int tag) const {
        for (const std::string state : {"_0", "_1"}) {
            auto found = find("image=HLevel" + std::to_string(tag) + state + ".png");
            if (found.size() == 1) return static_cast<eng::Button*>(const_cast<eng::Node*>(found[0]));
        }
        ADD_FAILURE() << "no button " << tag;
        return nullptr;
    }
    HalloweenLevelScreen* subMap() const { return static_cast<HalloweenLevelScreen*>(screenLayer()); }

    eng::PageView* pages = nullptr;
    eng::Node *backArrow = nullptr, *nextArrow = nullptr;
};

} // namespace

TEST_F(SubMapTest, OpensOnThePageOfTheRoomToPlayNext) {
    struct Case {
        int viewNo, page;
    };
    // ViewNo 12 to 15 stand for pages 0 to 3, and values outside that range, here 0 and 100, open
    // page 0.
    for (const Case& c : {Case{12, 0}, Case{0, 0}, Case{100, 0}, Case{13, 1}, Case{14, 2}, Case{15, 3}}) {
        SCOPED_TRACE(c.viewNo);
        openSubMap(c.viewNo);
        // From the first frame drawn on, before any per-frame update.
        EXPECT_EQ(backArrow->getOpacity(), c.page == 0 ? 0 : 255);
        EXPECT_EQ(nextArrow->getOpacity(), c.page == 3 ? 0 : 255);
        wait(0.2);
        EXPECT_EQ(pages->getCurrentPageIndex(), c.page);
        // The page shown is the one in the middle of the screen.
        EXPECT_NEAR(centre(levelButton(c.page + 1)).x, 512, 1);
        EXPECT_EQ(backArrow->getOpacity(), c.page == 0 ? 0 : 255);
        EXPECT_EQ(nextArrow->getOpacity(), c.page == 3 ? 0 : 255);
    }
}

TEST_F(SubMapTest, AHiddenArrowDoesNotReact) {
    struct Case {
        int viewNo;
        bool next;
    };
    for (const Case& c : {Case{12, false}, Case{15, true}}) {
        SCOPED_TRACE(c.viewNo);
        openSubMap(c.viewNo);
        wait(0.2);
        int page = pages->getCurrentPageIndex();
        // The node is still there at opacity 0, so the tap lands on its place and the screen
        // itself has to ignore it.
        tapNode(c.next ? nextArrow : backArrow);
        wait(0.5);
        EXPECT_TRUE(calls({"effect"}).empty());
        EXPECT_EQ(pages->getCurrentPageIndex(), page);
    }
}

TEST_F(SubMapTest, ArrowsTurnOnePageAndIgnoreASecondTapDuringTheirPress) {
    openSubMap(12, 1920, 1080);
    wait(0.2);
    tapNode(nextArrow);
    EXPECT_EQ(calls({"effect"}), std::vector<std::string>{"effect Tap Button New.mp3"});
    // The second tap comes 0.1 s into the press. Had it counted, the page below would be 2 instead
    // of 1.
    wait(0.1);
    tapNode(nextArrow);
    EXPECT_TRUE(calls({"effect"}).empty());
    wait(0.3);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_NEAR(centre(levelButton(2)).x, 512, 1);
    EXPECT_EQ(backArrow->getOpacity(), 255);

    // Back on the shown arrow, once its press is over: its pulse alone is running again.
    EXPECT_EQ(nextArrow->getNumberOfRunningActions(), 1);
    tapNode(backArrow);
    wait(0.5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(backArrow->getOpacity(), 0);
    // Each wait outlasts the press. With a shorter one the next tap would be ignored and page 3
    // not reached.
    for (int i = 0; i < 3; ++i) {
        tapNode(nextArrow);
        wait(0.5);
    }
    EXPECT_EQ(pages->getCurrentPageIndex(), 3);
    EXPECT_EQ(nextArrow->getOpacity(), 0);
}

TEST_F(SubMapTest, ArrowsPulseAfterTheirWait) {
    // Room 13 opens page 1, where both arrows are shown.
    openSubMap(13);
    // Each dips to 0.95 twice, 0.3 s down and 0.3 s up, after 2.0 s (back) or 2.5 s (next).
    struct Step {
        double at;
        const eng::Node* arrow;
        float scale;
    };
    // Times count from the opening and must rise. The back arrow is at 0.95 at 2.3 s, at 1 at 2.6
    // s, at 0.95 at 2.9 s and at 1 at 3.2 s; the next arrow runs the same course 0.5 s later.
    const Step steps[] = {
        {1.9, backArrow, 1},     {2.3, backArrow, 0.95f}, {2.4, nextArrow, 1},     {2.8, nextArrow, 0.95f},
        {2.9, backArrow, 0.95f}, {3.2, backArrow, 1},     {3.4, nextArrow, 0.95f}, {3.7, nextArrow, 1},
    };
    double opened = now();
    for (const Step& s : steps) {
        // Waiting up to a fixed moment, not for a fixed span, keeps frame rounding from adding up
        // over the steps.
        wait(opened + s.at - now());
        EXPECT_NEAR(s.arrow->getScaleX(), s.scale, 0.01) << s.at;
    }
}

TEST_F(SubMapTest, TheShownPagesButtonStartsItsRoom) {
    struct Case {
        int viewNo, tag, level;
    };
    // The level is the tag plus 11. The first case shows that ViewNo is set by the tap, from 0 to
    // 12.
    for (const Case& c : {Case{0, 1, 12}, Case{13, 2, 13}, Case{15, 4, 15}}) {
        SCOPED_TRACE(c.tag);
        openSubMap(c.viewNo);
        wait(0.2);
        tapNode(levelButton(c.tag));
        EXPECT_EQ(calls({"effect"}),
                  (std::vector<std::string>{"effect Tap Button New.mp3", "effect Particle1.mp3"}));
        EXPECT_EQ(ViewNo, c.level);
        // Nothing else reacts now.
        tapNode(one("image=Setting_home.png"));
        tapNode(levelButton(c.tag));
        EXPECT_TRUE(calls({"effect"}).empty());
        // Together with the 0.1 s below this brackets the change of screen, which comes about 1 s
        // after the tap.
        wait(0.9);
        EXPECT_EQ(screen(), "HalloweenLevelScreen");
        wait(0.1);
        EXPECT_EQ(screen(), "Loading");
        EXPECT_EQ(NextNo, 1);
    }
}

TEST_F(SubMapTest, AButtonOfAnotherPageDoesNotReact) {
    openSubMap(12);
    wait(0.2);
    // The handler is called directly because button 2 is off screen and a tap could not reach it.
    // The first call has the right event but the wrong page, the second the right page but the
    // wrong event.
    subMap()->SelectLevel(levelButton(2), eng::TouchEventType::Ended);
    subMap()->SelectLevel(levelButton(1), eng::TouchEventType::Began);
    EXPECT_TRUE(calls({"effect"}).empty());
    EXPECT_EQ(ViewNo, 12);
    // Longer than the 1 s a started room needs to leave this screen.
    wait(1.2);
    EXPECT_EQ(screen(), "HalloweenLevelScreen");
}

TEST_F(SubMapTest, CleanRoomsShowTheirCleanPage) {
    launchToHome();
    // Room 13 belongs to button 2 and room 15 to button 4.
    store().setBool("LevelClean13", true);
    store().setBool("LevelClean15", true);
    routeTo(101, "HalloweenLevelScreen");
    EXPECT_EQ(find("image=HLevel1_0.png").size(), 1u);
    EXPECT_EQ(find("image=HLevel2_1.png").size(), 1u);
    EXPECT_EQ(find("image=HLevel3_0.png").size(), 1u);
    EXPECT_EQ(find("image=HLevel4_1.png").size(), 1u);
}

TEST_F(SubMapTest, DraggingThePagesMovesTheArrowsAlong) {
    openSubMap(12);
    wait(0.2);
    run("drag 800 100 200 100");
    wait(0.5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(backArrow->getOpacity(), 255);
    EXPECT_TRUE(calls({"effect"}).empty());
}

TEST_F(SubMapTest, HomeAndTheBackKeyReturnToTheLevelMapWithAnInterstitial) {
    openSubMap(14);
    tapNode(one("image=Setting_home.png"));
    EXPECT_EQ(calls({"effect"}), std::vector<std::string>{"effect Tap Button New.mp3"});
    // Page 2 shows both arrows, so silence here comes from the leaving screen and not from a
    // hidden arrow.
    tapNode(nextArrow);
    EXPECT_TRUE(calls({"effect"}).empty());
    wait(0.35);
    EXPECT_EQ(screen(), "HalloweenLevelScreen");
    wait(0.1);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(NextNo, 100);
    EXPECT_TRUE(isFullAd);

    openSubMap(14);
    // Pressed right after opening, the key does nothing; about 2.1 s later it works.
    run("key back");
    wait(0.1);
    EXPECT_EQ(screen(), "HalloweenLevelScreen");
    wait(2);
    run("key back");
    wait(0.05);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(NextNo, 100);
    EXPECT_TRUE(isFullAd);
    EXPECT_TRUE(reach("LevelScreen", 5));
}

TEST_F(SubMapTest, KeepsItsScaleWhenTheBannerArrivesLater) {
    openSubMap(12, 1920, 1080);
    run("ads loaded home");
    wait(0.5);
    // The banner would lower the vertical scale if this screen followed it, as the home screen
    // does with 0.88.
    EXPECT_FLOAT_EQ(screenLayer()->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(screenLayer()->getScaleY(), 1);
    // It still follows its pages every frame.
    tapNode(nextArrow);
    wait(0.5);
    EXPECT_EQ(backArrow->getOpacity(), 255);
}
