// The room scene as it is built: what a bare room holds, how a room finished before looks, the first
// panel tool's arrival after the trash, and the room following the banner's squeeze.
#include "menus_fixture.h"
#include "room_player.h"

#include "engine/core/sprite.h"
#include "game/levels/cleaning/dustbin.h"
#include "game/levels/room/bath_room.h"

#include <string>
#include <vector>

// Opens single rooms straight from the home screen, marked dirty or clean in the store, and
// compares what the built scene holds: pictures, positions, opacities and running actions.
// openRoom writes the clean flag and ViewNo before it routes to the room, and the tests that go on
// to play use the RoomPlayer's touches or call the cleaning layer directly. Pointers to sprites
// belong to the room they were taken from, so they are fetched again after every openRoom.
class RoomSceneTest : public MenusTest {
protected:
    // Gives null when the screen that comes up is no BathRoom, so the tests assert on the result
    // before they use slot() or room().
    BathRoom* openRoom(int level, bool clean, int w = 1024, int h = 768) {
        launchToHome(w, h);
        store().setBool("LevelClean" + std::to_string(level), clean);
        ViewNo = level;
        routeTo(1, "BathRoom");
        return room();
    }
    BathRoom* room() const { return dynamic_cast<BathRoom*>(screenLayer()); }
    eng::Sprite* slot(int i) const { return room()->slots[size_t(i)]; }
    // A child with a class name is listed by it and a plain sprite by its picture, which is how
    // the cleaning layer appears as "Dustbin" among file names.
    std::vector<std::string> childImages() const {
        std::vector<std::string> out;
        for (const auto& child : room()->children())
            out.push_back(child->className() ? child->className() : child->imageName());
        return out;
    }
    // Counts exact matches among the effects recorded since the last calls(), so a test empties
    // the record first to count from a chosen moment.
    int played(const std::string& file) {
        int n = 0;
        for (const std::string& c : calls({"effect"})) n += c == "effect " + file;
        return n;
    }

    // The player asks for the layer anew at each use, so it keeps working when openRoom replaces
    // the scene.
    RoomPlayer player{[this](const std::string& line) { return run(line); },
                      [this] { return screenLayer(); }};
};

TEST_F(RoomSceneTest, TheHalloweenSeriesLaterRoomsHoldOnlyTheStripTheBackgroundTheCleaningLayerAndTheHand) {
    for (int level : {13, 14}) {
        SCOPED_TRACE(level);
        ASSERT_NE(openRoom(level, false), nullptr);
        // In drawing order: the strip lies over everything.
        EXPECT_EQ(childImages(), (std::vector<std::string>{std::to_string(level) + "Bg.jpg", "Dustbin",
                                                           "HandIcon.png", "Strip2.png"}));
        // Every slot before the hand's is empty: these rooms have no things of their own to mend.
        for (int i = 0; i < BathRoom::kHandSlot; ++i) EXPECT_EQ(slot(i), nullptr) << i;
        EXPECT_EQ(room()->cleaningLayer->getTag(), 5050);
        EXPECT_EQ(slot(BathRoom::kHandSlot)->getGlobalZOrder(), 100);
    }
}

TEST_F(RoomSceneTest, ARoomFinishedBeforeShowsItsMendedPictures) {
    struct Case {
        int level, slot;
        const char *dirty, *clean;
    };
    // Both names are spelled out because the numbers follow no single rule: level 16 goes from 11
    // to 12, level 3 from 9 down to 8.
    const Case cases[] = {
        {.level = 12, .slot = 5, .dirty = "12BgItem5.png", .clean = "12BgItem51.png"},
        {.level = 16, .slot = 10, .dirty = "16BgItem11.png", .clean = "16BgItem12.png"},
        {.level = 3, .slot = 8, .dirty = "3BgItem9.png", .clean = "3BgItem8.png"},
        {.level = 5, .slot = 3, .dirty = "5BgItem41.png", .clean = "5BgItem4.png"},
    };
    for (const Case& c : cases) {
        for (bool clean : {false, true}) {
            SCOPED_TRACE(std::to_string(c.level) + (clean ? " clean" : " dirty"));
            ASSERT_NE(openRoom(c.level, clean), nullptr);
            EXPECT_EQ(slot(c.slot)->imageName(), clean ? c.clean : c.dirty);
        }
    }
}

TEST_F(RoomSceneTest, TiltedThingsStandStraightInARoomFinishedBefore) {
    ASSERT_NE(openRoom(5, true), nullptr);
    for (int s : {1, 2, 3, 4}) EXPECT_EQ(slot(s)->getRotation(), 0) << s;
    EXPECT_EQ(slot(2)->getPosition(), (eng::Vec2{111, 259}));
    ASSERT_NE(openRoom(5, false), nullptr);
    // The same slot in the dirty room lies 35 lower (224 against 259) and turned by -90.
    EXPECT_EQ(slot(2)->getPosition(), (eng::Vec2{111, 224}));
    EXPECT_EQ(slot(2)->getRotation(), -90);
}

