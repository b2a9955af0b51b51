// The loading screen and the scene router: the splash with the logo filling up, the later loading
// screens with their label, banners and the interstitial, and routing by NextNo.
#include "shell_harness.h"

#include "engine/core/actions.h"
#include "engine/core/sprite.h"
#include "engine/gfx/label.h"
#include "engine/gfx/progress_bar.h"
#include "engine/platform/ads.h"
#include "game/shell/game_state.h"
#include "game/shell/loading.h"

#include <cmath>
#include <fstream>

using namespace shelltest;

namespace {

// One simulated frame. Where a test has already run one frame on the new loading screen before it
// starts timing, it adds this back so that the sum counts from the screen's creation.
constexpr double kFrame = 1.0 / 60;

// Searches depth first, parent before children, and returns the first match, so with several nodes
// of one picture the earliest in child order wins. A null root or no match gives null, which the
// callers use to assert that a picture is absent.
eng::Node* findImage(eng::Node* root, const std::string& image) {
    if (!root) return nullptr;
    if (root->imageName() == image) return root;
    for (const auto& c : root->children())
        if (eng::Node* n = findImage(c.get(), image)) return n;
    return nullptr;
}

// Takes the first node with a text value, in the same order as findImage. The static_cast holds
// only as long as nodes that return a text value are Labels; another kind of node with text would
// need a check here.
eng::Label* findLabel(eng::Node* root) {
    if (!root) return nullptr;
    if (root->textValue()) return static_cast<eng::Label*>(root);
    for (const auto& c : root->children())
        if (eng::Label* l = findLabel(c.get())) return l;
    return nullptr;
}

// "op placement" of every ads call since the last look.
std::vector<std::string> adsCalls(Game& game) {
    std::vector<std::string> out;
    // Taking the events also removes them from the log, so a second look returns just what came
    // after the first. The tests rely on this when they expect an empty list later on.
    for (const eng::RecordedEvent& e : game.take("ads"))
        out.push_back(e.text("op") + " " + e.text("placement"));
    return out;
}

// Advances frame by frame until the running scene's layer is `screen`; the time it took, or -1.
double timeUntil(Game& game, const std::string& screen, double most) {
    double start = game.time();
    while (game.time() - start < most) {
        game.frames(1);
        if (game.scene() == screen) return game.time() - start;
    }
    return -1;
}

// Leaves the home screen for the level map the way every screen leaves: through a new loading screen.
void leaveHomeForTheMap(Game& game) {
    game.run("wait 3");
    ASSERT_EQ(game.scene(), "Home");
    NextNo = 100;
    // Drops the ads calls of the splash and of home, so that the next look holds only what the new
    // loading screen asks for. It has to come before goThroughLoading, which makes those calls at
    // once.
    game.engine().log().clear();
    goThroughLoading();
    // The new scene becomes the running one in this frame. It counts towards the loading time, so
    // timings taken afterwards start one frame late.
    game.frames(1);
    ASSERT_EQ(game.scene(), "Loading");
}

TEST(ShellLoading, SplashFillsTheLogoThenOpensHomeAt2_5Seconds) {
    TempFolder data;
    Game game(data.path(), {.width = 1920, .height = 1080});
    ASSERT_EQ(game.scene(), "Loading");
    eng::Node* layer = game.layer();
    EXPECT_FALSE(isSplashScreen);

    eng::Node* bg = findImage(layer, "NimboLodingBG.jpg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getPosition(), (eng::Vec2{512, 384}));
    EXPECT_EQ(bg->getLocalZOrder(), 0);
    // The 1920x1080 screen is wider than the 4:3 design, so the picture is stretched sideways
    // only: (1920 / 1080) / (1024 / 768) = 1.3333, while the height keeps its scale of 1.
    EXPECT_FLOAT_EQ(bg->getScaleX(), bgS);
    EXPECT_FLOAT_EQ(bg->getScaleY(), 1.0f);

    eng::Node* strip = findImage(layer, "Strip2.png");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getLocalZOrder(), 5000);
    // Anchored by its top edge at y = 0, the strip hangs below the design area, and its high z
    // order keeps it over the other children.
    EXPECT_EQ(strip->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
    EXPECT_EQ(strip->getPosition(), (eng::Vec2{512, 0}));
    EXPECT_EQ(strip->getColor(), eng::Color3B::black());

    eng::Node* outline = findImage(layer, "NimboLogo2.png");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getPosition(), (eng::Vec2{512, 414}));
    ASSERT_EQ(outline->childCount(), 1u);
    auto* bar = dynamic_cast<eng::ProgressBar*>(outline->children().front().get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->imageName(), "NimboLogo1.png");
    EXPECT_EQ(bar->getMidpoint(), (eng::Vec2{0, 1}));
    EXPECT_EQ(bar->getBarChangeRate(), (eng::Vec2{0, 1}));
    // The bar is a child of the outline, so its position is in the outline's own space: half the
    // content size puts the two logos centre on centre.
    EXPECT_EQ(bar->getPosition(),
              (eng::Vec2{outline->getContentSize().width / 2, outline->getContentSize().height / 2}));
    EXPECT_EQ(bar->getPercentage(), 0);
    // No loading label and no banner on the splash.
    EXPECT_EQ(findLabel(layer), nullptr);
    EXPECT_EQ(adsCalls(game), (std::vector<std::string>{"load home", "load top_banner", "load gameover"}));

    game.run("wait 1");
    // The fill is linear over two seconds. One frame moves it by 100 / 120, about 0.83 percent, so
    // the tolerance of 1 allows a single frame of difference.
    EXPECT_NEAR(bar->getPercentage(), 50, 1);
    game.run("wait 1");
    EXPECT_NEAR(bar->getPercentage(), 100, 0.01);
    EXPECT_EQ(game.scene(), "Loading");

    // Adds the two seconds already waited. The logo is full at 2.0 s and the route follows half a
    // second later.
    double routed = timeUntil(game, "Home", 1) + 2;
    EXPECT_NEAR(routed, 2.5, 1e-4);
    // The earlier look emptied the list, so this covers the whole time from the launch to the
    // arrival at home.
    EXPECT_TRUE(adsCalls(game).empty());
}

TEST(ShellLoading, StarsFloatAboveTheBackground) {
    TempFolder data, files;
    // The particle file has to be on disk before the Game is built, because the launch creates the
    // loading screen straight away. The temporary stream closes the file at the end of this
    // statement.
    std::ofstream(files.path() + "/BgStar.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>emitterType</key><integer>0</integer><key>maxParticles</key><integer>10</integer>"
           "<key>duration</key><real>-1</real><key>particleLifespan</key><real>1</real>"
           "<key>textureFileName</key><string>Strip2.png</string></dict></plist>\n";
    Game game(data.path(), {.extraFolder = files.path().c_str()});
    eng::Node* stars = nullptr;
    for (const auto& c : game.layer()->children())
        if (std::string(c->typeName()) == "Particles") stars = c.get();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getLocalZOrder(), 100);
    EXPECT_EQ(stars->getPosition(), (eng::Vec2{512, 584}));
}

TEST(ShellLoading, LaterLoadingScreenAnimatesItsLabelAndRoutesAt4Seconds) {
    TempFolder data;
    Game game(data.path());
    leaveHomeForTheMap(game);
    eng::Node* layer = game.layer();
    eng::Label* label = findLabel(layer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), (eng::Vec2{300, 100}));
    EXPECT_EQ(label->getAnchorPoint(), (eng::Vec2{0, 0.5f}));
    EXPECT_FLOAT_EQ(label->getScaleY(), 0.9f);
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Center);
    EXPECT_EQ(label->getTextColor(), (eng::Color4B{255, 251, 59, 255}));
    EXPECT_EQ(label->outlineWidth(), 5);
    eng::Node* logo = findImage(layer, "NimboLogo1.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->getScale(), 0.2f);
    EXPECT_EQ(logo->getPosition(), (eng::Vec2{200, 100}));
    EXPECT_EQ(findImage(layer, "NimboLogo2.png"), nullptr);

    // The checks, then the top banner in place of the home banner.
    std::vector<std::string> calls = {"load home", "load top_banner", "load gameover", "hide home",
                                      "show top_banner"};
    EXPECT_EQ(adsCalls(game), calls);

    // The dots grow every 0.4 s and start again.
    std::vector<std::string> texts;
    // Each text is read before its wait, so the four readings fall 0.4 s apart and the fourth
    // shows the wrap back to one dot. The last wait still passes, which makes 1.6 s in all.
    for (int step = 0; step < 4; ++step) {
        texts.push_back(label->getString());
        game.run("wait 0.4");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading."}));

    // Adds the frame run by leaveHomeForTheMap and the 4 x 0.4 s spent on the dots, so the sum is
    // the full life of the loading screen.
    double routed = timeUntil(game, "LevelScreen", 5) + kFrame + 1.6;
    EXPECT_NEAR(routed, 4.0, 1e-4);
    EXPECT_EQ(adsCalls(game), (std::vector<std::string>{"show home", "hide top_banner"}));
}

TEST(ShellLoading, DueInterstitialIsShownAndTheRouteWaits0_3Seconds) {
    TempFolder data;
    Game game(data.path());
    game.run("wait 3");
    isFullAd = true;
    NextNo = 100;
    goThroughLoading();
    // Cleared after the screen is made, so its load and banner calls are gone and the list stays
    // empty until the 240th frame, 4.0 s at 60 frames a second.
    game.engine().log().clear();
    // At 4.0 s the interstitial is up and still due until the route, 18 frames later.
    game.frames(239);
    EXPECT_TRUE(adsCalls(game).empty());
    game.frames(1);
    EXPECT_EQ(adsCalls(game), (std::vector<std::string>{"show home", "hide top_banner", "show gameover"}));
    EXPECT_TRUE(isFullAd);
    // The route comes 18 frames after the interstitial, 18 / 60 = 0.3 s. Stopping at 17 proves
    // that neither the scene nor the flag changes early; in total the screen lasts 258 frames.
    game.frames(17);
    EXPECT_EQ(game.scene(), "Loading");
    EXPECT_TRUE(isFullAd);
    game.frames(1);
    EXPECT_EQ(game.scene(), "LevelScreen");
    EXPECT_FALSE(isFullAd);
    EXPECT_TRUE(adsCalls(game).empty());

    // The flag is used up: the next loading screen shows none.
    NextNo = 0;
    goThroughLoading();
    game.frames(1);
    game.engine().log().clear();
    EXPECT_NEAR(timeUntil(game, "Home", 6) + kFrame, 4.0, 1e-4);
    for (const std::string& call : adsCalls(game)) EXPECT_NE(call, "show gameover");
}

TEST(ShellLoading, LoadingScreenMadeInsideAFrameRoutes240FramesLater) {
    // Screens leave from a call-back in the middle of a frame, as a button's action ends.
    TempFolder data;
    Game game(data.path());
    game.run("wait 3");
    ASSERT_EQ(game.scene(), "Home");
    // The call-back writes this local by reference, so it has to run while the test function is
    // still active; the until command below sees to that.
    uint64_t madeIn = 0;
    game.layer()->run(eng::seq(eng::delay(0.1), eng::call([&game, &madeIn] {
                                   madeIn = game.engine().director().currentFrame();
                                   NextNo = 100;
                                   goThroughLoading();
                               })));
    // rfind with position 0 tests whether the answer begins with this text, so a timeout of the
    // one second limit stops the test here.
    ASSERT_EQ(game.run("until scene=Loading 1").rfind("{\"ok\": true", 0), 0u);
    // No further frame has run since the screen was made, so the 239 + 1 frames below count
    // exactly from its creation.
    ASSERT_EQ(game.engine().director().frames(), madeIn);
    game.frames(239);
    EXPECT_EQ(game.scene(), "Loading");
    game.frames(1);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST(ShellLoading, ReadyPlacementsAreNotAskedForAgain) {
    TempFolder data;
    Game game(data.path());
    game.run("wait 3");
    game.run("ads loaded gameover");
    game.run("ads loaded top_banner");
    NextNo = 100;
    game.engine().log().clear();
    goThroughLoading();
    // Without the two loaded placements the list would also hold their load calls, as in the test
    // of the later loading screen. No frame is needed, since the calls are made while the screen
    // is created.
    EXPECT_EQ(adsCalls(game), (std::vector<std::string>{"load home", "hide home", "show top_banner"}));
}

TEST(ShellLoading, CodesWithoutAScreenLeaveTheLoadingScreenUp) {
    // 55 is no routing code; 111 is one, but here no word game is connected to it.
    for (int code : {55, -1, 111}) {
        SCOPED_TRACE(code);
        TempFolder data;
        Game game(data.path());
        setRoute(111, nullptr);
        game.run("wait 3");
        NextNo = code;
        goThroughLoading();
        game.frames(1);
        eng::Label* label = findLabel(game.layer());
        ASSERT_NE(label, nullptr);
        // Well past the 4.0 s at which a known code would have routed.
        game.run("wait 10");
        EXPECT_EQ(game.scene(), "Loading");
        // The label goes on, and the rectangle banner is gone again.
        EXPECT_EQ(label->getNumberOfRunningActions(), 1);
        EXPECT_FALSE(game.engine().ads().isShowing("top_banner"));
    }
}

TEST(ShellLoading, WithoutAnyPictureOrFontTheTimersStillRoute) {
    TempFolder data, empty;
    Game game(data.path(), {.resources = empty.path().c_str()});
    ASSERT_EQ(game.scene(), "Loading");
    // A picture that cannot be found leaves no node behind, so the layer is empty and only its
    // timers are at work.
    EXPECT_EQ(game.layer()->childCount(), 0u);
    EXPECT_NEAR(timeUntil(game, "Home", 3), 2.5, 1e-4);
    NextNo = 100;
    goThroughLoading();
    game.frames(1);
    EXPECT_NEAR(timeUntil(game, "LevelScreen", 5) + kFrame, 4.0, 1e-4);
    std::string missing = game.run("missing");
    for (const char* name : {"NimboLodingBG.jpg", "Strip2.png", "NimboLogo2.png", "NimboLogo1.png",
                             "DroidSans-Bold.ttf", "BgStar.plist"})
        EXPECT_NE(missing.find(name), std::string::npos) << name;
}

TEST(ShellLoading, RouterKnowsTheSixCodes) {
    struct Route {
        int code;
        const char* screen;
    };
    const Route routes[] = {{0, "Home"},
                            {1, "BathRoom"},
                            {2, "SaveLife"},
                            {100, "LevelScreen"},
                            {101, "HalloweenLevelScreen"},
                            {111, "PlayArea"}};
    for (const Route& r : routes) EXPECT_STREQ(routeScreenName(r.code), r.screen);
    // Mostly neighbours of the valid codes, to catch a range check in place of exact matches.
    // setRoute gets a usable scene function, so its refusal can only come from the code.
    for (int code : {3, 99, 102, 110, 112, -1}) {
        EXPECT_EQ(routeScreenName(code), nullptr) << code;
        EXPECT_FALSE(setRoute(code, &Loading::createScene)) << code;
    }
}

TEST(ShellLoading, SceneHoldsTheLoadingLayerWithTheScreenScale) {
    TempFolder data;
    Game game(data.path(), {.width = 1280, .height = 1024});
    auto scene = Loading::createScene();
    ASSERT_EQ(scene->childCount(), 1u);
    const eng::Node& layer = *scene->children().front();
    EXPECT_STREQ(layer.className(), "Loading");
    EXPECT_FLOAT_EQ(layer.getScaleX(), 1.0f);
    // This screen is narrower than the design, so the height shrinks instead: (1280 / 1024) /
    // (1024 / 768) = 1.25 / 1.3333 = 0.9375.
    EXPECT_FLOAT_EQ(layer.getScaleY(), 0.9375f);
    std::string tree = game.run("tree");
    EXPECT_NE(tree.find("\"class\": \"Loading\""), std::string::npos) << tree.substr(0, 300);
}

} // namespace
