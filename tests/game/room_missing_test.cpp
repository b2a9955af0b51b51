// Rooms with pictures missing or damaged: a thing the child must touch keeps the area its picture would
// have had, so the level is still played to its end and kept clean. Level 2 without its web brush and
// with a damaged broom and tool marker; level 4 without one bottle's picture (its shelf place and the
// loose bottle both) and without its paint tool; levels 18 and 19 without a panel item and a room item.
#include "menus_fixture.h"
#include "room_item_player.h"
#include "room_player.h"
#include "room_tool_player.h"

#include "game/levels/room/bath_room.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

struct MissingCase {
    int level;
    std::vector<const char*> gone{};
    std::vector<const char*> damaged{};
    bool roomTools = false, items = false;
};

const MissingCase kCases[] = {
    {.level = 2, .gone = {"WebBrush.png"}, .damaged = {"Broom.png", "BurnSprite.png"}},
    {.level = 4, .gone = {"4Bottle3.png", "4PaintTool.png"}, .roomTools = true, .items = true},
    {.level = 18, .gone = {"18Panel2.png", "18Item5.png"}, .items = true},
    {.level = 19, .gone = {"19Panel3.png", "19Item2.png"}, .items = true},
};

class RoomMissingTest : public MenusTest, public ::testing::WithParamInterface<MissingCase> {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(GLIMMER_RESOURCES, copy.path, fs::copy_options::recursive);
        for (const auto& folder : fs::directory_iterator(copy.path)) {
            for (const char* name : GetParam().gone) fs::remove(folder.path() / name);
            for (const char* name : GetParam().damaged)
                if (fs::exists(folder.path() / name)) std::ofstream(folder.path() / name) << "not a picture";
        }
        useResources(copy.path);
        allowMissingResources();
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }
    bool clean(int level) { return store().getBool("LevelClean" + std::to_string(level)); }

    RoomPlayer::Script send() {
        return [this](const std::string& line) { return run(line); };
    }
    ScratchFolder copy;
    RoomPlayer cleaner{send(), [this] { return screenLayer(); }};
    RoomToolPlayer tools{send(), [this] { return room(); }};
    RoomItemPlayer items{send(), [this] { return room(); }};
};

TEST_P(RoomMissingTest, TheLevelIsStillPlayedToItsEnd) {
    const MissingCase& c = GetParam();
    launchToHome();
    store().setBool("LevelClean" + std::to_string(c.level), false);
    ViewNo = c.level;
    routeTo(1, "BathRoom");
    ASSERT_TRUE(cleaner.throwAllTrash() && cleaner.playToolStages()) << cleaner.failure;
    ASSERT_TRUE(!c.roomTools || tools.playRoomTools()) << "room tool " << room()->nextTool;
    ASSERT_TRUE(!c.items || items.finishItemTasks(c.level)) << items.failure;
    for (int f = 0; f < 600 && !clean(c.level); ++f) run("frames 1");
    EXPECT_TRUE(clean(c.level));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomMissingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
