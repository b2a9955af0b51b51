// Launch: the screen fit, the stored settings a launch seeds and resets, the search paths, and what the
// app does when it goes to the background and comes back.
#include "shell_harness.h"

#include "engine/platform/ads.h"
#include "engine/platform/audio.h"
#include "game/shell/game_app.h"
#include "game/shell/game_state.h"
#include "game/shell/screen_fit.h"
#include "game/shell/stored_settings.h"

#include <cmath>
#include <cstring>
#include <variant>

using namespace shelltest;

namespace {

double globalNumber(eng::Application& app, const std::string& name) {
    for (const eng::NamedValue& g : app.globals()) {
        if (g.name != name) continue;
        if (auto d = std::get_if<double>(&g.value)) return *d;
        if (auto i = std::get_if<int64_t>(&g.value)) return double(*i);
        if (auto b = std::get_if<bool>(&g.value)) return *b ? 1 : 0;
    }
    ADD_FAILURE() << "no global " << name;
    return NAN;
}

struct FitCase {
    int width, height;
    float iSx, iSy, iDiffX, bgS;
};

const FitCase kFits[] = {
    {.width = 1920, .height = 1080, .iSx = 0.75f, .iSy = 1.0f, .iDiffX = 170.6667f, .bgS = 1.3333f},
    {.width = 1024, .height = 768, .iSx = 1.0f, .iSy = 1.0f, .iDiffX = 0.0f, .bgS = 1.0f},
    {.width = 1280, .height = 1024, .iSx = 1.0f, .iSy = 0.9375f, .iDiffX = 0.0f, .bgS = 1.0f},
    // Exactly 4:3 at another size is not "wider than 4:3".
    {.width = 2048, .height = 1536, .iSx = 1.0f, .iSy = 1.0f, .iDiffX = 0.0f, .bgS = 1.0f},
    // A portrait screen only shrinks the layers vertically.
    {.width = 768, .height = 1024, .iSx = 1.0f, .iSy = 0.5625f, .iDiffX = 0.0f, .bgS = 1.0f},
    {.width = 2960, .height = 1440, .iSx = 0.6486f, .iSy = 1.0f, .iDiffX = 277.3333f, .bgS = 1.5417f},
    // A broken report of the screen is fitted as 4:3 instead of dividing by zero.
    {.width = 0, .height = 0, .iSx = 1.0f, .iSy = 1.0f, .iDiffX = 0.0f, .bgS = 1.0f},
};

TEST(ShellLaunch, ScreenFitOfEachScreenAndTheLayerScaleThatFollows) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScreenFit fit = computeScreenFit(float(c.width), float(c.height));
        EXPECT_NEAR(fit.iSx, c.iSx, 1e-4);
        EXPECT_NEAR(fit.iSy, c.iSy, 1e-4);
        EXPECT_NEAR(fit.iDiffX, c.iDiffX, 1e-3);
        EXPECT_NEAR(fit.bgS, c.bgS, 1e-4);

        TempFolder data;
        Game game(data.path(), {.width = c.width, .height = c.height});
        EXPECT_NEAR(globalNumber(game.app(), "iSx"), c.iSx, 1e-4);
        EXPECT_NEAR(globalNumber(game.app(), "iSy"), c.iSy, 1e-4);
        EXPECT_NEAR(globalNumber(game.app(), "iDiffX"), c.iDiffX, 1e-3);
        EXPECT_NEAR(globalNumber(game.app(), "bgS"), c.bgS, 1e-4);
        // The loading screen and the screen after it carry the fit as their scale.
        ASSERT_EQ(game.scene(), "Loading");
        EXPECT_FLOAT_EQ(game.layer()->getScaleX(), fit.iSx);
        EXPECT_FLOAT_EQ(game.layer()->getScaleY(), fit.iSy);
        game.run("wait 3");
        ASSERT_EQ(game.scene(), "Home");
        EXPECT_FLOAT_EQ(game.layer()->getScaleX(), fit.iSx);
        EXPECT_FLOAT_EQ(game.layer()->getScaleY(), fit.iSy);
    }
}

TEST(ShellLaunch, ScreenFitIsSinglePrecision) {
    // In double precision 1920x1080 gives iDiffX = 170.666666...; the layouts were made with floats.
    ScreenFit fit = computeScreenFit(1920, 1080);
    float r = (768.0f * 1920.0f) / (1024.0f * 1080.0f);
    float sx = 1.0f / r;
    EXPECT_EQ(fit.iSx, sx);
    EXPECT_EQ(fit.iDiffX, 1024.0f * (1.0f / sx - 1.0f) * 0.5f);
    EXPECT_NE(double(fit.iDiffX), 1024.0 * (1.0 / (1.0 / (768.0 * 1920 / (1024.0 * 1080))) - 1.0) * 0.5);
}

