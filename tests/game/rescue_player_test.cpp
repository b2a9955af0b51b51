// A player who finishes both rescue levels from the home screen by touches alone, on a 4:3 tablet and a
// 20:9 phone: each tool taken where its icon lights up and taken where the arrows point (the towel,
// which has a sweeping hand instead, over the places the level's table names), the hand tapped, the fish
// fed, and the panel's next button back to the map. A second launch finds both levels clean.
#include "menus_fixture.h"
#include "rescue_player.h"

#include <string>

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
            ASSERT_TRUE(player.playLevel(level)) << player.failure;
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

    RescuePlayer player{[this](const std::string& line) { return run(line); },
                        [this] { return screenLayer(); }};
};

TEST_F(RescuePlayerTest, FinishesBothLevelsOnATablet) {
    finishBothLevels(1024, 768);
}

TEST_F(RescuePlayerTest, FinishesBothLevelsOnAWidePhone) {
    finishBothLevels(2400, 1080);
}

} // namespace
