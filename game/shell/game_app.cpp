/*
 * Takes the game from launch to its first scene and handles its moves to and from the background.
 * Launching starts the ads service, measures the screen, sets up the view, prepares the stored
 * settings and search paths, and only then runs the loading scene. The screen fit goes into global
 * variables shared with the rest of the game, which globals() can list by name.
 */
#include "game/shell/game_app.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/ads.h"
#include "engine/platform/audio.h"
#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"
#include "game/shell/ads_helper.h"
#include "game/shell/game_state.h"
#include "game/shell/loading.h"
#include "game/shell/screen_fit.h"
#include "game/shell/stored_settings.h"

#include <cstdint>
#include <memory>

using eng::Engine;

GameApp::GameApp() {
    resetGameState();
}

void GameApp::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisamplingCount = 0;
    eng::Director::setGLContextAttrs(attrs);
}

bool GameApp::applicationDidFinishLaunching() {
    Engine& engine = Engine::current();
    eng::Director& director = engine.director();

    engine.ads().initBannersAndInterstitials();
    engine.ads().init();

    // The screen as the platform reports it, before the design resolution stretches it.
    eng::Size screen =
        director.getOpenGLView() ? director.getOpenGLView()->getFrameSize() : director.getWinSize();
    // Computed from the real screen size, so the measurement has to come before
    // setDesignResolutionSize.
    ScreenFit fit = computeScreenFit(screen.width, screen.height);
    iSx = fit.iSx;
    iSy = fit.iSy;
    iDiffX = fit.iDiffX;
    bgS = fit.bgS;

    // An existing view is kept. From here on there is one, which the calls below need, as they use
    // it without a null check.
    if (!director.getOpenGLView()) director.setOpenGLView(std::make_unique<eng::GLView>("MyGame", screen));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60);
    director.getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                      eng::ResolutionPolicy::ExactFit);

    // Read once for both calls, so that midnight passing between them cannot give them different
    // days.
    int today = engine.clock().today().day;
    seedFirstLaunch(today);
    resetLevelsOnNewDay(today);

    // Registered before the loading scene is created, so that files it asks for are looked up in
    // these folders too.
    for (const char* path : kSearchPaths) engine.files().addSearchPath(path);

    director.runWithScene(Loading::createScene());
    AdsHelper::AdsInit();
    return true;
}

void GameApp::applicationDidEnterBackground() {
    Engine& engine = Engine::current();
    engine.director().pause();
    engine.audio().pauseBackgroundMusic();
    engine.audio().pauseAllEffects();
    // A phone may end a backgrounded app without a word: whatever was stored must be on disk by now.
    if (engine.hasSettings()) engine.settings().flush();
}

// Undoes the three pauses of applicationDidEnterBackground; the settings flush needs no
// counterpart.
void GameApp::applicationWillEnterForeground() {
    Engine& engine = Engine::current();
    engine.director().resume();
    engine.audio().resumeBackgroundMusic();
    engine.audio().resumeAllEffects();
}

// Returns copies, so the list does not follow later changes. The lambdas widen each value to one
// integer or floating type, and a float shows its true value: 0.1f comes out as about 0.100000001.
// A null class name becomes an empty string, because std::string cannot be built from null.
std::vector<eng::NamedValue> GameApp::globals() const {
    auto number = [](const char* name, int64_t v) { return eng::NamedValue{name, v}; };
    auto flag = [](const char* name, bool v) { return eng::NamedValue{name, v}; };
    auto real = [](const char* name, float v) { return eng::NamedValue{name, double(v)}; };
    return {
        number("ViewNo", ViewNo),
        number("NextNo", NextNo),
        flag("isFullAd", isFullAd),
        number("RateCounter", RateCounter),
        number("LevelX", LevelX),
        number("SelectedLevel", SelectedLevel),
        number("SelectedPuzzel", SelectedPuzzel),
        number("GameOverCounter", GameOverCounter),
        flag("soundON", soundON),
        number("onSound", onSound),
        flag("isViewScale", isViewScale),
        flag("isReward", isReward),
        real("iSx", iSx),
        real("iSy", iSy),
        real("iDiffX", iDiffX),
        real("bgS", bgS),
        flag("isSound", isSound),
        flag("isFirst", isFirst),
        flag("isSplashScreen", isSplashScreen),
        {"AppActivityClassName", std::string(AppActivityClassName ? AppActivityClassName : "")},
    };
}
