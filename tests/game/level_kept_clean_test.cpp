// No finished level is lost: the moment a level's last task is done it is kept clean on disk, so a child
// who leaves at once (home, the back key, the app sent to the background and closed) finds it clean on
// the map at the next launch, though the level's end had not shown yet.
#include "menus_fixture.h"
#include "room_item_player.h"
#include "room_player.h"
#include "room_tool_player.h"

#include "game/levels/room/bath_room.h"

#include <string>

namespace {

enum class Leave { Home, BackKey, Background };

struct KeptCase {
    int level;
    Leave leave;
    bool roomTools = false;
    bool items = false;
};

// Levels whose end shows a while after the last task: by the cleaning layer (2, 17), after the last tilted
// thing (3), the last placed item (18) and the second dressed item (20). The room tools' and the rescues'
// last steps are timed in their own tests.
constexpr KeptCase kCases[] = {
    {.level = 2, .leave = Leave::BackKey},
    {.level = 17, .leave = Leave::Background},
    {.level = 3, .leave = Leave::Home, .roomTools = true, .items = true},
    {.level = 18, .leave = Leave::Background, .items = true},
    {.level = 20, .leave = Leave::Home, .items = true},
};

class LevelKeptCleanTest : public MenusTest, public ::testing::WithParamInterface<KeptCase> {
protected:
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }
    bool clean(int level) { return store().getBool("LevelClean" + std::to_string(level)); }

    bool playToTheLastTask(const KeptCase& c) {
        store().setBool("LevelClean" + std::to_string(c.level), false);
        ViewNo = c.level;
        routeTo(1, "BathRoom");
        if (!cleaner.throwAllTrash() || !cleaner.playToolStages())
            return ADD_FAILURE() << cleaner.failure, false;
        if (c.roomTools && !tools.playRoomTools()) return ADD_FAILURE() << "the room tools", false;
        if (c.items && !items.finishItemTasks(c.level)) return ADD_FAILURE() << items.failure, false;
        return true;
    }
    void leave(Leave how) {
        switch (how) {
        case Leave::Home:
            ASSERT_NE(one("image=Setting_home.png"), nullptr);
            tapNode(one("image=Setting_home.png"));
            break;
        case Leave::BackKey:
            run("key back");
            break;
        case Leave::Background:
            run("background");
            break;
        }
    }

    RoomPlayer::Script send() {
        return [this](const std::string& line) { return run(line); };
    }
    RoomPlayer cleaner{send(), [this] { return screenLayer(); }};
    RoomToolPlayer tools{send(), [this] { return room(); }};
    RoomItemPlayer items{send(), [this] { return room(); }};
};

TEST_P(LevelKeptCleanTest, TheLastTaskKeepsTheLevelCleanThoughTheChildLeavesAtOnce) {
    const KeptCase& c = GetParam();
    launchToHome();
    ASSERT_TRUE(playToTheLastTask(c));
    const eng::Node* next = one("image=Setting_next.png");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u) << "the level's end has not shown yet";
    leave(c.leave);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(clean(c.level));
    run("frames 2");
    relaunch();
    EXPECT_TRUE(clean(c.level)) << "kept on disk";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelKeptCleanTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
