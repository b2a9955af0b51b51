// The rescue levels' side panel and ending: which icon a touch takes, the stages the panel goes through
// as the tools finish, the final tap, and when each level counts as done.
#include "rescue_fixture.h"

#include "engine/core/sprite.h"

namespace {

using Icons = std::vector<int>;

class RescuePanelTest : public RescueTest {};

// The three stacked icons get their opacities by hand, so one touch point covers each case without
// playing the level. Only exactly 255 can be taken: with 150, 255, 0 the cutter is passed over and
// tool 3 comes into hand.
TEST_F(RescuePanelTest, ATouchTakesTheFirstIconAt255UnderItAndNoOther) {
    openLevel(21);
    // Icons 1, 3 and 6 overlap here.
    const eng::Vec2 overlap = onScreen({76, 520, -1});
    // Opacities set on icons 1, 3 and 6 before the touch, and the tool then expected in hand, 0
    // for none.
    struct Case {
        const char* name;
        uint8_t cutter, key, food;
        int picked;
    };
    const Case cases[] = {
        {"the cutter at 255 first in the scan", 255, 255, 255, 1},
        {"a dimmed cutter is passed over for the key", 150, 255, 0, 3},
        {"an unseen cutter is passed over for the key", 0, 255, 0, 3},
        {"the food beneath two unseen icons", 0, 0, 255, 6},
        {"nothing at 255", 150, 150, 0, 0},
        {"nothing at all", 0, 0, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        life->icons[kCut]->setOpacity(c.cutter);
        life->icons[kUnlock]->setOpacity(c.key);
        life->icons[kFeed]->setOpacity(c.food);
        // Drops the sounds of the round before, so the pickup counted below belongs to this touch
        // alone.
        takeEvents();
        downAtLayer(overlap);
        EXPECT_EQ(life->currentTool, c.picked);
        EXPECT_EQ(plays("pickup.mp3"), c.picked ? 1 : 0);
        // A taken icon is hidden while its copy is in hand. No frame has passed since the touch,
        // so this also shows that the touch is handled at once.
        for (int t : {kCut, kUnlock, kFeed})
            EXPECT_EQ(life->icons[size_t(t)]->isVisible(), t != c.picked) << "icon " << t;
        if (c.picked) {
            EXPECT_EQ(life->copies[size_t(c.picked)]->getPosition(), overlap);
        }
        frame();
        release();
        run("wait 0.3");
        EXPECT_EQ(life->currentTool, 0);
        // With nothing picked there is no icon to come back, so the check falls on icon 1, which
        // must have stayed visible.
        EXPECT_TRUE(life->icons[size_t(c.picked ? c.picked : 1)]->isVisible());
    }
}

// The lists hold the opacities of tools 1 to 6 in order: 255 can be taken, 150 is dimmed, 0 is
// unseen. The key is played by hand rather than through playTools, because the states during its
// turn are checked too.
TEST_F(RescuePanelTest, EachFinishedToolLightsUpTheNext) {
    struct Case {
        int level;
        std::string mood;
    };
    for (const Case& c : {Case{21, "Idle"}, Case{22, "Cry"}}) {
        SCOPED_TRACE(c.level);
        openLevel(c.level);
        EXPECT_EQ(iconOpacities(), (Icons{255, 150, 0, 0, 0, 0}));
        EXPECT_EQ(life->creature->currentAnimation(1), c.mood);

        playTools(kPick);
        EXPECT_EQ(iconOpacities(), (Icons{150, 255, 0, 0, 0, 0}));
        playTools(kUnlock);
        EXPECT_EQ(iconOpacities(), (Icons{0, 0, 255, 150, 150, 0}));

        // The key turns: its icon dims at once, the chains fall 1.7 s later and the towel lights up.
        grab(kUnlock);
        frame();
        probeAt(kUnlock, target(kUnlock, 0));
        // The key leaves the hand as soon as its probe reaches the lock, with the finger still
        // down.
        EXPECT_EQ(life->currentTool, 0);
        EXPECT_EQ(iconOpacities(), (Icons{0, 0, 150, 150, 150, 0}));
        EXPECT_EQ(life->keyInLock->getOpacity(), 255);
        run("wait 1.02");
        EXPECT_EQ(life->creature->currentAnimation(1), "Unlock");
        EXPECT_EQ(life->keyInLock->getOpacity(), 0);
        EXPECT_FLOAT_EQ(slot("1"), 1);
        // Together with the 1.02 s above this makes 1.72 s, just past the moment the chains fall.
        run("wait 0.7");
        for (const char* chain : life->content->unlockSlots) EXPECT_EQ(slot(chain), 0) << chain;
        EXPECT_EQ(iconOpacities(), (Icons{0, 0, 150, 255, 150, 0}));
        release();
        // The key was used without playTools, which would otherwise start again at tool 3 and fail
        // on its dimmed icon.
        nextTool = kWipe;
        // The animation was already running at the check after 1.02 s, so waiting its full length
        // from here surely passes its end, and the mood must be back.
        run("wait " + std::to_string(life->creature->getAnimationDuration("Unlock")));
        EXPECT_EQ(life->creature->currentAnimation(1), c.mood);

        playTools(kScrub);
        EXPECT_EQ(iconOpacities(), (Icons{0, 0, 150, 150, 255, 0}));
        playTools(kFeed);
        for (int t = 1; t <= kScrub; ++t) EXPECT_TRUE(parked(life->icons[size_t(t)])) << t;
        // Level 22 has no feeding, so its panel leaves with the soap. Level 21 keeps it for the
        // food, whose icon stays dimmed until the final tap.
        EXPECT_EQ(parked(life->panelBackground), c.level == 22);
        EXPECT_EQ(life->icons[kFeed]->getOpacity(), c.level == 21 ? 150 : 0);
        EXPECT_TRUE(life->handIcon->isVisible());
        EXPECT_TRUE(life->finalTapArea.containsPoint(life->handIcon->getPosition()));
        EXPECT_FALSE(store().getBool("LevelClean" + std::to_string(c.level)));
    }
}

TEST_F(RescuePanelTest, TheFinalTapWorksOnceWhileTheHandShows) {
    for (int level : {21, 22}) {
        SCOPED_TRACE(level);
        openLevel(level);
        // Read before the tap, since the item then travels 1024 units to the right and the
        // distance is measured from here.
        const eng::Vec2 lastItemAt = life->lastItem->getPosition();
        const char* finalSlot = life->content->finalTapSlot;
        // Where the hand will point, before the soap is done: nothing happens.
        tapAtLayer(onScreen(life->content->tapHandFrom) + eng::Vec2{5, -5});
        EXPECT_FLOAT_EQ(slot(finalSlot), 1);
        EXPECT_EQ(plays("pickup.mp3"), 0);

        playTools(kFeed);
        // Over the area, but with the hand not showing: no tap.
        life->handIcon->setVisible(false);
        tapAtLayer(life->handIcon->getPosition() + eng::Vec2{5, -5});
        EXPECT_FLOAT_EQ(slot(finalSlot), 1);
        life->handIcon->setVisible(true);
        // Clears the pickups heard while the tools were played, so exactly one is left for the tap
        // that counts.
        takeEvents();
        tapAtLayer(life->handIcon->getPosition() + eng::Vec2{5, -5});
        EXPECT_EQ(plays("pickup.mp3"), 1);
        EXPECT_EQ(slot(finalSlot), 0);
        EXPECT_FALSE(life->handIcon->isVisible());
        EXPECT_TRUE(life->lastItem->isVisible());
        EXPECT_EQ(life->creature->currentAnimation(1), "Idle");

        // Once used, the area is gone: the same tap again does nothing.
        tapAtLayer(onScreen(life->content->tapHandFrom) + eng::Vec2{5, -5});
        EXPECT_EQ(plays("pickup.mp3"), 0);
        run("wait 0.5");
        EXPECT_NEAR(life->lastItem->getPositionX(), lastItemAt.x + 1024, 1);
        EXPECT_EQ(plays("Particle1.mp3"), 1);
    }
}

// The two levels end differently: the tap alone finishes level 22, while in level 21 it only
// lights up the food and the level is kept as clean when the food reaches the mouth.
TEST_F(RescuePanelTest, TheFishIsDoneOnlyOnceFedAndTheMaid2SecondsAfterTheTap) {
    openLevel(22);
    playTools(kFeed);
    tapAtLayer(life->handIcon->getPosition() + eng::Vec2{5, -5});
    // Kept clean at the tap, so leaving at once keeps it; the end shows 2 s later.
    EXPECT_TRUE(store().getBool("LevelClean22"));
    // The waits of 1.95 s and 0.1 s close in on the 2 s mark from both sides. The two frames that
    // pass within the tap count as well, so a longer first wait could overshoot it.
    run("wait 1.95");
    EXPECT_EQ(plays("Particle2.mp3"), 0);
    run("wait 0.1");
    EXPECT_EQ(plays("Particle2.mp3"), 1);
    // The end has only just begun: the home button is still at scale 0 and the next button has its
    // action running.
    EXPECT_EQ(one("image=Setting_home.png")->getScaleX(), 0);
    EXPECT_EQ(one("image=Setting_next.png")->getNumberOfRunningActions(), 1);

    openLevel(21);
    playTools(kFeed);
    tapAtLayer(life->handIcon->getPosition() + eng::Vec2{5, -5});
    run("wait 0.55");
    EXPECT_EQ(life->icons[kFeed]->getOpacity(), 255);
    // Well beyond the 2 s after which level 22 ended, so an ending wrongly started by the tap
    // would be heard by now.
    run("wait 5");
    EXPECT_FALSE(store().getBool("LevelClean21"));
    EXPECT_EQ(plays("Particle2.mp3"), 0);

    const float fishX = life->creature->getPositionX();
    grab(kFeed);
    frame();
    // One touch of the probe is enough: the food is out of hand and the level stored without the
    // finger being lifted.
    probeAt(kFeed, target(kFeed, 0));
    EXPECT_EQ(life->currentTool, 0);
    EXPECT_EQ(life->creature->currentAnimation(1), "Eat");
    EXPECT_TRUE(parked(life->panelBackground));
    EXPECT_TRUE(store().getBool("LevelClean21"));
    run("wait 1.95");
    EXPECT_EQ(plays("Particle2.mp3"), 0);
    run("wait 0.1");
    EXPECT_EQ(plays("Particle2.mp3"), 1);
    // The fish swims off to the left.
    run("wait 3");
    EXPECT_NEAR(life->creature->getPositionX(), fishX - 1500, 1);
}

} // namespace
