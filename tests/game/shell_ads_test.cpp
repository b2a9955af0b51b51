// The ads helpers against the scripted ads service, the listener's reactions (the banner squeeze above
// all), and the app's activity methods through the desktop bridge.
#include "shell_harness.h"

#include "engine/platform/ads.h"
#include "game/shell/ads_helper.h"
#include "game/shell/app_links.h"
#include "game/shell/game_state.h"

#include <fstream>
#include <sstream>

using namespace shelltest;

namespace {

// Taking the events also removes them from the log, so each call returns what was asked since the
// previous one, as texts such as "show home".
std::vector<std::string> adsCalls(Game& game) {
    std::vector<std::string> out;
    for (const eng::RecordedEvent& e : game.take("ads"))
        out.push_back(e.text("op") + " " + e.text("placement"));
    return out;
}

// A launch that has reached the home screen, with the log emptied.
struct AtHome {
    // The folder is declared before the game because members are built in this order and destroyed
    // in reverse: the game gets an existing path and is gone before its folder.
    TempFolder data;
    Game game;
    explicit AtHome(LaunchOptions o = {}) : game(data.path(), o) {
        game.run("wait 3");
        EXPECT_EQ(game.scene(), "Home");
        game.engine().log().clear();
    }
};

// The top banner is reported loaded first, so checkAds has one placement to skip and must ask for
// the other two, in that order.
TEST(ShellAds, HelpersPassTheirPlacementsInOrder) {
    AtHome at;
    Game& game = at.game;
    game.run("ads loaded top_banner");
    game.engine().log().clear();
    struct Case {
        const char* name;
        void (*call)();
        std::vector<std::string> expect;
    };
    // The cases share one game and run from top to bottom, so what one helper leaves behind is the
    // starting state of the next.
    const Case cases[] = {
        {"checkAds asks only for what is not ready", AdsHelper::checkAds, {"load home", "load gameover"}},
        {"showInterstitial", AdsHelper::showInterstitial, {"show gameover"}},
        {"showBanner", AdsHelper::showBanner, {"show home"}},
        {"hideBanner", AdsHelper::hideBanner, {"hide home"}},
        {"showRectangle", AdsHelper::showRectangle, {"hide home", "show top_banner"}},
        {"hideRectangle", AdsHelper::hideRectangle, {"show home", "hide top_banner"}},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(adsCalls(game), c.expect) << c.name;
    }
}

// Follows the banner's effect in two steps: the report changes the shared scale values at once,
// and a layer that already exists picks them up through its scheduled bannerRescale in the next
// frame, then stops watching.
TEST(ShellAds, HomeBannerSqueezesALayerBuiltBeforeItOnceInTheNextFrame) {
    AtHome at({.width = 1920, .height = 1080});
    Game& game = at.game;
    eng::Node* home = game.layer();
    EXPECT_FLOAT_EQ(home->getScaleY(), 1.0f);
    EXPECT_TRUE(home->isScheduled("bannerRescale"));

    game.run("ads loaded home");
    EXPECT_EQ(adsCalls(game), (std::vector<std::string>{"show home"}));
    // The globals are checked before any frame runs, which separates the listener's work from the
    // layer's.
    EXPECT_TRUE(isViewScale);
    EXPECT_FLOAT_EQ(iSy, 0.88f);
    // The layer notices in its next frame.
    EXPECT_FLOAT_EQ(home->getScaleY(), 1.0f);
    game.frames(1);
    EXPECT_FLOAT_EQ(home->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(home->getScaleY(), 0.88f);
    EXPECT_FALSE(home->isScheduled("bannerRescale"));
    // Only once: a later change of scale is left alone.
    home->setScale(0.5f);
    // Three more frames would bring back 0.75 by 0.88 if the layer were still watching; the 0.5
    // set by hand has to stay.
    game.frames(3);
    EXPECT_FLOAT_EQ(home->getScale(), 0.5f);

    // A screen built after the banner starts squeezed and watches for nothing.
    NextNo = 100;
    // Two screens are checked, the loading screen and the one it leads to, since each is built
    // anew and has to read the scale for itself.
    goThroughLoading();
    game.frames(1);
    ASSERT_EQ(game.scene(), "Loading");
    EXPECT_FLOAT_EQ(game.layer()->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(game.layer()->getScaleY(), 0.88f);
    EXPECT_FALSE(game.layer()->isScheduled("bannerRescale"));
    game.run("wait 4.1");
    ASSERT_EQ(game.scene(), "LevelScreen");
    EXPECT_FLOAT_EQ(game.layer()->getScaleY(), 0.88f);
    EXPECT_FALSE(game.layer()->isScheduled("bannerRescale"));

    // A second report of the banner writes the same values again.
    game.run("ads loaded home");
    // The squeeze is assigned, not multiplied: applied twice as a factor, 0.88 would have become
    // about 0.77.
    EXPECT_FLOAT_EQ(iSy, 0.88f);
    EXPECT_TRUE(isViewScale);
}

// The placement has to match "home" exactly, including letter case and blanks. The names go
// straight to reportLoaded, so the trailing space and the empty name do not depend on how a script
// line is split.
TEST(ShellAds, OtherLoadReportsSqueezeNothing) {
    for (const char* name : {"homeX", "Home", "HOME", "home ", "top_banner", "gameover", "rewarded", ""}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        // Each name gets its own launch, so a squeeze caused by one could not be blamed on the
        // next.
        AtHome at;
        Game& game = at.game;
        game.engine().ads().reportLoaded(name);
        game.frames(2);
        EXPECT_FALSE(isViewScale);
        EXPECT_FLOAT_EQ(iSy, 1.0f);
        EXPECT_FLOAT_EQ(game.layer()->getScaleY(), 1.0f);
        EXPECT_TRUE(adsCalls(game).empty());
    }
}

// Of the events tried here, only "closing" triggers a load, and only for the two full-screen
// placements. Since "closed" asks for nothing, an ad that reports both brings one request and not
// two.
TEST(ShellAds, ClosingAFullScreenAdAsksForTheNextOne) {
    struct Case {
        const char* command;
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {"ads closing gameover", {"load gameover"}},
        {"ads closing rewarded", {"load rewarded"}},
        {"ads closing home", {}},
        {"ads closing top_banner", {}},
        {"ads closed gameover", {}},
        {"ads failed gameover", {}},
    };
    for (const Case& c : cases) {
        AtHome at;
        at.game.run(c.command);
        EXPECT_EQ(adsCalls(at.game), c.expect) << c.command;
    }
}

TEST(ShellAds, RewardIsNoted) {
    AtHome at;
    // The flag is checked before the command as well, so a value left true by an earlier test
    // could not pass for the reward.
    EXPECT_FALSE(isReward);
    at.game.run("ads reward rewarded");
    EXPECT_TRUE(isReward);
    EXPECT_NE(at.game.run("globals").find("\"isReward\": true"), std::string::npos);
}

TEST(ShellAds, RewardedAdWithNothingLoadedAsksForOneAndSaysSo) {
    AtHome at;
    Game& game = at.game;
    AdsHelper::showRewardedAd();
    std::vector<eng::RecordedEvent> events = game.engine().log().take();
    // Exactly two events are expected and their order counts: the request for an ad goes out
    // first, then the player is told.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, "ads");
    EXPECT_EQ(events[0].text("op"), "load");
    EXPECT_EQ(events[0].text("placement"), "rewarded");
    EXPECT_EQ(events[1].kind, "alert");
    EXPECT_EQ(events[1].text("title"), "Alert");
    EXPECT_EQ(events[1].text("message"),
              "The rewarding ads is not avaliable, Please Check your internet connection & try again.");

    game.run("ads loaded rewarded");
    game.engine().log().clear();
    AdsHelper::showRewardedAd();
    EXPECT_TRUE(game.take("alert").empty());
    // The log is emptied so that the next check sees the second call alone. That call still sends
    // a show and no load, so showing once has not cleared the ready state.
    game.engine().log().clear();
    AdsHelper::showRewardedAd();
    EXPECT_EQ(adsCalls(game), (std::vector<std::string>{"show rewarded"}));
}

// --- The app's activity.

struct BridgeCall {
    std::string method;
    std::string arg; // "-" for none
};

// A missing argument and a null one both become "-", which lets the table below compare plain
// texts; a real argument of "-" would look the same.
std::vector<BridgeCall> bridgeCalls(Game& game) {
    std::vector<BridgeCall> out;
    for (const eng::RecordedEvent& e : game.take("bridge")) {
        const eng::EventField* arg = e.field("arg");
        bool none = !arg || std::holds_alternative<std::nullptr_t>(arg->value);
        out.push_back({e.text("method"), none ? "-" : e.text("arg")});
    }
    return out;
}

// Each helper must make exactly one bridge call, with the right method and argument, and the
// desktop must answer with the listed URL or with none.
TEST(ShellAppServices, ActivityMethodsAndWhatTheDesktopDoesWithThem) {
    AtHome at;
    Game& game = at.game;
    // The file name is appended to this path with no separator, so the expected URL relies on the
    // path ending in one.
    std::string folder = game.engine().files().getWritablePath();
    struct Case {
        const char* name;
        void (*call)();
        BridgeCall expect;
        std::string url; // empty: no URL opened
    };
    const Case cases[] = {
        {"rate", AdsHelper::OpenPlayStore, {"PlayTo", "-"}, kStorePage},
        {"mail", AdsHelper::OpenEmail, {"openEmail", "-"}, kFeedbackMail},
        {"network", AdsHelper::CheckNetwork, {"CheckNetwork", "-"}, ""},
        {"analytics", [] { AdsHelper::logEvent("Level_3"); }, {"logEvent", "Level_3"}, ""},
        {"share",
         [] { AdsHelper::OpenShare("Glimmerhome.png"); },
         {"ShareTo", "Glimmerhome.png"},
         "file://" + folder + "Glimmerhome.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.engine().log().clear();
        c.call();
        std::vector<eng::RecordedEvent> urls;
        // Reading through events() leaves the log as it is, so the bridge calls are still there to
        // be taken afterwards.
        for (const eng::RecordedEvent& e : game.engine().log().events())
            if (e.kind == "url") urls.push_back(e);
        std::vector<BridgeCall> calls = bridgeCalls(game);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, c.expect.method);
        EXPECT_EQ(calls[0].arg, c.expect.arg);
        if (c.url.empty()) {
            EXPECT_TRUE(urls.empty());
        } else {
            ASSERT_EQ(urls.size(), 1u);
            EXPECT_EQ(urls[0].text("url"), c.url);
        }
    }
    // The analytics event landed in the local log.
    std::ifstream log(folder + "analytics.jsonl");
    std::stringstream text;
    text << log.rdbuf();
    // Only a fragment is searched for, so other fields and other lines in the log do not matter.
    EXPECT_NE(text.str().find("\"event\": \"Level_3\""), std::string::npos) << text.str();
}

// An empty log proves that the helper refuses before it reaches the bridge. Two dots are refused
// even inside a name without a separator, as in "x..png".
TEST(ShellAppServices, ShareRefusesAnythingButABareName) {
    AtHome at;
    Game& game = at.game;
    for (const char* name :
         {"../settings.store", "sub/Glimmerhome.png", "/etc/passwd", "..", "a\\b.png", "x..png", "", "."}) {
        SCOPED_TRACE(name);
        game.engine().log().clear();
        AdsHelper::OpenShare(name);
        EXPECT_TRUE(game.engine().log().events().empty());
    }
    // A null name has to be turned away before it is made into a string, which would be undefined
    // behaviour.
    AdsHelper::OpenShare(nullptr);
    EXPECT_TRUE(game.engine().log().events().empty());
    // The desktop side refuses them too, whoever calls it.
    game.engine().bridge().callStaticMethod(AppActivityClassName, "ShareTo", "(Ljava/lang/String;)V",
                                            std::string("../settings.store"));
    EXPECT_TRUE(game.take("url").empty());
}

TEST(ShellAppServices, AMethodThePlatformLacksDoesNothing) {
    TempFolder data;
    eng::Engine engine;
    // The writable path is set before the settings are opened, so they belong to the temporary
    // folder.
    engine.files().setWritablePath(data.path());
    engine.openSettings();
    // No activity methods are defined on this bridge.
    AdsHelper::OpenPlayStore();
    AdsHelper::OpenShare("Glimmerhome.png");
    AdsHelper::logEvent("share_event");
    // The log must hold nothing at all, neither a URL nor a record of the attempted call.
    EXPECT_TRUE(engine.log().events().empty());
}

TEST(ShellAppServices, DesktopLinksComeFromOnePlace) {
    eng::DesktopAppLinks links = glimmerAppLinks();
    // The desktop bridge has to register its methods under the same class name the helpers call,
    // or none of the calls would find them.
    EXPECT_EQ(links.classPath, AppActivityClassName);
    EXPECT_EQ(links.storePage, kStorePage);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(links.mailTo.rfind("mailto:", 0), 0u);
}

} // namespace
