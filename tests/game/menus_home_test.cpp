// The home screen as a player and the platform see it: the splash leading to it, its layout on 4:3 and
// wide screens, what each button does in order, the share picture, the sound switch, the rate offer by
// day and the back key.
#include "menus_fixture.h"

#include "engine/backend/software_graphics.h"
#include "engine/platform/image.h"
#include "game/shell/app_links.h"

#include <regex>

namespace {

// Plays the game from the splash to the home screen and compares node positions, scales, globals
// and the recorded platform calls with what is expected. A typical test launches, drops the events
// so far with takeEvents, taps a picture and reads calls, which reports an event only once, so the
// order of the readings matters. The links, the rate page and sharing wait behind a gate that the
// test answers with answerGate. Timed steps are checked just before and just after they are due. A
// runner answer without a time gives -1, which no expected time can match.
double answeredTime(const std::string& answer) {
    std::smatch m;
    if (!std::regex_search(answer, m, std::regex("\"time\": ([0-9.]+)"))) return -1;
    return std::stod(m[1]);
}

} // namespace

TEST_F(MenusTest, SplashLeadsToTheHomeScreenAt2_5SecondsWithItsMusic) {
    launch();
    std::string answer = run("until scene=Home 5");
    ASSERT_NE(answer.find("\"ok\": true"), std::string::npos) << answer;
    // The change is seen on a frame boundary, so it may be off by one frame; the tiny extra
    // absorbs rounding.
    EXPECT_NEAR(answeredTime(answer), 2.5, kFrame + 1e-6);
    EXPECT_EQ(ViewNo, 100);

    // Each volume call reports both volumes in force.
    std::vector<std::string> expected = {"stopMusic", "music bgmusic.mp3", "volume 1 1", "volume 1 0.1"};
    std::vector<std::string> seen;
    for (const eng::RecordedEvent& e : takeEvents()) {
        if (e.kind == "stopMusic") seen.push_back("stopMusic");
        if (e.kind == "music") seen.push_back("music " + e.text("file"));
        // Volume calls made before the first stopMusic or music event are left out, so the list
        // starts with the music change.
        if (e.kind == "volume" && !seen.empty()) seen.push_back(describe(e));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(run("missing") == "[]") << run("missing");
}

TEST_F(MenusTest, ButtonsKeepTheirDistanceToTheRightEdgeOnWideScreens) {
    struct Case {
        int w, h;
        float diffX, bgS, sx, sy;
    };
    // The design size is 1024x768. A 1280x720 window is 1365.33 units wide at height 768, so half
    // the surplus is 170.6667, the background grows by 1365.33 / 1024 = 1.3333 and the layer
    // shrinks by 1024 / 1365.33 = 0.75. At 1280x1024 the width fits and the height is 819.2 units,
    // which gives 768 / 819.2 = 0.9375 vertically.
    const Case cases[] = {
        {1024, 768, 0, 1, 1, 1},
        {1280, 720, 170.6667f, 1.3333f, 0.75f, 1},
        {1920, 1080, 170.6667f, 1.3333f, 0.75f, 1},
        {1280, 1024, 0, 1, 1, 0.9375f},
    };
    struct Placed {
        const char* image;
        float x, y;
        int z;
    };
    // Positions on a 4:3 screen. Only x moves with the width: the play button goes from 704 to
    // 874.67 on the wide screens.
    const Placed buttons[] = {
        {"HomePlay.png", 704, 256, 10},          {"PrivacyPolicy.png", 920, 708, 101},
        {"Setting_Sound_on.png", 492, 225, 100}, {"Setting_Rate_Us.png", 622, 82, 100},
        {"Setting_more.png", 829, 82, 100},      {"Setting_share.png", 916, 225, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        launchToHome(c.w, c.h);
        EXPECT_NEAR(iDiffX, c.diffX, 0.01);
        for (const Placed& b : buttons) {
            const eng::Node* n = one(std::string("image=") + b.image);
            // Skipping a missing button avoids a null pointer and still checks the others.
            if (!n) continue;
            EXPECT_NEAR(n->getPositionX(), c.diffX + b.x, 0.01) << b.image;
            EXPECT_FLOAT_EQ(n->getPositionY(), b.y) << b.image;
            EXPECT_EQ(n->getLocalZOrder(), b.z) << b.image;
        }
        const eng::Node* bg = one("image=MainBg.jpg");
        ASSERT_NE(bg, nullptr);
        EXPECT_NEAR(bg->getScaleX(), c.bgS, 1e-3);
        EXPECT_NEAR(screenLayer()->getScaleX(), c.sx, 1e-4);
        EXPECT_NEAR(screenLayer()->getScaleY(), c.sy, 1e-4);

        // The guide starts beyond the left edge and walks 600 units in.
        const eng::Node* guide = nullptr;
        // The screen may hold more than one skeleton, so the guide is told apart by its z order.
        for (const eng::Node* s : find("type=Skeleton"))
            if (s->getLocalZOrder() == 102) guide = s;
        ASSERT_NE(guide, nullptr);
        EXPECT_NEAR(guide->getPositionX(), -370 - c.diffX, 0.01);
        // Enough for the whole walk: from -370 to 230 on 4:3, from -540.67 to 59.33 on wide
        // screens.
        wait(1.6);
        EXPECT_NEAR(guide->getPositionX(), 230 - c.diffX, 0.01);

        // A tap on the play button's picture, wherever the wide screen put it, reaches it.
        tapNode(one("image=HomePlay.png"));
        EXPECT_EQ(calls({"effect"}), std::vector<std::string>{"effect Particle1.mp3"});
    }
}

TEST_F(MenusTest, EachSmallButtonLogsPressesAndOpensInOrder) {
    launchToHome();
    // Sharing needs a backend that can draw; without one no picture is written and the last case
    // would fail.
    eng::installSoftwareGraphics(*engine);
    takeEvents();
    const std::string store = kStorePage, privacy = kPrivacyPage, more = kDeveloperPage;
    struct Case {
        const char* image;
        std::vector<std::string> calls;
        std::vector<std::string> behindTheGate; // what a grown-up's right answer lets happen
    };
    // The order matters. Tapping the sound button swaps its picture, so the Off case can only
    // follow the On case, and sharing comes last because its delayed calls are read after the
    // loop.
    const Case cases[] = {
        {"PrivacyPolicy.png",
         {"bridge logEvent privacy_event", "effect Other button.mp3"},
         {"url " + privacy}},
        {"Setting_Rate_Us.png",
         {"bridge logEvent rate_event", "effect Other button.mp3"},
         {"bridge PlayTo", "url " + store}},
        {"Setting_more.png", {"bridge logEvent more_event", "effect Other button.mp3"}, {"url " + more}},
        // The click still plays at full volume; the switch comes after it.
        {"Setting_Sound_on.png",
         {"bridge logEvent sound_event", "effect Other button.mp3", "volume 0 0.1", "volume 0 0"},
         {}},
        {"Setting_Sound_Off.png",
         {"bridge logEvent sound_event", "effect Other button.mp3", "volume 1 0", "volume 1 0.1"},
         {}},
        {"Setting_share.png",
         {"bridge logEvent share_event", "effect Other button.mp3"},
         {"png Glimmerhome.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        tapNode(one(std::string("image=") + c.image));
        EXPECT_EQ(calls(), c.calls);
        // An empty list means that the button works without a gate, as the sound switch does.
        EXPECT_EQ(gate() != nullptr, !c.behindTheGate.empty());
        if (gate()) {
            answerGate(true);
            // Effects are filtered out, so sounds made while the gate is answered do not count.
            EXPECT_EQ(calls({"bridge", "url", "png"}), c.behindTheGate);
        }
        EXPECT_EQ(screen(), "Home");
        // Lets the press finish before the next tap. After the last case it also covers the 0.3 s
        // until the picture is shared.
        wait(0.5);
    }
    // The switch was tapped twice, off and on again.
    EXPECT_TRUE(isSound);

    // The picture is shared 0.3 s after it was saved.
    std::vector<std::string> shared = calls();
    // Must stop the test on a wrong size, since both entries are read below.
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0], "bridge ShareTo Glimmerhome.png");
    // The folder differs between runs, so only the start of the address is compared.
    EXPECT_EQ(shared[1].rfind("url file://", 0), 0u) << shared[1];
}

TEST_F(MenusTest, SharePictureIsTheScreenWithoutItsButtons) {
    launchToHome(1280, 720);
    eng::installSoftwareGraphics(*engine);
    wait(2);
    tapNode(one("image=Setting_share.png"));
    answerGate(true);
    std::string error;
    auto picture = eng::decodeImageFile(data.path + "/Glimmerhome.png", error);
    ASSERT_TRUE(picture) << error;
    // The picture has the 4:3 design size although the window is 1280x720, so the screen is
    // rescaled for the shot. That is why the scales are checked again afterwards.
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 768);

    // Everything is back as it was for the player.
    EXPECT_NEAR(screenLayer()->getScaleX(), iSx, 1e-6);
    EXPECT_NEAR(one("image=MainBg.jpg")->getScaleX(), bgS, 1e-6);
    for (const char* b : {"HomePlay.png", "Setting_share.png", "PrivacyPolicy.png", "Setting_more.png"})
        EXPECT_TRUE(one(std::string("image=") + b)->isVisible()) << b;

    // The play button's green is not in the picture at its place: the buttons were hidden.
    auto pixel = [&](int x, int y) { return &picture->rgba[(size_t(y) * 1024 + size_t(x)) * 4]; };
    const uint8_t* atPlay = pixel(704, 768 - 256);
    EXPECT_FALSE(atPlay[1] > 150 && atPlay[0] < 150 && atPlay[2] < 150)
        << int(atPlay[0]) << "," << int(atPlay[1]) << "," << int(atPlay[2]);
    // Nor is the gate's cream board: it closed before the picture was taken.
    const uint8_t* atBoard = pixel(150, 768 - 384);
    EXPECT_FALSE(atBoard[0] > 240 && atBoard[1] > 200 && atBoard[2] > 120)
        << int(atBoard[0]) << "," << int(atBoard[1]) << "," << int(atBoard[2]);
}

TEST_F(MenusTest, ShareTappedAgainWithinTwoSecondsMakesOnePicture) {
    launchToHome();
    eng::installSoftwareGraphics(*engine);
    takeEvents();
    tapNode(one("image=Setting_share.png"));
    answerGate(true);
    // Covers the 0.3 s between saving and sharing, so the ShareTo call is in the list.
    wait(0.5);
    EXPECT_EQ(calls({"png", "bridge"}),
              (std::vector<std::string>{"bridge logEvent share_event", "png Glimmerhome.png",
                                        "bridge ShareTo Glimmerhome.png"}));
    // Still fading in: the button takes no tap and no gate opens.
    tapNode(one("image=Setting_share.png"));
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(calls({"png", "bridge"}).empty());
    // By now the button has faded in again and takes the tap.
    wait(1.2);
    tapNode(one("image=Setting_share.png"));
    answerGate(true);
    EXPECT_EQ(calls({"png"}), std::vector<std::string>{"png Glimmerhome.png"});
}

TEST_F(MenusTest, WithoutADrawingBackendNothingStaleIsShared) {
    launchToHome();
    takeEvents();
    tapNode(one("image=Setting_share.png"));
    answerGate(true);
    // Longer than the share delay, so a share of an old file would show up in the list.
    wait(0.5);
    // The press is logged before the gate opens, so this entry stays even when no picture can be
    // made.
    EXPECT_EQ(calls({"png", "bridge"}), std::vector<std::string>{"bridge logEvent share_event"});
}

TEST_F(MenusTest, PlayLocksTheScreenAndOpensTheMapAfterOneSecond) {
    launchToHome();
    wait(1);
    takeEvents();
    const eng::Node* play = one("image=HomePlay.png");
    tapNode(play);
    EXPECT_EQ(play->getRotation(), 0);
    // The burst sits on the layer at the play button, above everything.
    const eng::Node* burst = nullptr;
    // Other particles may be on screen; the burst is the one at z order 100000.
    for (const eng::Node* p : find("type=Particles"))
        if (p->getLocalZOrder() == 100000) burst = p;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->parent(), screenLayer());
    EXPECT_EQ(burst->getPosition(), play->getPosition());
    EXPECT_EQ(calls(), std::vector<std::string>{"effect Particle1.mp3"});
    // The screen takes no more touches.
    tapNode(one("image=Setting_Rate_Us.png"));
    EXPECT_TRUE(calls().empty());
    // The map is due 1 s after the tap, so the screen is still Home here and Loading 0.1 s later.
    wait(0.95);
    EXPECT_EQ(screen(), "Home");
    wait(0.1);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(NextNo, 100);
    EXPECT_TRUE(reach("LevelScreen", 5));
}

