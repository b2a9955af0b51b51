// The whole game played by one child on a fresh install, by touches alone, on a tablet and a wide phone:
// every level from the map in the map's order (the word game's first level, the rooms 1 to 20 with the
// Halloween series through its own small map, the two rescues), each left by its panel's next button, until
// the map shows every clean picture. The same day a clean room offers replay and next from the start; the
// next day every level is dirty again. Played once more with a resting thumb: after every pick-up a second
// finger goes down on another thing still to pick and stays there until the first has dropped what it held.
#include "menus_fixture.h"
#include "rescue_player.h"
#include "room_item_player.h"
#include "room_player.h"
#include "room_tool_player.h"
#include "word_player.h"

#include "game/levels/cleaning/dustbin.h"
#include "game/levels/rescue/save_life.h"
#include "game/levels/room/bath_room.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kToday = "2026-12-23";
constexpr const char* kTomorrow = "2026-12-24";
constexpr int kLastLevel = 22;
constexpr int kRateTag = 2020;

// What a room asks for after its panel tools, in the map's order.
struct RoomPlay {
    int level;
    bool roomTools = false;
    bool itemTasks = false;
};

constexpr RoomPlay kRooms[] = {
    {.level = 1, .roomTools = true},
    {.level = 2},
    {.level = 3, .roomTools = true, .itemTasks = true},
    {.level = 4, .roomTools = true, .itemTasks = true},
    {.level = 5, .itemTasks = true},
    {.level = 6},
    {.level = 7, .roomTools = true},
    {.level = 8, .roomTools = true},
    {.level = 9, .roomTools = true},
    {.level = 10, .roomTools = true},
    {.level = 11, .roomTools = true},
    {.level = 12, .itemTasks = true},
    {.level = 13},
    {.level = 14},
    {.level = 15, .itemTasks = true},
    {.level = 16, .itemTasks = true},
    {.level = 17},
    {.level = 18, .itemTasks = true},
    {.level = 19, .itemTasks = true},
    {.level = 20, .itemTasks = true},
};

// Rooms 12 to 14 are reached through the Halloween map and lead back to it; room 15 has its own icon.
bool halloweenIcon(int level) {
    return level >= 12 && level <= 14;
}

// The picture the map shows for a level, dirty or clean; the Halloween series shares icon 12.
std::string mapPicture(int level, bool clean) {
    const int icon = halloweenIcon(level) ? 12 : level;
    return "Level" + std::to_string(icon) + (clean ? "_1.png" : "_0.png");
}

std::string halloweenPicture(int level, bool clean) {
    return "HLevel" + std::to_string(level - 11) + (clean ? "_1.png" : "_0.png");
}

} // namespace

struct Screen {
    int w, h;
    bool restingThumb = false;
};

class WholeGame : public MenusTest, public ::testing::WithParamInterface<Screen> {
protected:
    RoomPlayer::Script send() {
        return [this](const std::string& line) { return run(line); };
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }

    void SetUp() override {
        if (!GetParam().restingThumb) return;
        for (ScriptDriver* player : {static_cast<ScriptDriver*>(&cleaner), &tools.driver(),
                                     static_cast<ScriptDriver*>(&items), static_cast<ScriptDriver*>(&rescue)})
            player->thumbSpot = [this] { return thumbSpot(); };
    }
    int thumbsRested() const {
        return cleaner.thumbsRested + tools.driver().thumbsRested + items.thumbsRested + rescue.thumbsRested;
    }

    // Where the thumb rests: on something still to pick that the playing finger did not take (trash, dirt,
    // a rescue tool), else on the floor, never on the panel's buttons. The playing finger has just gone
    // down, so what it holds is known.
    std::optional<eng::Vec2> thumbSpot() const {
        std::vector<const eng::Node*> pickable;
        if (const BathRoom* r = room(); r && r->cleaningLayer) {
            const Dustbin& bin = *r->cleaningLayer;
            for (size_t i = 0; i < bin.trashItems.size(); ++i)
                if (int(i) != bin.heldTrash && bin.trashItems[i]->getOpacity() == 255)
                    pickable.push_back(bin.trashItems[i]);
            for (const auto* list : {&bin.webs, &bin.floorDust, &bin.wallDirt, &bin.floorDirt})
                for (const eng::Sprite* dirt : *list)
                    if (dirt && dirt->getOpacity() != 0) pickable.push_back(dirt);
            for (const eng::Sprite* dirt : r->zoomDirt)
                if (dirt && dirt->getOpacity() != 0) pickable.push_back(dirt);
        } else if (const auto* rescueLevel = dynamic_cast<const SaveLife*>(screenLayer())) {
            for (const eng::Sprite* icon : rescueLevel->icons)
                if (icon && icon->isVisible() && icon->getOpacity() == 255) pickable.push_back(icon);
        }
        pickable.push_back(nullptr); // the floor, when nothing else will do
        for (const eng::Node* n : pickable) {
            const eng::Vec2 at = n ? centre(n) : eng::Vec2{512, 120};
            if (at.x > 20 && at.x < 1004 && at.y > 20 && at.y < 748 && !onPanelButton(at)) return at;
        }
        return std::nullopt;
    }
    bool onPanelButton(eng::Vec2 at) const {
        for (const char* image : {"Setting_home.png", "Setting_next.png", "Setting_replay.png"})
            for (const eng::Node* b : find(std::string("image=") + image))
                if (b->getScaleX() > 0 && b->getWorldBoundingBox().containsPoint(at)) return true;
        return false;
    }
    bool clean(int level) { return store().getBool("LevelClean" + std::to_string(level)); }

