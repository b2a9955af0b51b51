// The rooms that end with item tasks, finished from the home screen by touches alone on a 4:3 and a
// 20:9 screen: the trash, the panel tools, the room tools where the room has them, then the pictures,
// tilted things, bottles, panel items or dressing buttons. The finish shows on the panel, is kept for the
// next launch and puts the clean picture on the map.
#include "menus_fixture.h"
#include "room_item_player.h"
#include "room_player.h"
#include "room_tool_player.h"

#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"

#include <string>

namespace {

struct Play {
    int level;
    int w, h;
};

std::string nameOf(const ::testing::TestParamInfo<Play>& info) {
    return "Level" + std::to_string(info.param.level) + "At" + std::to_string(info.param.w) + "x" +
           std::to_string(info.param.h);
}

} // namespace

class RoomItemsPlayTest : public MenusTest, public ::testing::WithParamInterface<Play> {
protected:
    RoomPlayer::Script send() {
        return [this](const std::string& line) { return run(line); };
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }
};

TEST_P(RoomItemsPlayTest, FinishesFromTheHomeScreenByTouches) {
    const Play play = GetParam();
    launchToHome(play.w, play.h);
    RoomPlayer cleaner(send(), [this] { return screenLayer(); });
    ASSERT_TRUE(cleaner.cleanLevel(play.level)) << cleaner.failure;
    if (play.level == 3 || play.level == 4) {
        RoomToolPlayer tools(send(), [this] { return room(); });
        ASSERT_TRUE(tools.playRoomTools());
    }
    RoomItemPlayer items(send(), [this] { return room(); });
    ASSERT_TRUE(items.finishItemTasks(play.level)) << items.failure;

    wait(3);
    ASSERT_EQ(screen(), "BathRoom");
    const eng::Node* next = one("image=Setting_next.png");
    ASSERT_NE(next, nullptr);
    EXPECT_GT(next->getScale(), 0) << "the panel offers the next level";
    EXPECT_GT(next->getNumberOfRunningActions(), 0) << "and its next button pulses";

    relaunch();
    EXPECT_TRUE(store().getBool("LevelClean" + std::to_string(play.level)));
    ASSERT_TRUE(reach("Home", 3));
    if (play.level == 12) {
        routeTo(101, "HalloweenLevelScreen");
        EXPECT_EQ(find("image=HLevel1_1.png").size(), 1u);
    } else {
        routeTo(100, "LevelScreen");
        EXPECT_EQ(find("image=Level" + std::to_string(play.level) + "_1.png").size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(ItemLevels, RoomItemsPlayTest,
                         ::testing::ValuesIn(std::vector<Play>{
                             {3, 1024, 768},
                             {3, 2400, 1080},
                             {4, 1024, 768},
                             {4, 2400, 1080},
                             {5, 1024, 768},
                             {5, 2400, 1080},
                             {12, 1024, 768},
                             {12, 2400, 1080},
                             {15, 1024, 768},
                             {15, 2400, 1080},
                             {16, 1024, 768},
                             {16, 2400, 1080},
                             {18, 1024, 768},
                             {18, 2400, 1080},
                             {19, 1024, 768},
                             {19, 2400, 1080},
                             {20, 1024, 768},
                             {20, 2400, 1080},
                         }),
                         nameOf);
