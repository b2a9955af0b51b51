// Two hands in a room: a finger drags something to the top of the screen, another finger taps, a second
// finger lands on another thing to pick, the first lifts there, then the second. In every place a child drags
// (the trash, a panel tool, a room tool, a panel item, a loose bottle) nothing is left off the screen or in
// the air, the second thing stays where it was, and the level is still played to its end and stored clean.
#include "menus_fixture.h"
#include "room_item_player.h"
#include "room_player.h"
#include "room_tool_player.h"

#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/room_item_data.h"

#include <functional>
#include <string>

namespace {

using eng::Node;
using eng::Sprite;
using eng::Vec2;

class RoomTakeoverTest : public MenusTest {
protected:
    void enterRoom(int level) {
        launchToHome();
        store().setBool("LevelClean" + std::to_string(level), false);
        ViewNo = level;
        routeTo(1, "BathRoom");
        ASSERT_NE(room(), nullptr);
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }
    Dustbin* bin() const { return room() ? room()->cleaningLayer : nullptr; }
    bool clean(int level) { return store().getBool("LevelClean" + std::to_string(level)); }
    void frames(int n) { run("frames " + std::to_string(n)); }
    bool waitFor(const std::function<bool()>& ready, double seconds) {
        for (int f = 0; f < int(seconds * 60) && !ready(); ++f) frames(1);
        return ready();
    }
    static std::string at(Vec2 p, int finger) {
        return std::to_string(p.x) + " " + std::to_string(p.y) + (finger ? " " + std::to_string(finger) : "");
    }

    // The two hands, at screen points: `first` picks up and drags straight to the top edge; another
    // finger taps `second` (what the first holds stays `held`), then `second` is touched again and
    // wanders a little; the first lifts at the edge, then the second.
    void takeover(Vec2 first, Vec2 second, const std::function<bool()>& held) {
        run("down " + at(first, 0));
        frames(1);
        EXPECT_TRUE(held()) << "the first finger picked it up";
        const Vec2 edge{first.x, 767};
        for (int k = 1; k <= 6; ++k) {
            run("move " + at(first + (edge - first) * (k / 6.0f), 0));
            frames(1);
        }
        run("down " + at(second, 2));
        frames(1);
        run("up " + at(second, 2));
        frames(1);
        EXPECT_TRUE(held()) << "a tap of another finger dropped nothing";
        run("down " + at(second, 1));
        frames(1);
        run("move " + at(second + Vec2{30, 20}, 1));
        frames(1);
        run("up " + at(edge, 0));
        frames(1);
        run("up " + at(second + Vec2{30, 20}, 1));
        wait(1.2);
    }
    static Vec2 middle(const Node* n) { return centre(n); }
    static bool onScreen(const Node* n) {
        const Vec2 c = centre(n);
        return c.x >= 0 && c.x <= 1024 && c.y >= 0 && c.y <= 768;
    }

    // The rest of the level by the scripted players, to its stored end.
    bool finishes(int level, bool roomTools, bool items) {
        const bool played =
            (!roomTools || tools.playRoomTools()) && (!items || itemPlayer.finishItemTasks(level));
        EXPECT_TRUE(played) << itemPlayer.failure;
        return waitFor([&] { return clean(level); }, 12);
    }
    bool cleanTrashAndTools() {
        const bool done = cleaner.throwAllTrash() && cleaner.playToolStages();
        EXPECT_TRUE(done) << cleaner.failure;
        return done;
    }
    Sprite* roomTool(int k) const { return room()->slots[size_t(BathRoom::kToolSlot + k)]; }