    bool waitFor(const std::function<bool()>& ready, double seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (ready()) return true;
            run("frames 1");
        }
        return ready();
    }

    // A node showing `image` whose middle lies on the screen, as a child could touch it.
    const eng::Node* inView(const std::string& image) const {
        for (const eng::Node* n : find("image=" + image)) {
            eng::Vec2 c = centre(n);
            if (n->isVisible() && n->getScaleX() > 0 && c.x > 0 && c.x < 1024 && c.y > 0 && c.y < 768)
                return n;
        }
        return nullptr;
    }

    bool onMapReady() {
        if (!reach("LevelScreen", 10)) return failed("the level map never opened (screen: " + screen() + ")");
        wait(2.2);
        return closeRatePopup();
    }
    // The level map offers the rate popup 2 s after it opens, after some next taps; a child closes it.
    bool closeRatePopup() {
        if (screenLayer()->childByTag(kRateTag)) {
            const eng::Node* close = inView("Setting_close.png");
            if (!close) return failed("the rate popup on the map has no close button");
            tapNode(close);
            wait(0.5);
        }
        return !screenLayer()->childByTag(kRateTag) || failed("the rate popup did not close");
    }

    // On the Halloween map: the page of `level` brought into view by the next arrow, and its button tapped.
    bool startFromHalloweenMap(int level) {
        if (!reach("HalloweenLevelScreen", 10)) return failed("the Halloween map never opened");
        wait(1);
        for (int turns = 0; turns < 3 && !pageButton(level); ++turns) {
            const eng::Node* next = inView("HLevelNext.png");
            if (!next || next->getOpacity() != 255) break;
            tapNode(next);
            wait(1);
        }
        const eng::Node* button = pageButton(level);
        if (!button) return failed("the Halloween map shows no page of room " + std::to_string(level));
        tapNode(button);
        return true;
    }
    const eng::Node* pageButton(int level) const {
        const eng::Node* b = inView(halloweenPicture(level, false));
        return b ? b : inView(halloweenPicture(level, true));
    }

    // From the map (or, inside the Halloween series, its own small map) into the room, played to its end
    // and left by the panel's next button.
    bool playRoom(const RoomPlay& play) {
        const int level = play.level;
        const bool fromMap = screen() == "LevelScreen";
        if (fromMap && !cleaner.tapMapIcon(level)) return failed(cleaner.failure);
        if ((!fromMap || halloweenIcon(level)) && !startFromHalloweenMap(level)) return false;
        if (!reach("BathRoom", 15)) return failed("the room never opened (screen: " + screen() + ")");
        if (ViewNo != level) return failed("room " + std::to_string(ViewNo) + " opened instead");
        if (!cleaner.throwAllTrash() || !cleaner.playToolStages()) return failed(cleaner.failure);
        if (play.roomTools && !tools.playRoomTools())
            return failed("room tool " + std::to_string(room()->nextTool) + " did not finish its turn");
        if (play.itemTasks && !items.finishItemTasks(level)) return failed(items.failure);
        return leaveByNext();
    }

    bool playRescue(int level) {
        if (!cleaner.tapMapIcon(level)) return failed(cleaner.failure);
        if (!reach("SaveLife", 10)) return failed("the rescue never opened (screen: " + screen() + ")");
        wait(0.5);
        if (!rescue.playLevel(level)) return failed(rescue.failure);
        return leaveByNext();
    }

    // The level's end shows as the pulsing next button with home gone, and is stored at once.
    bool leaveByNext() {
        auto completed = [this] {
            const eng::Node* next = inView("Setting_next.png");
            return next && next->getNumberOfRunningActions() > 0 && !inView("Setting_home.png");
        };
        if (!waitFor(completed, 12)) return failed("the panel never showed the level complete");
        if (!clean(ViewNo)) return failed("the finished level is not stored clean");
        wait(0.5);
        const bool toHalloweenMap = halloweenIcon(ViewNo);
        tapNode(inView("Setting_next.png"));
        if (toHalloweenMap)
            return reach("HalloweenLevelScreen", 10) ||
                   failed("the next button did not lead to the Halloween map (screen: " + screen() + ")");
        return onMapReady();
    }

    // The first word level, its next button into the second, and home back to the map.
    bool playWordGame() {
        if (!cleaner.tapMapIcon(0)) return failed(cleaner.failure);
        if (!reach("PlayArea", 15)) return failed("the word game never opened (screen: " + screen() + ")");
        wait(0.5);
        if (!words.playLevel(1) || !words.tapNext()) return failed(words.failure);
        wait(0.5);
        if (screen() != "PlayArea" || store().getInt("MiniGameLevel") != 2)
            return failed("the next button did not lead to word level 2");
        wait(1);
        const eng::Node* home = inView("Home.png");
        if (!home) return failed("the word game has no home button");
        tapNode(home);
        return onMapReady();
    }

    bool failed(const std::string& why) {
        failure = why;
        return false;
    }

    // A level that could not be finished is reported by number and reason, and the child goes on from
    // the map, as after a home tap.
    void report(int level, bool done) {
        if (done) return;
        ADD_FAILURE() << "level " << level << " could not be finished: " << failure;
        NextNo = 100;
        goThroughLoading();
        reach("Loading", 1);
        onMapReady();
    }

    void expectMapPictures(bool clean) {
        for (int level = 0; level <= kLastLevel; ++level) {
            if (level == 13 || level == 14) continue;
            const bool showsClean = clean && level != 0;
            EXPECT_EQ(find("image=" + mapPicture(level, showsClean)).size(), 1u) << "icon " << level;
            EXPECT_TRUE(find("image=" + mapPicture(level, !showsClean)).empty()) << "icon " << level;
        }
    }

    std::string failure;
    RoomPlayer cleaner{send(), [this] { return screenLayer(); }};
    RoomToolPlayer tools{send(), [this] { return room(); }};
    RoomItemPlayer items{send(), [this] { return room(); }};
    RescuePlayer rescue{send(), [this] { return screenLayer(); }};
    WordPlayer words{send(), [this] { return screenLayer(); }};
};

