// A player who finishes both rescue levels from the home screen by touches alone, on a 4:3 tablet and a
// 20:9 phone: each tool taken where its icon lights up and taken where the arrows point (the towel,
// which has a sweeping hand instead, over the places the level's table names), the hand tapped, the fish
// fed, and the panel's next button back to the map. A second launch finds both levels clean.
#include "menus_fixture.h"

#include "game/levels/save_life.h"

#include <functional>
#include <vector>

namespace {

class RescuePlayerTest : public MenusTest {
protected:
    void finishBothLevels(int w, int h) {
        launchToHome(w, h);
        wait(1);
        tapNode(one("image=HomePlay.png"));
        ASSERT_TRUE(reach("LevelScreen", 10)) << screen();
        // The map's first showing scrolls over the landscape by itself and takes no taps meanwhile.
        wait(11);
        for (int level : {21, 22}) {
            SCOPED_TRACE(level);
            tapNode(one("image=Level" + std::to_string(level) + "_0.png"));
            ASSERT_TRUE(reach("SaveLife", 10)) << screen();
            wait(0.5);
            playLevel(level);
            if (HasFatalFailure()) return;
            EXPECT_TRUE(store().getBool("LevelClean" + std::to_string(level)));
            const eng::Node* next = one("image=Setting_next.png");
            ASSERT_NE(next, nullptr);
            tapNode(next);
            ASSERT_TRUE(reach("LevelScreen", 10)) << screen();
            wait(1);
        }

        relaunch();
        ASSERT_TRUE(reach("Home", 3)) << screen();
        wait(1);
        EXPECT_TRUE(store().getBool("LevelClean21"));
        EXPECT_TRUE(store().getBool("LevelClean22"));
        tapNode(one("image=HomePlay.png"));
        ASSERT_TRUE(reach("LevelScreen", 10)) << screen();
        EXPECT_EQ(find("image=Level21_1.png").size(), 1u);
        EXPECT_EQ(find("image=Level22_1.png").size(), 1u);
        EXPECT_TRUE(find("image=Level21_0.png").empty());
    }

    void playLevel(int level) {
        for (int tool = kCut; tool <= kScrub; ++tool) {
            useTool(level, tool);
            if (HasFatalFailure()) return;
        }
        tapTheHand();
        if (level == 21) useTool(level, kFeed);
        ASSERT_TRUE(
            waitFor([&] { return one("image=Setting_next.png")->getNumberOfRunningActions() > 0; }, 5))
            << "the level is not done";
    }

    void useTool(int level, int tool) {
        SCOPED_TRACE(tool);
        const RescueTool& t = kRescueToolTable[tool];
        const eng::Node* icon = nullptr;
        // The tool's icon lights up when its turn comes.
        ASSERT_TRUE(waitFor(
            [&] {
                icon = shown(t.icon);
                return icon && icon->getOpacity() == 255;
            },
            5));
        eng::Vec2 at = centre(icon);
        runner->touchDown(at.x, at.y);
        // The arrows stand on the places to treat now; from the next frame on they hop about them.
        std::vector<eng::Vec2> places;
        for (const eng::Node* arrow : find("image=hint_Arrow.png"))
            if (onScreenNow(arrow)) places.push_back(arrow->getPosition());
        if (tool == kWipe)
            for (const RescueTarget& r : rescueLevelOf(level)->targets[kWipe])
                places.push_back(onScreen(r.at));
        ASSERT_FALSE(places.empty());
        runner->stepFrame();
        for (eng::Vec2 place : places) {
            if (tool == kPick) {
                probeAt(tool, place);
                // The plate slides in under the drop arrow.
                const eng::Node* dropArrow = nullptr;
                ASSERT_TRUE(waitFor(
                    [&] {
                        for (const eng::Node* arrow : find("image=hint_Arrow.png"))
                            if (onScreenNow(arrow)) dropArrow = arrow;
                        return dropArrow != nullptr;
                    },
                    1));
                probeAt(tool, dropArrow->getPosition());
            } else {
                const int moves = tool == kWipe ? 110 : tool == kScrub ? 60 : 3;
                for (int i = 0; i < moves; ++i) probeAt(tool, place + eng::Vec2{i % 2 ? 5.0f : -5.0f, 0});
            }
        }
        runner->touchUp(finger.x, finger.y);
        wait(0.5);
    }

    void tapTheHand() {
        const eng::Node* hand = nullptr;
        ASSERT_TRUE(waitFor(
            [&] {
                hand = shown("HandIcon.png");
                return hand != nullptr;
            },
            3));
        // The fingertip is the picture's top-left corner.
        eng::Vec2 at = toScreen(hand->getPosition() + eng::Vec2{5, -5});
        run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    }

    // Moves the finger so that the tool's working end lies on `place` (layer units).
    void probeAt(int tool, eng::Vec2 place) {
        const RescueTool& t = kRescueToolTable[tool];
        finger = toScreen(place - t.copyOffset - t.probeOffset);
        runner->touchMove(finger.x, finger.y);
        runner->stepFrame();
    }

    eng::Vec2 toScreen(eng::Vec2 layerPoint) const {
        return one("class=SaveLife")->convertToWorldSpace(layerPoint);
    }
    static bool onScreenNow(const eng::Node* node) {
        eng::Vec2 c = node->getWorldBoundingBox().center();
        return node->isVisible() && c.x > 0 && c.x < 1024 && c.y > 0 && c.y < 768;
    }
    // The node showing `image` that a player can see, if any.
    const eng::Node* shown(const std::string& image) const {
        for (const eng::Node* n : find("image=" + image))
            if (onScreenNow(n)) return n;
        return nullptr;
    }
    bool waitFor(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            runner->stepFrame();
        }
        return done();
    }

    eng::Vec2 finger;
};

TEST_F(RescuePlayerTest, FinishesBothLevelsOnATablet) {
    finishBothLevels(1024, 768);
}

TEST_F(RescuePlayerTest, FinishesBothLevelsOnAWidePhone) {
    finishBothLevels(2400, 1080);
}

} // namespace