    RoomPlayer::Script send() {
        return [this](const std::string& line) { return run(line); };
    }
    RoomPlayer cleaner{send(), [this] { return screenLayer(); }};
    RoomToolPlayer tools{send(), [this] { return room(); }};
    RoomItemPlayer itemPlayer{send(), [this] { return room(); }};
};

TEST_F(RoomTakeoverTest, Trash) {
    enterRoom(2);
    ASSERT_TRUE(waitFor([&] { return bin()->binBack->getNumberOfRunningActions() == 0; }, 5));
    frames(1);
    Sprite* held = bin()->trashItems[0];
    Sprite* other = bin()->trashItems[1];
    const Vec2 home = held->getPosition(), otherHome = other->getPosition();
    takeover(middle(held), middle(other), [&] { return bin()->heldTrash == 0; });
    EXPECT_EQ(held->getPosition(), home);
    EXPECT_EQ(other->getPosition(), otherHome);
    EXPECT_EQ(bin()->heldTrash, Dustbin::kNone);
    for (const Sprite* item : bin()->trashItems) EXPECT_TRUE(onScreen(item)) << item->imageName();
    ASSERT_TRUE(cleanTrashAndTools());
    EXPECT_TRUE(finishes(2, false, false));
}

TEST_F(RoomTakeoverTest, PanelTool) {
    enterRoom(2);
    ASSERT_TRUE(cleaner.throwAllTrash()) << cleaner.failure;
    Sprite* brush = bin()->tools[1];
    ASSERT_TRUE(waitFor([&] { return brush->getPosition().distance(bin()->toolHome[1]) < 0.5f; }, 5));
    const Sprite* web = bin()->webs.front();
    const uint8_t webBefore = web->getOpacity();
    takeover(middle(brush), middle(web), [&] { return bin()->toolInHand == 1; });
    EXPECT_EQ(brush->getPosition(), bin()->toolHome[1]);
    EXPECT_EQ(bin()->toolInHand, Dustbin::kNone);
    EXPECT_EQ(web->getOpacity(), webBefore) << "the resting finger rubbed nothing";
    ASSERT_TRUE(cleaner.playToolStages()) << cleaner.failure;
    EXPECT_TRUE(finishes(2, false, false));
}

TEST_F(RoomTakeoverTest, RoomTool) {
    enterRoom(11);
    ASSERT_TRUE(cleanTrashAndTools());
    const int k = room()->nextTool;
    auto resting = [&] {
        return roomTool(k) && roomTool(k)->getPosition().distance(room()->toolHome[size_t(k)]) < 1 &&
               room()->touchListener->isEnabled();
    };
    ASSERT_TRUE(waitFor(resting, 10));
    const Sprite* dirt = room()->zoomDirt.front();
    takeover(middle(roomTool(k)), middle(dirt), [&] { return room()->toolInHand == k; });
    EXPECT_EQ(roomTool(k)->getPosition(), room()->toolHome[size_t(k)]);
    EXPECT_EQ(room()->toolInHand, BathRoom::kNone);
    EXPECT_TRUE(finishes(11, true, false));
}

TEST_F(RoomTakeoverTest, PanelItem) {
    enterRoom(18);
    ASSERT_TRUE(cleanTrashAndTools());
    Sprite* item = room()->slots[31];
    Sprite* other = room()->slots[32];
    auto ready = [&] { return item->getOpacity() == 255 && item->getNumberOfRunningActions() == 0; };
    ASSERT_TRUE(waitFor(ready, 10));
    const Vec2 home = item->getPosition(), otherHome = other->getPosition();
    takeover(middle(item), middle(other), [&] { return room()->itemDrag == 31; });
    EXPECT_EQ(item->getPosition(), home);
    EXPECT_EQ(other->getPosition(), otherHome);
    EXPECT_EQ(room()->itemDrag, 0);
    EXPECT_TRUE(finishes(18, false, true));
}

TEST_F(RoomTakeoverTest, LooseBottle) {
    enterRoom(4);
    ASSERT_TRUE(cleanTrashAndTools());
    ASSERT_TRUE(tools.playRoomTools());
    ASSERT_TRUE(waitFor([&] { return room()->taskStage == 1; }, 30));
    tapNode(room()->slots[items::kFirstSpoon]);
    ASSERT_TRUE(waitFor([&] { return room()->taskStage == 2; }, 3));
    Sprite* bottle = room()->slots[items::kFirstBottle];
    Sprite* other = room()->slots[items::kFirstBottle + 1];
    const Vec2 home = bottle->getPosition(), otherHome = other->getPosition();
    takeover(middle(bottle), middle(other), [&] { return room()->bottleDrag == items::kFirstBottle; });
    EXPECT_EQ(bottle->getPosition(), home);
    EXPECT_EQ(other->getPosition(), otherHome);
    EXPECT_EQ(room()->bottleDrag, 0);
    // Every bottle onto its shelf place, then a fruit into the bowl.
    for (int b = items::kFirstBottle; b <= items::kLastBottle; ++b) {
        const Vec2 from = middle(room()->slots[b]);
        const Vec2 to = middle(room()->slots[b + items::kBottleToShelf]) - Vec2{0, 40};
        run("down " + at(from, 0));
        for (int s = 1; s <= 12 && room()->bottleDrag == b; ++s) {
            frames(1);
            run("move " + at(from + (to - from) * (s / 12.0f), 0));
        }
        run("up " + at(to, 0));
        frames(2);
    }
    ASSERT_TRUE(waitFor([&] { return room()->taskStage == 3; }, 3));
    wait(1.2);
    tapNode(room()->slots[41]);
    EXPECT_TRUE(waitFor([&] { return clean(4); }, 5));
}

} // namespace
