// The rescue tools at work: the cutter across several lines, the picker and its plate, the towel and
// the soap fading what they rub, the one rubbing sound at a time, and a tool lifted halfway.
#include "rescue_fixture.h"

#include "engine/core/sprite.h"
#include "game/shell/game_state.h"

namespace {

using Icons = std::vector<int>;

class RescueToolsTest : public RescueTest {
protected:
    int stopsOf(unsigned id) {
        int n = 0;
        for (const eng::RecordedEvent& e : takeEvents("stopEffect")) {
            const eng::EventField* f = e.field("id");
            if (f && std::get_if<int64_t>(&f->value) && *std::get_if<int64_t>(&f->value) == int64_t(id)) ++n;
        }
        return n;
    }
};

TEST_F(RescueToolsTest, OneDragCutsEveryLineItCrossesAndTheCutterFliesBackAfterTheLast) {
    openLevel(21);
    grab(kCut);
    frame();
    const eng::Vec2 first = target(kCut, 0), second = target(kCut, 1), third = target(kCut, 2);
    probeAt(kCut, first);
    probeAt(kCut, (first + second) * 0.5f);
    probeAt(kCut, second);
    EXPECT_EQ(life->remaining[kCut], 1);
    EXPECT_TRUE(parked(life->arrows[1]) && parked(life->arrows[2]) && parked(life->arrows[3]));
    // The lines come off 0.6 s after their cuts; the open one gets its arrow back 0.2 s later.
    run("wait 0.5");
    EXPECT_FLOAT_EQ(slot("18"), 1);
    run("wait 0.1");
    EXPECT_EQ(slot("18"), 0);
    EXPECT_EQ(slot("15"), 0);
    EXPECT_FLOAT_EQ(slot("17"), 1);
    run("wait 0.2");
    EXPECT_TRUE(pointsAt(life->arrows[3], third));
    EXPECT_TRUE(parked(life->arrows[1]));
    EXPECT_GE(plays("scissor.mp3"), 2);

    probeAt(kCut, third);
    const eng::Vec2 held = life->copies[kCut]->getPosition();
    run("wait 0.75");
    EXPECT_EQ(life->currentTool, kCut);
    EXPECT_EQ(life->copies[kCut]->getPosition(), held);
    run("wait 0.1");
    EXPECT_EQ(life->currentTool, 0);
    EXPECT_NE(life->copies[kCut]->getPosition(), held);
    run("wait 0.2");
    EXPECT_TRUE(parked(life->copies[kCut]));
    EXPECT_EQ(iconOpacities(), (Icons{150, 255, 0, 0, 0, 0}));
    EXPECT_TRUE(life->icons[kCut]->isVisible());
    // The finger still down drags nothing any more, and lifting it gives nothing back.
    takeEvents();
    probeAt(kCut, first);
    release();
    EXPECT_TRUE(parked(life->copies[kCut]));
    EXPECT_TRUE(calls({"effect"}).empty());
}

TEST_F(RescueToolsTest, ThePickerHoldsOneItemAndLetGoAnywhereItLandsOnThePlate) {
    openLevel(22);
    playTools(kPick);
    eng::Sprite* plate = life->plate;
    const float plateHome = plate->getPositionX();
    grab(kPick);
    frame();
    probeAt(kPick, target(kPick, 0));
    EXPECT_EQ(slot("S_1"), 0);
    EXPECT_TRUE(life->holding);
    EXPECT_EQ(life->heldItem->getOpacity(), 255);
    EXPECT_EQ(life->arm->getRotation(), 0);
    run("wait 0.25");
    EXPECT_EQ(plate->getPosition(), onScreen(kPlateAt));
    EXPECT_EQ(life->arrows[SaveLife::kDropArrow]->getPositionX(), plate->getPositionX());

    // Holding one, the picker passes over the next without taking it.
    probeAt(kPick, target(kPick, 2));
    EXPECT_FLOAT_EQ(slot("S_3"), 1);
    EXPECT_EQ(life->remaining[kPick], 3);

    // Let go in the middle of the room: delivered as on the plate, and the plate leaves at once.
    takeEvents();
    release();
    EXPECT_FALSE(life->holding);
    EXPECT_EQ(plays("pickup.mp3"), 1);
    EXPECT_EQ(life->remaining[kPick], 2);
    EXPECT_EQ(life->plateItem->getOpacity(), 255);
    EXPECT_EQ(life->heldItem->getOpacity(), 0);
    EXPECT_EQ(life->arm->getRotation(), 8);
    EXPECT_TRUE(parked(life->arrows[SaveLife::kDropArrow]));
    EXPECT_GT(plate->getPositionX(), onScreen(kPlateAt).x);
    run("wait 0.25");
    EXPECT_NEAR(plate->getPositionX(), plateHome, 0.01);
    EXPECT_EQ(life->plateItem->getOpacity(), 0);

    // Dropped over the plate, it waits 0.2 s before sliding out; the last drop sends the picker home.
    grab(kPick);
    frame();
    for (size_t k : {size_t(2), size_t(1)}) {
        probeAt(kPick, target(kPick, k));
        run("wait 0.25");
        probeAt(kPick, onScreen(kPlateAt));
        EXPECT_FALSE(life->holding);
        run("wait 0.15");
        EXPECT_EQ(plate->getPosition(), onScreen(kPlateAt));
        run("wait 0.3");
        EXPECT_NEAR(plate->getPositionX(), plateHome, 0.01);
    }
    EXPECT_EQ(life->currentTool, 0);
    release();
    run("wait 0.45");
    EXPECT_EQ(iconOpacities(), (Icons{0, 0, 255, 150, 150, 0}));
}

TEST_F(RescueToolsTest, TheFishsTowelIsDoneWithItsOneSlickTheMaidsWithAllSix) {
    struct Case {
        int level;
        int patches;
        int towelDirtAfterOneRub;
        int screenW, screenH;
    };
    for (const Case& c : {Case{21, 1, 50, 1024, 768}, Case{22, 6, 0, 2400, 1080}}) {
        SCOPED_TRACE(c.level);
        openLevel(c.level, c.screenW, c.screenH);
        playTools(kWipe);

        // The hand shows the way until the first rub, and again each time the towel is taken; it sweeps
        // over the creature, which on a wide screen may stand near its right edge.
        grab(kWipe);
        frame();
        EXPECT_TRUE(life->handIcon->isVisible());
        EXPECT_TRUE(life->creature->getBoundingBox().containsPoint(life->handIcon->getPosition()));
        rub(kWipe, target(kWipe, 0), 1);
        EXPECT_FALSE(life->handIcon->isVisible());
        EXPECT_EQ(life->towelDirt->getOpacity(), c.towelDirtAfterOneRub);
        release();
        run("wait 0.3");
        EXPECT_FALSE(life->handIcon->isVisible());
        grab(kWipe);
        frame();
        EXPECT_TRUE(life->handIcon->isVisible());

        const char* first = life->targets[kWipe][0].slot;
        int moves = 0;
        while (slot(first) != 0 && moves < 200) rub(kWipe, target(kWipe, 0), 1), ++moves;
        EXPECT_EQ(slot(first), 0);
        EXPECT_EQ(life->towelDirt->getOpacity(), 255);
        EXPECT_EQ(life->currentTool, c.patches == 1 ? 0 : kWipe);
        for (size_t k = 1; k < life->targets[kWipe].size(); ++k) {
            const char* other = life->targets[kWipe][k].slot;
            if (c.patches == 1)
                EXPECT_EQ(slot(other), 0) << "the same slick";
            else
                EXPECT_FLOAT_EQ(slot(other), 1) << other;
        }
        for (size_t k = 1; k < size_t(c.patches); ++k) {
            EXPECT_EQ(life->currentTool, kWipe) << "after " << k << " of " << c.patches;
            rub(kWipe, target(kWipe, k), 30);
        }
        run("wait 0.25");
        EXPECT_EQ(life->currentTool, 0);
        EXPECT_EQ(iconOpacities(), (Icons{0, 0, 150, 150, 255, 0}));
        release();
    }
}

TEST_F(RescueToolsTest, TheSoapFadesEachStainStepByStepUntilItComesOff) {
    struct Case {
        int level;
        int movesToRemove;
    };
    for (const Case& c : {Case{21, 21}, Case{22, 50}}) {
        SCOPED_TRACE(c.level);
        openLevel(c.level);
        playTools(kScrub);
        grab(kScrub);
        frame();
        SaveLife::Target& stain = life->targets[kScrub][0];
        const eng::Vec2 at = stain.point;
        auto shown = [&] { return stain.sprite ? stain.sprite->getOpacity() / 255.0f : slot(stain.slot); };
        rub(kScrub, at, 1);
        if (c.level == 22)
            EXPECT_EQ(stain.sprite->getOpacity(), 250);
        else
            EXPECT_NEAR(slot(stain.slot), 0.95f, 1e-4);
        rub(kScrub, at, c.movesToRemove - 2);
        EXPECT_NE(shown(), 0) << "one move before it comes off";
        if (c.level == 22) {
            EXPECT_EQ(stain.sprite->getOpacity(), 10);
        }
        rub(kScrub, at, 1);
        EXPECT_EQ(shown(), 0);
        EXPECT_EQ(stain.point, kParked);
        // The other stain gets its arrow back.
        EXPECT_TRUE(pointsAt(life->arrows[2], target(kScrub, 1)));
        EXPECT_TRUE(parked(life->arrows[1]));
        release();
    }
}

TEST_F(RescueToolsTest, OneRubbingSoundAtATimeStoppedWhenTheToolIsLifted) {
    struct Case {
        int level;
        int tool;
        const char* sound;
        double length;
    };
    for (const Case& c : {Case{21, kWipe, "towel.mp3", 0.75}, Case{22, kScrub, "soaprub.mp3", 1.3}}) {
        SCOPED_TRACE(c.sound);
        openLevel(c.level);
        playTools(c.tool);
        grab(c.tool);
        frame();
        const eng::Vec2 at = target(c.tool, 0);
        takeEvents();
        // While one plays no second starts; after its length the next rub starts another.
        rub(c.tool, at, 1);
        run("wait " + std::to_string(c.length - 0.1));
        rub(c.tool, at, 1);
        EXPECT_EQ(plays(c.sound), 1);
        EXPECT_TRUE(soundON);
        run("wait 0.15");
        rub(c.tool, at, 1);
        EXPECT_EQ(plays(c.sound), 1);

        // Lifted mid-rub: the sound stops at once and the slot or stain keeps what it lost.
        const unsigned playing = onSound;
        auto shown = [&] {
            const SaveLife::Target& t = life->targets[size_t(c.tool)][0];
            return t.sprite ? t.sprite->getOpacity() / 255.0f : slot(t.slot);
        };
        const float faded = shown();
        EXPECT_LT(faded, 1);
        release();
        EXPECT_EQ(stopsOf(playing), 1);
        run("wait 1.5");
        EXPECT_EQ(shown(), faded);

        // Another rub's sound still playing: this one fades its place in silence.
        soundON = true;
        grab(c.tool);
        frame();
        takeEvents();
        rub(c.tool, at, 3);
        EXPECT_EQ(plays(c.sound), 0);
        EXPECT_LT(shown(), faded);
        release();
        soundON = false;
    }
}

TEST_F(RescueToolsTest, ASecondFingerNeitherTakesAnotherToolNorLetsGoOfTheOneHeld) {
    openLevel(21);
    // Say the picker were usable too: a second finger on it while the cutter is held.
    life->icons[kPick]->setOpacity(255);
    grab(kCut);
    frame();
    const eng::Vec2 picker = centre(life->icons[kPick]);
    runner->touchDown(picker.x, picker.y, 1);
    frame();
    EXPECT_EQ(life->currentTool, kCut);
    EXPECT_TRUE(life->icons[kPick]->isVisible());
    runner->touchMove(picker.x + 40, picker.y, 1);
    runner->touchUp(picker.x + 40, picker.y, 1);
    frame();
    EXPECT_EQ(life->currentTool, kCut);
    // The first finger still cuts.
    probeAt(kCut, target(kCut, 0));
    EXPECT_EQ(life->remaining[kCut], 2);
    release();
    run("wait 0.3");
    EXPECT_EQ(life->currentTool, 0);
    EXPECT_TRUE(life->icons[kCut]->isVisible());
}

TEST_F(RescueToolsTest, AnItemLetGoBeforeThePlateHasArrivedLeavesNoArrowOnIt) {
    openLevel(21);
    playTools(kPick);
    grab(kPick);
    frame();
    probeAt(kPick, target(kPick, 0));
    release();
    run("wait 0.5");
    EXPECT_TRUE(parked(life->arrows[SaveLife::kDropArrow]));
    EXPECT_EQ(life->remaining[kPick], 3);
}

TEST_F(RescueToolsTest, LeavingTheLevelMidRubLeavesTheNextRubItsSound) {
    openLevel(21);
    playTools(kWipe);
    grab(kWipe);
    frame();
    rub(kWipe, target(kWipe, 0), 1);
    ASSERT_TRUE(soundON);
    tapNode(one("image=Setting_home.png"));
    ASSERT_TRUE(reach("LevelScreen", 8)) << screen();
    EXPECT_FALSE(soundON);
}

} // namespace

TEST_F(RescueToolsTest, ThePickerTakenAgainAtOnceBringsOutTheKeyOnlyAfterItsLastReturn) {
    openLevel(22);
    playTools(kPick);
    grab(kPick);
    frame();
    probeAt(kPick, target(kPick, 0));
    release();
    run("wait 0.25");

    // Taken again as soon as it is home, the picker clears the last two with the finger still down.
    grab(kPick);
    frame();
    for (size_t k : {size_t(1), size_t(2)}) {
        probeAt(kPick, target(kPick, k));
        probeAt(kPick, onScreen(kPlateAt));
    }
    ASSERT_EQ(life->remaining[kPick], 0);
    run("wait 0.2");
    EXPECT_EQ(iconOpacities(), (Icons{150, 150, 0, 0, 0, 0}));
    run("wait 0.25");
    EXPECT_EQ(iconOpacities(), (Icons{0, 0, 255, 150, 150, 0}));
    release();
}
