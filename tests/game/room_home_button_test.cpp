// One touch does one thing: the home button in the top-left corner and the room's own controls. The
// room's scenery keeps its tap targets clear of the button on 4:3 and 20:9, level 3's tilted things lie
// under the hand that shows them, and where the two must overlap (level 20's item list) a tap on the
// button only leaves, dressing nothing.
#include "menus_fixture.h"
#include "room_player.h"

#include "engine/core/sprite.h"
#include "engine/ui/button.h"
#include "game/levels/room/bath_room.h"
#include "game/shell/game_state.h"

#include <optional>
#include <string>

namespace {

using eng::Rect;
using eng::Vec2;

struct Screen {
    int w, h;
};

class RoomHomeButtonTest : public MenusTest, public ::testing::WithParamInterface<Screen> {
protected:
    void enterRoom(int level) {
        launchToHome(GetParam().w, GetParam().h);
        store().setBool("LevelClean" + std::to_string(level), false);
        ViewNo = level;
        routeTo(1, "BathRoom");
        ASSERT_NE(room(), nullptr);
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }
    Rect homeBox() const {
        const eng::Node* home = one("image=Setting_home.png");
        return home ? home->getWorldBoundingBox() : Rect{};
    }

    RoomPlayer cleaner{[this](const std::string& line) { return run(line); },
                       [this] { return screenLayer(); }};
};

TEST_P(RoomHomeButtonTest, ThePuzzlePicturesHangClearOfTheHomeButton) {
    struct Trigger {
        int level, slot;
    };
    for (const Trigger t : {Trigger{3, 8}, Trigger{16, 10}}) {
        SCOPED_TRACE("level " + std::to_string(t.level));
        enterRoom(t.level);
        const eng::Sprite* picture = room()->slots[size_t(t.slot)];
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->getWorldBoundingBox().intersectsRect(homeBox()));
    }
}

TEST_P(RoomHomeButtonTest, Level3sTiltedThingsLieUnderTheirHints) {
    enterRoom(3);
    // The hand's points: the first three keep their distance to the left edge on wide screens.
    struct Hint {
        int slot;
        Vec2 at;
    };
    const Hint hints[] = {{3, {338 - 0.5f * iDiffX, 378}},
                          {4, {339 - 0.5f * iDiffX, 288}},
                          {5, {326 - 0.5f * iDiffX, 208}},
                          {6, {650, 500}}};
    for (const Hint& h : hints) {
        const eng::Sprite* tilted = room()->slots[size_t(h.slot)];
        ASSERT_NE(tilted, nullptr);
        EXPECT_NE(tilted->getRotation(), 0);
        EXPECT_TRUE(tilted->getBoundingBox().containsPoint(h.at)) << "slot " << h.slot;
    }
}

TEST_P(RoomHomeButtonTest, ATapOnHomeOverTheItemListOnlyLeaves) {
    enterRoom(20);
    ASSERT_TRUE(cleaner.throwAllTrash() && cleaner.playToolStages()) << cleaner.failure;
    wait(2.5); // the item list slides in and scrolls to its bottom
    // A point of the home button where an item button of the list would take a tap too.
    const Rect home = homeBox();
    std::optional<Vec2> both;
    for (float x = home.minX() + 2; x < home.maxX() && !both; x += 4)
        for (float y = home.minY() + 2; y < home.maxY() && !both; y += 4)
            for (const eng::Button* b : room()->itemButtons)
                if (b && !both && b->hitTest({x, y})) both = Vec2{x, y};
    ASSERT_TRUE(both) << "the list's top button lies under the home button";
    const Vec2 at = *both;
    const uint8_t dressed[] = {room()->slots[22]->getOpacity(), room()->slots[24]->getOpacity()};
    tap(at);
    wait(0.1);
    EXPECT_EQ(room()->slots[22]->getOpacity(), dressed[0]) << "nothing dressed";
    EXPECT_EQ(room()->slots[24]->getOpacity(), dressed[1]) << "nothing dressed";
    EXPECT_FALSE(room()->dressingFinished);
    EXPECT_TRUE(reach("Loading", 1)) << "home left the room";
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomHomeButtonTest,
                         ::testing::Values(Screen{1024, 768}, Screen{2400, 1080}), [](const auto& info) {
                             return "On" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

} // namespace