TEST(ShellLaunch, ViewAndFrameSetUp) {
    TempFolder data;
    Game game(data.path(), {.width = 1920, .height = 1080});
    // Start from attributes nobody would ask for, so that only the game's request can set them.
    eng::Director::setGLContextAttrs(
        {.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 16, .stencil = 0, .multisamplingCount = 4});
    game.app().initGLContextAttrs();
    eng::GLContextAttrs attrs = eng::Director::getGLContextAttrs();
    EXPECT_EQ(attrs.red, 8);
    EXPECT_EQ(attrs.green, 8);
    EXPECT_EQ(attrs.blue, 8);
    EXPECT_EQ(attrs.alpha, 8);
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);

    // The ads service is up and hears the game's listener.
    EXPECT_TRUE(game.engine().ads().initialised());
    EXPECT_NE(game.engine().ads().listener(), nullptr);

    eng::Director& d = game.engine().director();
    EXPECT_FALSE(d.isDisplayStats());
    EXPECT_EQ(float(d.getAnimationInterval()), 0.016666668f);
    eng::GLView* view = d.getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDesignResolutionSize(), (eng::Size{1024, 768}));
    EXPECT_EQ(view->policy(), eng::ResolutionPolicy::ExactFit);
    // Exact fit stretches each axis by its own factor.
    EXPECT_FLOAT_EQ(view->scaleX(), 1920.0f / 1024);
    EXPECT_FLOAT_EQ(view->scaleY(), 1080.0f / 768);
}

// An ads service that notes, at each call the launch makes on it, how far the launch has got.
class LaunchWatch : public eng::AdsService {
public:
    struct Moment {
        std::string call;
        bool fitted;        // the screen fit is in the globals
        bool designSize;    // the view has its design resolution
        bool seeded;        // the store holds the first launch's values and today's date
        size_t searchPaths; // resource folders registered
        bool firstScene;    // the engine runs a scene
        bool listening;     // the game's listener is installed
    };
    void initBannersAndInterstitials() override {
        note("init banners and interstitials");
        AdsService::initBannersAndInterstitials();
    }
    void init() override {
        note("init");
        AdsService::init();
    }
    void load(const std::string& name) override {
        note("load " + name);
        AdsService::load(name);
    }
    std::vector<Moment> moments;

private:
    void note(const std::string& call) {
        eng::Engine& e = eng::Engine::current();
        eng::GLView* view = e.director().getOpenGLView();
        moments.push_back(
            {.call = call,
             .fitted = iSx == 0.75f,
             .designSize = view && view->hasDesignResolution(),
             .seeded = e.settings().getBool("LaunchTime") && e.settings().getInt("FirstDate") == 23,
             .searchPaths = e.files().searchPaths().size(),
             .firstScene = e.director().getRunningScene() != nullptr,
             .listening = listener() != nullptr});
    }
};

TEST(ShellLaunch, LaunchStepsInTheirOrder) {
    TempFolder data;
    Game game(data.path(),
              {.width = 1920, .height = 1080, .date = {2026, 12, 23}, .prepare = [](eng::Engine& e) {
                   e.setAds(std::make_unique<LaunchWatch>());
               }});
    auto* watch = dynamic_cast<LaunchWatch*>(&game.engine().ads());
    ASSERT_NE(watch, nullptr);
    // The ads service comes up before anything else; the first loading screen asks for its placements
    // once the screen is fitted, the store kept and the folders known, but before the listener is in.
    using M = LaunchWatch::Moment;
    auto before = [](const char* call) {
        return M{.call = call,
                 .fitted = false,
                 .designSize = false,
                 .seeded = false,
                 .searchPaths = 0,
                 .firstScene = false,
                 .listening = false};
    };
    auto loading = [](const char* call) {
        return M{.call = call,
                 .fitted = true,
                 .designSize = true,
                 .seeded = true,
                 .searchPaths = 15,
                 .firstScene = false,
                 .listening = false};
    };
    const std::vector<M> expected = {before("init banners and interstitials"), before("init"),
                                     loading("load home"), loading("load top_banner"),
                                     loading("load gameover")};
    ASSERT_EQ(watch->moments.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const M& got = watch->moments[i];
        const M& want = expected[i];
        SCOPED_TRACE(want.call);
        EXPECT_EQ(got.call, want.call);
        EXPECT_EQ(got.fitted, want.fitted);
        EXPECT_EQ(got.designSize, want.designSize);
        EXPECT_EQ(got.seeded, want.seeded);
        EXPECT_EQ(got.searchPaths, want.searchPaths);
        EXPECT_EQ(got.firstScene, want.firstScene);
        EXPECT_EQ(got.listening, want.listening);
    }
    // Last of all the listener, with the loading screen running.
    EXPECT_NE(watch->listener(), nullptr);
    EXPECT_EQ(game.scene(), "Loading");
}

