// The rooms with room tools played from the home screen by touches alone: the trash, the five panel
// tools, then the room's own tools until the room is finished and remembered, or, in levels 3 and 4,
// until the picture and the kitchen are next.
#include "menus_fixture.h"
#include "room_player.h"
#include "room_tool_player.h"

#include "engine/core/sprite.h"
#include "game/levels/room/bath_room.h"

#include <string>
#include <tuple>

namespace {

struct Screen {
    int w, h;
};

constexpr Screen kScreens[] = {{1024, 768}, {2400, 1080}};

// The test library takes only letters, digits and underscores in a case name, so level 7 at 1024
// by 768 becomes Level7_1024x768.
std::string caseName(int level, const Screen& s) {
    return "Level" + std::to_string(level) + "_" + std::to_string(s.w) + "x" + std::to_string(s.h);
}

} // namespace

// Both suites below are aliases of this one fixture, and each is instantiated with its own levels,
// so a change here reaches the finishing rooms and the item rooms alike.
class RoomToolsPlayTest : public MenusTest, public ::testing::WithParamInterface<std::tuple<int, Screen>> {
protected:
    int level() const { return std::get<0>(GetParam()); }

    // A failed ASSERT returns from this method only, not from the test that called it, which is
    // why callers check HasFatalFailure before they go on.
    void playLevel() {
        launchToHome(std::get<1>(GetParam()).w, std::get<1>(GetParam()).h);
        ASSERT_TRUE(cleaner.cleanLevel(level())) << cleaner.failure;
        ASSERT_TRUE(tools.playRoomTools()) << "room tool " << room()->nextTool;
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }

    // The players fetch the layer anew through these lambdas, because a stored pointer would
    // dangle once the screen is replaced.
    RoomPlayer cleaner{[this](const std::string& line) { return run(line); },
                       [this] { return screenLayer(); }};
    RoomToolPlayer tools{[this](const std::string& line) { return run(line); }, [this] { return room(); }};
};

using RoomToolsFinishTest = RoomToolsPlayTest;

TEST_P(RoomToolsFinishTest, TheRoomToolsFinishTheRoomAndTheNextLaunchRemembersIt) {
    playLevel();
    if (HasFatalFailure()) return;
    const std::string key = "LevelClean" + std::to_string(level());
    // Frames pass one by one, 720 at most, so the loop stops on the very frame that stores the
    // flag and the next button is still caught with its action running.
    for (int f = 0; f < 12 * 60 && !store().getBool(key); ++f) run("frames 1");
    ASSERT_TRUE(store().getBool(key));
    const eng::Node* next = one("image=Setting_next.png");
    ASSERT_NE(next, nullptr);
    EXPECT_GT(next->getScaleX(), 0.5f);
    EXPECT_GT(next->getNumberOfRunningActions(), 0);
    const eng::Node* home = one("image=Setting_home.png");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getScaleX(), 0);

    // Only what was written to the store survives a new launch, so the flag is read again before
    // the map is searched.
    relaunch();
    EXPECT_TRUE(store().getBool(key));
    ASSERT_TRUE(reach("Home", 3)) << screen();
    ASSERT_TRUE(cleaner.openMap()) << cleaner.failure;
    EXPECT_EQ(find("image=Level" + std::to_string(level()) + "_1.png").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomToolsFinishTest,
                         ::testing::Combine(::testing::Values(1, 7, 8, 9, 10, 11),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

using RoomToolsThenItemsTest = RoomToolsPlayTest;

TEST_P(RoomToolsThenItemsTest, ThePaintBringsTheRoomToItsItemTasks) {
    playLevel();
    if (HasFatalFailure()) return;
    wait(0.5);
    const eng::Sprite* hand = room()->slots[BathRoom::kHandSlot];
    EXPECT_TRUE(hand->isVisible());
    // Level 3 has its hand resting on slot 8, whose opacity of 254 rather than 255 tells the two
    // states apart; level 4 shows its new stage in taskStage and puts the hand at a fixed point.
    if (level() == 3) {
        EXPECT_EQ(room()->slots[8]->getOpacity(), 254);
        EXPECT_EQ(hand->getPosition(), room()->slots[8]->getPosition());
    } else {
        EXPECT_EQ(room()->taskStage, 1);
        EXPECT_EQ(hand->getPosition(), (eng::Vec2{547, 440}));
    }
    EXPECT_FALSE(store().getBool("LevelClean" + std::to_string(level())));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomToolsThenItemsTest,
                         ::testing::Combine(::testing::Values(3, 4), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param), std::get<1>(info.param));
                         });