TEST_P(WholeGame, OneChildCleansEveryLevelInTheMapsOrderAndTheNextDayFindsThemDirty) {
    launchToHome(GetParam().w, GetParam().h, kToday);
    for (int level = 1; level <= kLastLevel; ++level) ASSERT_FALSE(clean(level)) << level;
    ASSERT_TRUE(cleaner.openMap()) << cleaner.failure;
    expectMapPictures(false);

    report(0, playWordGame());
    for (const RoomPlay& play : kRooms) {
        SCOPED_TRACE("room " + std::to_string(play.level));
        report(play.level, playRoom(play));
        // Halfway through the series the map still shows it dirty; its small map shows each room's state.
        if (play.level == 13 && screen() == "HalloweenLevelScreen") {
            wait(1);
            EXPECT_NE(pageButton(14), nullptr) << "the Halloween map opens on the room that comes next";
            EXPECT_EQ(find("image=" + halloweenPicture(12, true)).size(), 1u);
            EXPECT_EQ(find("image=" + halloweenPicture(13, true)).size(), 1u);
            EXPECT_EQ(find("image=" + halloweenPicture(14, false)).size(), 1u);
            tapNode(inView("Setting_home.png"));
            ASSERT_TRUE(onMapReady()) << failure;
            EXPECT_EQ(find("image=" + mapPicture(12, false)).size(), 1u) << "room 14 is still dirty";
            ASSERT_TRUE(cleaner.tapMapIcon(14)) << cleaner.failure;
            ASSERT_TRUE(reach("HalloweenLevelScreen", 10)) << screen();
        }
    }
    for (int level : {21, 22}) report(level, playRescue(level));
    ASSERT_EQ(screen(), "LevelScreen");
    expectMapPictures(true);
    for (int level = 1; level <= kLastLevel; ++level) EXPECT_TRUE(clean(level)) << level;
    if (GetParam().restingThumb) {
        EXPECT_GT(thumbsRested(), 200) << "the thumb rested after every pick-up";
    }

    // The same day the clean rooms stay clean, and one played again offers replay and next at once.
    relaunch(kToday);
    ASSERT_TRUE(reach("Home", 3)) << screen();
    ASSERT_TRUE(cleaner.openMap() && closeRatePopup()) << cleaner.failure << failure;
    expectMapPictures(true);
    ASSERT_TRUE(cleaner.tapMapIcon(2)) << cleaner.failure;
    ASSERT_TRUE(reach("BathRoom", 15)) << screen();
    wait(0.5);
    EXPECT_NE(inView("Setting_replay.png"), nullptr);
    EXPECT_NE(inView("Setting_next.png"), nullptr);
    EXPECT_EQ(inView("Setting_home.png"), nullptr);
    tapNode(inView("Setting_next.png"));
    ASSERT_TRUE(reach("LevelScreen", 10)) << screen();
    EXPECT_TRUE(clean(2));

    // The first launch of the next day makes every level dirty again.
    relaunch(kTomorrow);
    for (int level = 1; level <= kLastLevel; ++level) EXPECT_FALSE(clean(level)) << level;
    ASSERT_TRUE(reach("Home", 3)) << screen();
    ASSERT_TRUE(cleaner.openMap()) << cleaner.failure;
    expectMapPictures(false);
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeGame,
                         ::testing::Values(Screen{1024, 768}, Screen{2400, 1080}, Screen{1024, 768, true},
                                           Screen{2400, 1080, true}),
                         [](const auto& info) {
                             return "On" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.restingThumb ? "WithARestingThumb" : "");
                         });