TEST(ShellLaunch, MakesItsOwnViewWhenThePlatformHasNone) {
    TempFolder data;
    eng::Engine engine;
    engine.files().setResourceRoot(GLIMMER_RESOURCES);
    engine.files().setWritablePath(data.path());
    engine.openSettings();
    auto app = createGlimmerGame();
    EXPECT_TRUE(app->applicationDidFinishLaunching());
    ASSERT_NE(engine.director().getOpenGLView(), nullptr);
    EXPECT_EQ(engine.director().getOpenGLView()->name(), "MyGame");
    EXPECT_EQ(engine.director().getWinSize(), (eng::Size{1024, 768}));
    EXPECT_FLOAT_EQ(iSx, 1.0f);
    EXPECT_FLOAT_EQ(iSy, 1.0f);
}

TEST(ShellLaunch, SearchPathsInTheirOrder) {
    TempFolder data;
    Game game(data.path());
    const std::vector<std::string> expected = {
        "Resources",       "Common",         "MainScreen",   "LevelScreen", "Sounds",
        "Tools",           "BgItems",        "DustBinDirts", "NewDirts",    "WordGame",
        "OtherActivities", "HalloweenViews", "Animations",   "PuzzelView",  "Lvl15_22"};
    std::vector<std::string> paths;
    for (std::string p : game.engine().files().searchPaths()) {
        if (!p.empty() && p.back() == '/') p.pop_back();
        paths.push_back(p);
    }
    EXPECT_EQ(paths, expected);
    // Bare names are found through them.
    EXPECT_NE(game.engine().files().fullPathForFilename("NimboLodingBG.jpg").find("/Common/"),
              std::string::npos);
    EXPECT_NE(game.engine().files().fullPathForFilename("Strip2.png").find("/Resources/"), std::string::npos);
}

TEST(ShellLaunch, ProcessWideVariablesStartAsAFreshProcess) {
    TempFolder data;
    {
        Game first(data.path());
        ViewNo = 7, NextNo = 111, RateCounter = 4, isFirst = false, SelectedLevel = 40, isSound = false;
    }
    Game game(data.path());
    struct Expect {
        const char* name;
        double value;
    };
    const Expect kStart[] = {
        {"ViewNo", 0},
        {"NextNo", 0},
        {"isFullAd", 0},
        {"RateCounter", 0},
        {"LevelX", 0},
        {"SelectedLevel", 1},
        {"SelectedPuzzel", 0},
        {"GameOverCounter", 0},
        {"soundON", 0},
        {"onSound", 0},
        {"isViewScale", 0},
        {"isReward", 0},
        {"isSound", 1},
        {"isFirst", 1},
        // The first loading screen has been made by now and has used up the splash.
        {"isSplashScreen", 0},
    };
    for (const Expect& e : kStart) EXPECT_EQ(globalNumber(game.app(), e.name), e.value) << e.name;

    std::string answer = game.run("globals");
    for (const char* key : {"ViewNo",  "NextNo",        "isFullAd",       "RateCounter",
                            "LevelX",  "SelectedLevel", "SelectedPuzzel", "GameOverCounter",
                            "soundON", "onSound",       "isViewScale",    "isReward",
                            "iSx",     "iSy",           "iDiffX",         "bgS",
                            "isSound", "isFirst",       "isSplashScreen", "AppActivityClassName"})
        EXPECT_NE(answer.find("\"" + std::string(key) + "\""), std::string::npos) << key;
    EXPECT_NE(answer.find(std::string("\"") + AppActivityClassName + "\""), std::string::npos);
}

// --- Stored settings.

void expectFreshInstall(eng::SettingsStore& s, int day) {
    EXPECT_TRUE(s.getBool("LaunchTime"));
    EXPECT_EQ(s.getInt("Coins"), 30);
    EXPECT_EQ(s.getInt("MiniGameLevel"), 1);
    EXPECT_EQ(s.getInt("RateDate"), day);
    EXPECT_EQ(s.getInt("FirstMail"), 0);
    EXPECT_EQ(s.getInt("close_clicked"), 0);
    EXPECT_EQ(s.getInt("FirstDate"), day);
    for (int level = 1; level <= 22; ++level) {
        ASSERT_TRUE(s.all().count(levelCleanKey(level))) << level;
        EXPECT_FALSE(s.getBool(levelCleanKey(level))) << level;
    }
    // The word game's flag is written by nobody.
    EXPECT_FALSE(s.all().count("LevelClean0"));
    EXPECT_FALSE(s.all().count("LevelClean23"));
}