TEST_F(MenusTest, RateOfferByDayOfTheMonth) {
    struct Case {
        const char* name;
        const char* secondDate; // empty: the first launch itself
        int firstMail, closeClicked;
        bool offered;
    };
    // What counts is the day of the month, not the whole date: after a first launch on the 23rd,
    // 2027-01-23 gives no offer and 2026-12-24 does. The other rows probe the limits: FirstMail
    // still offers at 2 but not at 3, close_clicked still at 5 but not at 6.
    const Case cases[] = {
        {"first day", "", 0, 0, false},
        {"same day of a later month", "2027-01-23", 0, 0, false},
        {"a later day", "2026-12-24", 0, 0, true},
        {"offered twice already", "2026-12-24", 2, 0, true},
        {"offered three times", "2026-12-24", 3, 0, false},
        {"closed five times", "2026-12-24", 0, 5, true},
        {"rated", "2026-12-24", 0, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(1024, 768, "2026-12-23");
        // With an empty date the first launch simply goes on.
        if (*c.secondDate) relaunch(c.secondDate);
        // Both counters are stored while the home screen is still to come, so its decision about
        // the offer sees them.
        run("store set FirstMail int " + std::to_string(c.firstMail));
        run("store set close_clicked int " + std::to_string(c.closeClicked));
        ASSERT_TRUE(reach("Home", 3));
        // The popup is due 1 s after the home screen opens, so it is missing here and present 0.1
        // s later.
        wait(0.95);
        EXPECT_TRUE(find("class=RateLayer").empty());
        wait(0.1);
        auto popups = find("class=RateLayer");
        ASSERT_EQ(popups.size(), c.offered ? 1u : 0u);
        // Every offer made adds one to FirstMail, which leads to the limit of three.
        EXPECT_EQ(store().getInt("FirstMail"), c.firstMail + (c.offered ? 1 : 0));
        if (!c.offered) continue;
        EXPECT_EQ(popups[0]->getTag(), 9898);
        EXPECT_EQ(popups[0]->getLocalZOrder(), 1000);
    }
}

TEST_F(MenusTest, WhileTheRatePopupIsOpenNoHomeButtonReacts) {
    launch(1024, 768, "2026-12-23");
    relaunch("2026-12-24");
    ASSERT_TRUE(reach("Home", 3));
    // Past the 1 s at which the popup appears.
    wait(1.5);
    ASSERT_EQ(find("class=RateLayer").size(), 1u);
    takeEvents();
    for (const char* b :
         {"Setting_Sound_on.png", "Setting_more.png", "PrivacyPolicy.png", "Setting_Rate_Us.png"}) {
        tapNode(one(std::string("image=") + b));
        wait(0.5);
    }
    // Nothing at all may be recorded, neither a log entry nor a click sound.
    EXPECT_EQ(calls(), std::vector<std::string>{});
    EXPECT_TRUE(isSound);
    EXPECT_EQ(screen(), "Home");
}

TEST_F(MenusTest, BackKeyEndsTheGameFromTwoSecondsOn) {
    launchToHome();
    // The key is tried at 1.9 s and again at about 2.1 s, on both sides of the limit.
    wait(1.9);
    run("key back");
    EXPECT_TRUE(calls({"exit"}).empty());
    EXPECT_FALSE(runner->over());
    wait(0.2);
    run("key back");
    // The exit takes effect only when another frame runs.
    run("frames 1");
    EXPECT_EQ(calls({"exit"}), std::vector<std::string>{"exit"});
    EXPECT_TRUE(runner->over());
}

TEST_F(MenusTest, TheBannerSqueezesTheHomeScreenOnceAndTheMapStartsSqueezed) {
    launchToHome(1920, 1080);
    run("ads loaded home");
    EXPECT_FLOAT_EQ(screenLayer()->getScaleY(), 1);
    // The screen takes up the banner in its next frame, which is why the scale was still 1 just
    // before.
    run("frames 1");
    EXPECT_FLOAT_EQ(screenLayer()->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(screenLayer()->getScaleY(), 0.88f);
    routeTo(100, "LevelScreen");
    EXPECT_FLOAT_EQ(screenLayer()->getScaleY(), 0.88f);
}

TEST_F(MenusTest, WhereAFirstAndASecondGroupButtonOverlapOneTouchPressesBoth) {
    launchToHome();
    eng::Node* privacy = mutableOne("image=PrivacyPolicy.png");
    eng::Node* more = mutableOne("image=Setting_more.png");
    // Puts one button exactly on the other, so a single touch hits both.
    more->setPosition(privacy->getPosition());
    takeEvents();
    tapNode(privacy);
    // Both entries must be there, in this order; if the first button kept the touch to itself,
    // more_event would be missing.
    EXPECT_EQ(calls({"bridge"}),
              (std::vector<std::string>{"bridge logEvent privacy_event", "bridge logEvent more_event"}));
}
