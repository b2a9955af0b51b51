// The menus with some of their pictures missing: every screen still opens, takes touches where its
// buttons would be and leaves by the buttons that are there, without crashing.
#include "menus_fixture.h"

#include <filesystem>

namespace {

class MissingPicturesTest : public MenusTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(GLIMMER_RESOURCES, copy.path, fs::copy_options::recursive);
        const char* gone[] = {
            "HomePlay.png",     "Setting_home.png",     "HLevel1_0.png",     "HLevel2_0.png", "HLevel3_0.png",
            "HLevel4_0.png",    "HLevelBack.png",       "HLevelNext.png",    "HandIcon.png",  "RatePopup.png",
            "RateStarBtn1.png", "Setting_Sound_on.png", "Setting_share.png", "Level19_0.png", "MainBg.jpg",
            "skeleton.json",    "Level_screen.atlas",   "Setting_close.png", "LevelBg3.jpg",  "HLevelBG.jpg"};
        for (const auto& folder : fs::directory_iterator(copy.path))
            for (const char* name : gone) fs::remove(folder.path() / name);
        useResources(copy.path);
        allowMissingResources();
    }
    ScratchFolder copy;
};

} // namespace

TEST_F(MissingPicturesTest, EveryMenuStillOpensAndLeaves) {
    launch(1280, 720, "2026-12-23");
    relaunch("2026-12-24");
    ASSERT_TRUE(reach("Home", 3));
    // The rate popup opens without its panel and unlit stars; the lit ones and the rate button are there.
    wait(1.5);
    ASSERT_EQ(find("class=RateLayer").size(), 1u);
    for (eng::Vec2 p : {eng::Vec2{260, 302}, eng::Vec2{753, 652}}) tap(p);
    wait(1.5);
    EXPECT_EQ(find("class=RateLayer").size(), 1u);
    tapNode(one("image=RateBtn.png"));
    wait(0.3);
    EXPECT_TRUE(find("class=RateLayer").empty());
    // The grown-ups' gate opens without its close button; the back key still closes it.
    ASSERT_NE(gate(), nullptr);
    run("key back");
    EXPECT_EQ(gate(), nullptr);

    // Where the missing buttons would be nothing happens; the buttons that are there still work.
    takeEvents();
    for (eng::Vec2 p : {eng::Vec2{704, 256}, eng::Vec2{492, 225}, eng::Vec2{916, 225}}) {
        tap(p);
        wait(0.5);
    }
    EXPECT_EQ(screen(), "Home");
    tapNode(one("image=Setting_more.png"));
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge logEvent more_event"});

    // The map scrolls in and drags; a missing icon cannot be chosen, one that is there can.
    isFirst = true;
    routeTo(100, "LevelScreen");
    wait(10.5);
    run("drag 300 400 900 400");
    takeEvents();
    tap({157, 188});
    wait(0.2);
    EXPECT_TRUE(calls({"bridge"}).empty());
    tapNode(one("image=Level21_0.png"));
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge logEvent Level_21"});
    wait(1.1);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(NextNo, 2);

    // The sub-map without pages or arrows stays put and leaves by the back key.
    ViewNo = 15;
    routeTo(101, "HalloweenLevelScreen");
    for (eng::Vec2 p : {eng::Vec2{512, 384}, eng::Vec2{60, 384}, eng::Vec2{964, 384}, eng::Vec2{60, 700}}) {
        tap(p);
        wait(0.5);
    }
    run("drag 800 300 200 300");
    wait(1);
    EXPECT_EQ(screen(), "HalloweenLevelScreen");
    run("key back");
    wait(0.1);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(NextNo, 100);
    EXPECT_TRUE(reach("LevelScreen", 5));
}