TEST(ShellSettings, FreshInstallIsSeededAndOnDisk) {
    TempFolder data;
    Game game(data.path(), {.date = {2026, 12, 23}});
    expectFreshInstall(game.store(), 23);
    // Flushed at launch: a store opened from the file sees the same.
    eng::SettingsStore onDisk(game.store().path());
    expectFreshInstall(onDisk, 23);
}

TEST(ShellSettings, LaterLaunchesKeepOrClearTheLevelsByTheDayOfTheMonth) {
    struct Case {
        const char* name;
        eng::LocalDate second;
        bool cleared;
    };
    const Case cases[] = {
        {"same day", {2026, 12, 23}, false},
        {"next day", {2026, 12, 24}, true},
        {"same day of a later month", {2027, 1, 23}, false},
        {"earlier day of a later month", {2027, 1, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        {
            Game first(data.path(), {.date = {2026, 12, 23}});
            for (int level : {0, 1, 5, 22}) first.store().setBool(levelCleanKey(level), true);
            first.store().setInt("Coins", 12);
            first.store().setInt("close_clicked", 6);
            first.store().setInt("FirstMail", 3);
            first.store().flush();
        }
        Game second(data.path(), {.date = c.second});
        eng::SettingsStore& s = second.store();
        for (int level : {1, 5, 22}) EXPECT_EQ(s.getBool(levelCleanKey(level)), !c.cleared) << level;
        EXPECT_TRUE(s.getBool("LevelClean0"));
        EXPECT_EQ(s.getInt("FirstDate"), c.second.day);
        // The seeding is for the first launch only.
        EXPECT_EQ(s.getInt("Coins"), 12);
        EXPECT_EQ(s.getInt("close_clicked"), 6);
        EXPECT_EQ(s.getInt("FirstMail"), 3);
        EXPECT_EQ(s.getInt("RateDate"), 23);
        eng::SettingsStore onDisk(s.path());
        EXPECT_EQ(onDisk.getBool("LevelClean5"), !c.cleared);
    }
}

TEST(ShellSettings, AStoreWithoutLaunchTimeIsSeededAgain) {
    TempFolder data;
    {
        Game first(data.path());
        first.run("store set LaunchTime bool 0");
        first.run("store set Coins int 500");
    }
    Game second(data.path());
    EXPECT_EQ(second.store().getInt("Coins"), 30);
    EXPECT_TRUE(second.store().getBool("LaunchTime"));
}

TEST(ShellSettings, Coins) {
    TempFolder data;
    Game game(data.path());
    EXPECT_EQ(getCoins(), 30);
    changeCoins(-30);
    EXPECT_EQ(getCoins(), 0);
    // No floor: callers check the balance before they spend.
    changeCoins(-5);
    EXPECT_EQ(getCoins(), -5);
    setCoins(120);
    changeCoins(15);
    EXPECT_EQ(getCoins(), 135);
    EXPECT_EQ(eng::SettingsStore(game.store().path()).getInt("Coins"), 135);
    // A sum beyond 32 bits stops at the end of the range instead of wrapping to a negative balance.
    setCoins(2147483600);
    changeCoins(100);
    EXPECT_EQ(getCoins(), 2147483647);
    setCoins(-2147483600);
    changeCoins(-100);
    EXPECT_EQ(getCoins(), -2147483647 - 1);
}

// --- Background and foreground.

TEST(ShellLaunch, BackgroundPausesAndFlushesForegroundResumes) {
    TempFolder data;
    Game game(data.path());
    game.run("wait 1");
    game.engine().log().clear();
    // Stored but not flushed yet, as a screen might leave it.
    game.store().setInt("Coins", 77);
    game.store().setBool("LevelClean3", true);
    game.run("background");
    {
        eng::SettingsStore onDisk(game.store().path());
        EXPECT_EQ(onDisk.getInt("Coins"), 77);
        EXPECT_TRUE(onDisk.getBool("LevelClean3"));
    }
    std::vector<std::string> kinds;
    for (const eng::RecordedEvent& e : game.engine().log().take()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"pauseMusic", "pauseAll"}));
    EXPECT_TRUE(game.engine().director().isPaused());

    // Nothing moves while the app is away: the splash does not leave.
    game.run("wait 5");
    EXPECT_EQ(game.scene(), "Loading");
    game.run("foreground");
    for (const eng::RecordedEvent& e : game.engine().log().take()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"pauseMusic", "pauseAll", "resumeMusic", "resumeAll"}));
    EXPECT_FALSE(game.engine().director().isPaused());
    game.run("wait 1.4");
    EXPECT_EQ(game.scene(), "Loading");
    game.run("wait 0.2");
    EXPECT_EQ(game.scene(), "Home");
}

} // namespace
