// Rooms played from the home screen by touches alone: the trash into the bin and every panel tool over
// every piece of its dirt; the rooms without tasks of their own are finished and remembered.
#include "menus_fixture.h"
#include "room_player.h"

#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"

#include <string>
#include <vector>

namespace {

// Plays whole rooms by touches at two screen sizes and checks that no dirt is left. One fixture,
// parameterised by level and screen, serves two suites through aliases, and their level lists
// together cover 1 to 20 without overlap. Levels 2, 6, 13, 14 and 17 are done once the panel tools
// are, so their suite goes on to the stored flag, the next button and the map after a relaunch.
// The other fifteen are checked up to the cleaning layer's last stage.
struct Screen {
    int w, h;
};

// A 4:3 screen and a wide 20:9 one.
constexpr Screen kScreens[] = {{1024, 768}, {2400, 1080}};

// Goes into the test names, where GoogleTest takes only letters, digits and underscores;
// "1024x768" fits.
std::string screenName(const Screen& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

} // namespace

class RoomPlayTest : public MenusTest, public ::testing::WithParamInterface<std::tuple<int, Screen>> {
protected:
    int level() const { return std::get<0>(GetParam()); }
    Screen screenSize() const { return std::get<1>(GetParam()); }

    // A failed ASSERT here leaves only this helper, so the calling test has to look at
    // HasFatalFailure itself.
    void playLevel() {
        launchToHome(screenSize().w, screenSize().h);
        ASSERT_TRUE(player.cleanLevel(level())) << player.failure;
    }

    // Every piece of the layer's dirt is gone (the webs of levels 18 and 19 lie out of reach and never
    // have a stage).
    std::vector<std::string> dirtLeft() const {
        Dustbin* bin = player.cleaningLayer();
        std::vector<std::string> left;
        // A piece counts as gone at opacity 0. The others are listed by kind and index, such as
        // "web 3", so that a failure names them.
        auto check = [&](const char* kind, const std::vector<eng::Sprite*>& pieces) {
            for (size_t i = 0; i < pieces.size(); ++i)
                if (pieces[i]->getOpacity() != 0) left.push_back(kind + std::to_string(i));
        };
        if (level() != 18 && level() != 19) check("web ", bin->webs);
        check("floor dust ", bin->floorDust);
        check("water spot ", bin->waterSpots);
        check("wall stain ", bin->wallDirt);
        check("floor dirt ", bin->floorDirt);
        return left;
    }

    RoomPlayer player{[this](const std::string& line) { return run(line); },
                      [this] { return screenLayer(); }};
};

using RoomFinishTest = RoomPlayTest;

TEST_P(RoomFinishTest, TheCleaningLayerFinishesTheRoomAndTheNextLaunchRemembersIt) {
    playLevel();
    // Without this return a failed play would go on to dirtLeft, which uses the cleaning layer
    // without a null check.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(dirtLeft().empty()) << ::testing::PrintToString(dirtLeft());
    const std::string key = "LevelClean" + std::to_string(level());
    ASSERT_TRUE(reach("BathRoom", 0));
    // Kept clean from the last piece on, before the end shows.
    EXPECT_TRUE(store().getBool(key));
    // The panel's next button comes in and pulses; home has gone.
    const eng::Node* next = one("image=Setting_next.png");
    ASSERT_NE(next, nullptr);
    // Gives the button up to 120 frames, two seconds, to start an action; the pulse is seen as a
    // running action.
    for (int f = 0; f < 120 && next->getNumberOfRunningActions() == 0; ++f) run("frames 1");
    EXPECT_GT(next->getScaleX(), 0.5f);
    EXPECT_GT(next->getNumberOfRunningActions(), 0);

    // Reading the flag again after a new launch shows that it was kept beyond the running game.
    relaunch();
    EXPECT_TRUE(store().getBool(key));
    ASSERT_TRUE(reach("Home", 3)) << screen();
    ASSERT_TRUE(player.openMap()) << player.failure;
    // Rooms 13 and 14 have their icons on the Halloween sub-map, so that has to be opened first.
    // Its icons count from the level less 11: room 13 is HLevel2, room 14 HLevel3.
    if (level() == 13 || level() == 14) {
        ASSERT_TRUE(player.tapMapIcon(level())) << player.failure;
        ASSERT_TRUE(reach("HalloweenLevelScreen", 10)) << screen();
        EXPECT_EQ(find("image=HLevel" + std::to_string(level() - 11) + "_1.png").size(), 1u);
    } else {
        EXPECT_EQ(find("image=Level" + std::to_string(level()) + "_1.png").size(), 1u);
    }
}

// Five levels on two screens make ten cases, named like Level2_1024x768.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomFinishTest,
                         ::testing::Combine(::testing::Values(2, 6, 13, 14, 17),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    screenName(std::get<1>(info.param));
                         });

using RoomToolStagesTest = RoomPlayTest;

TEST_P(RoomToolStagesTest, EveryPanelToolCleansAllItsDirt) {
    playLevel();
    if (HasFatalFailure()) return;
    // Stage 6 means that the panel tools are done; the stored flag is not asked for here, as these
    // rooms go on with tasks of their own.
    EXPECT_EQ(player.cleaningLayer()->stage, 6);
    EXPECT_TRUE(dirtLeft().empty()) << ::testing::PrintToString(dirtLeft());
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomToolStagesTest,
                         ::testing::Combine(::testing::Values(1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 16, 18, 19,
                                                              20),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    screenName(std::get<1>(info.param));
                         });