TEST_F(RoomSceneTest, TheSeaSideHouseShowsItsThingsPutBackAndTheCrabHopsOnceFinished) {
    for (bool clean : {false, true}) {
        SCOPED_TRACE(clean);
        ASSERT_NE(openRoom(18, clean), nullptr);
        // The things exist in both states; only their opacity tells whether they have been put
        // back.
        for (int s = 51; s <= 63; ++s) EXPECT_EQ(slot(s)->getOpacity(), clean ? 255 : 0) << s;
        EXPECT_EQ(slot(63)->getNumberOfRunningActions(), clean ? 1 : 0);
        // Only the panel's first three items come in with it; the others show later in its places.
        for (int s = 31; s <= 43; ++s) EXPECT_EQ(slot(s)->getOpacity(), s <= 33 ? 255 : 0) << s;
    }
    for (bool clean : {false, true}) {
        SCOPED_TRACE(clean);
        ASSERT_NE(openRoom(19, clean), nullptr);
        for (int s = 30; s <= 39; ++s) EXPECT_EQ(slot(s)->getOpacity(), clean ? 255 : 0) << s;
        ASSERT_NE(room()->maid, nullptr);
        ASSERT_NE(room()->fish, nullptr);
    }
}

TEST_F(RoomSceneTest, AFinishedFirstRoomHasNoCloseUpButItsToolsWaitOffScreen) {
    ASSERT_NE(openRoom(1, true), nullptr);
    for (int s = 10; s <= 14; ++s) EXPECT_EQ(slot(s), nullptr) << s;
    EXPECT_TRUE(room()->zoomDirt.empty());
    // Tools 2 and 3 share one home and wait 600 to its right, at x = iDiffX + 1478; nextTool below
    // settles which of them is due.
    for (int k : {2, 3}) {
        eng::Sprite* tool = slot(BathRoom::kToolSlot + k);
        ASSERT_NE(tool, nullptr) << k;
        EXPECT_EQ(room()->toolHome[size_t(k)], (eng::Vec2{iDiffX + 878, 397}));
        EXPECT_EQ(tool->getPosition(), (room()->toolHome[size_t(k)] + eng::Vec2{600, 0}));
    }
    EXPECT_EQ(room()->nextTool, 2);
    EXPECT_EQ(room()->toolInHand, BathRoom::kNone);

    // The unfinished room does build slots 10 to 14 and the dirt, but keeps them at opacity 0
    // until the close-up opens.
    ASSERT_NE(openRoom(1, false), nullptr);
    for (int s = 10; s <= 14; ++s) EXPECT_EQ(slot(s)->getOpacity(), 0) << s;
    EXPECT_FALSE(room()->zoomDirt.empty());
    for (eng::Sprite* dirt : room()->zoomDirt) EXPECT_EQ(dirt->getOpacity(), 0);
}

TEST_F(RoomSceneTest, WithTrashLeftTheFirstToolStaysAway) {
    ASSERT_NE(openRoom(2, false), nullptr);
    Dustbin* bin = room()->cleaningLayer;
    eng::Vec2 away = bin->tools[1]->getPosition();
    calls();
    // Asks for the check by hand while the trash still lies about; a second later neither the
    // tool, the sound nor the stage may have changed.
    bin->checkAll();
    wait(1);
    EXPECT_EQ(bin->tools[1]->getPosition(), away);
    EXPECT_EQ(played("Panelcome.mp3"), 0);
    EXPECT_EQ(bin->stage, 1);
}

TEST_F(RoomSceneTest, WhenTheBinHasLeftTheFirstToolComesInAndTheSeaSideRoomsBeginWithTheMop) {
    for (int level : {2, 18, 19}) {
        SCOPED_TRACE(level);
        ASSERT_NE(openRoom(level, false), nullptr);
        Dustbin* bin = room()->cleaningLayer;
        // Taken before any play, so that the end of the test can show that tool 1 never left its
        // waiting place in rooms 18 and 19.
        eng::Vec2 brushAway = bin->tools[1]->getPosition();
        ASSERT_TRUE(player.throwAllTrash()) << player.failure;
        // Drops the sounds of the throwing, so that the count below starts here.
        calls();
        // The stage has the number of its tool: room 2 begins at 1, rooms 18 and 19 at 2.
        const int first = level == 2 ? 1 : 2;
        // Steps single frames, at most 240 (four seconds at 60 a second), until the tool stands
        // exactly on its home place.
        for (int f = 0; f < 240 && bin->tools[size_t(first)]->getPosition() != bin->toolHome[size_t(first)];
             ++f)
            run("frames 1");
        EXPECT_EQ(bin->stage, first);
        EXPECT_EQ(bin->tools[size_t(first)]->getPosition(), bin->toolHome[size_t(first)]);
        EXPECT_EQ(played("Panelcome.mp3"), 1);
        if (first == 2) {
            EXPECT_EQ(bin->tools[1]->getPosition(), brushAway);
        }
    }
}

TEST_F(RoomSceneTest, TheRoomFollowsTheBannersSqueezeOnce) {
    ASSERT_NE(openRoom(6, false, 1920, 1080), nullptr);
    EXPECT_FLOAT_EQ(room()->getScaleY(), 1);
    run("ads loaded home");
    // One frame is all the room gets to take up the banner, so both scales must have their final
    // values at once, without an animation.
    run("frames 1");
    EXPECT_FLOAT_EQ(room()->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(room()->getScaleY(), 0.88f);
}
