// The recording platform services that tests read: the app bridge (lookups by class path, name and
// signature, and the desktop answers to the game's five methods), the ads service's placements and
// listener events, the alert box, the URL opener and the audio calls.
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/ads.h"
#include "engine/platform/audio.h"
#include "engine/platform/bridge.h"
#include "engine/platform/event_log.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace eng;
namespace fs = std::filesystem;

// Each event as "kind field=value ...", string fields only, for compact comparisons.
std::vector<std::string> journal(Engine& engine) {
    // Numeric fields are dropped, so an effect shows its file but not its volume. take() also
    // empties the log, so each call reports only what was recorded since the one before.
    std::vector<std::string> out;
    for (const RecordedEvent& e : engine.log().take()) {
        std::string line = e.kind;
        for (const EventField& f : e.fields)
            if (const std::string* s = std::get_if<std::string>(&f.value)) line += " " + f.key + "=" + *s;
        out.push_back(line);
    }
    return out;
}

constexpr const char* kActivity = "org/glimmer/home/AppActivity";

TEST(AppBridge, CallsOnlyWhatMatchesClassNameAndSignature) {
    // The bridge is not handed this engine, yet its calls are read from the engine's log, so the
    // Engine has to be alive while they are made.
    Engine engine;
    AppBridge bridge;
    std::vector<std::string> got;
    bridge.define(kActivity, "logEvent", "(Ljava/lang/String;)V",
                  [&](const std::optional<std::string>& a) { got.push_back(a.value_or("none")); });
    // The first row matches in full and each later row spoils one part: the class, the letter case
    // of the method, then the signature.
    struct {
        const char* cls;
        const char* method;
        const char* sig;
        bool found;
    } const cases[] = {
        {kActivity, "logEvent", "(Ljava/lang/String;)V", true},
        {"org/glimmer/home/Other", "logEvent", "(Ljava/lang/String;)V", false},
        {kActivity, "logevent", "(Ljava/lang/String;)V", false},
        {kActivity, "logEvent", "()V", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.method + " " + c.sig);
        EXPECT_EQ(bridge.callStaticMethod(c.cls, c.method, c.sig, std::string("level1")), c.found);
    }
    // Four calls leave one entry here and one event in the journal, so a failed lookup neither
    // runs the handler nor gets recorded.
    EXPECT_EQ(got, std::vector<std::string>{"level1"}) << "a failed lookup does nothing";
    EXPECT_EQ(journal(engine), std::vector<std::string>{"bridge method=logEvent arg=level1"});
}

// Each test gets a new engine, bridge and temporary folder. The bridge is wired to the engine's
// URL opener, so a test calls a method by name and then reads the outcome from urls() or from
// files in the folder.
struct Desktop : ::testing::Test {
    Engine engine;
    fs::path dir;
    AppBridge bridge;

    Desktop() {
        std::string tmpl = (fs::temp_directory_path() / "glimmer-bridge-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, which is why the template
        // is a modifiable string.
        dir = mkdtemp(tmpl.data());
        defineDesktopAppMethods(bridge,
                                {kActivity, "https://store.example/glimmer", "mailto:help@example.org"},
                                engine.url(), dir.string() + "/");
    }
    ~Desktop() override { fs::remove_all(dir); }
    // The URLs opened since the last call.
    std::vector<std::string> urls() {
        std::vector<std::string> out;
        for (const RecordedEvent& e : engine.log().take())
            if (e.kind == "url") out.push_back(e.text("url"));
        return out;
    }
};

TEST_F(Desktop, StorePageAndMailOpenTheirLinks) {
    EXPECT_TRUE(bridge.callStaticMethod(kActivity, "PlayTo", "()V"));
    EXPECT_TRUE(bridge.callStaticMethod(kActivity, "openEmail", "()V"));
    EXPECT_EQ(urls(), (std::vector<std::string>{"https://store.example/glimmer", "mailto:help@example.org"}));
}

// The argument is a bare file name, and the link is built from the folder and that name. The
// picture is not created here, so the answer depends on the name alone and not on the file being
// there.
TEST_F(Desktop, ShareOpensOnlyAPictureOfTheWritableFolder) {
    const char* sig = "(Ljava/lang/String;)V";
    EXPECT_TRUE(bridge.callStaticMethod(kActivity, "ShareTo", sig, std::string("my room.png")));
    std::vector<std::string> opened = urls();
    ASSERT_EQ(opened.size(), 1u);
    // The space has to be percent-encoded, since a URL cannot hold it as it is.
    EXPECT_EQ(opened[0], "file://" + dir.string() + "/my%20room.png");
    // These names climb out of the folder, point into a subfolder, are empty or use a backslash as
    // separator. Only the lack of an opened URL is checked, not what the call returns.
    for (const char* bad : {"../settings.store", "a/b.png", "", "..", "x\\y.png"}) {
        SCOPED_TRACE(bad);
        bridge.callStaticMethod(kActivity, "ShareTo", sig, std::string(bad));
        EXPECT_TRUE(urls().empty());
    }
    bridge.callStaticMethod(kActivity, "ShareTo", sig);
    EXPECT_TRUE(urls().empty()) << "no argument, nothing shared";
}

TEST_F(Desktop, EventsGoToAJsonLinesLog) {
    const char* sig = "(Ljava/lang/String;)V";
    bridge.callStaticMethod(kActivity, "logEvent", sig, std::string("level_1_done"));
    // The quotes and the line break must be escaped. A raw line break would split this event over
    // two lines, and the count of 2 below would fail.
    bridge.callStaticMethod(kActivity, "logEvent", sig, std::string("say \"hi\"\n"));
    // The bridge still exists while the file is read, so each event must have reached the file by
    // the time its call returns, and the second must be added after the first.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"event\": \"level_1_done\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"event\": \"say \\\"hi\\\"\\u000a\""), std::string::npos) << lines[1];
    EXPECT_EQ(lines[0].front(), '{');
    EXPECT_EQ(lines[0].back(), '}');
}

TEST_F(Desktop, CheckNetworkIsAnsweredAndDoesNothing) {
    // True means only that the method was found; the two checks after it show that no link was
    // opened and no analytics file was started.
    EXPECT_TRUE(bridge.callStaticMethod(kActivity, "CheckNetwork", "()V"));
    EXPECT_TRUE(urls().empty());
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

// Writes every listener event to a list.
struct AdsJournal : AdsListener {
    std::vector<std::string> events;
    void onAdLoaded(const std::string& n) override { events.push_back("loaded " + n); }
    void onAdFailedToLoad(const std::string& n, const std::string& m) override {
        events.push_back("failed " + n + ": " + m);
    }
    void onAdOpening(const std::string& n) override { events.push_back("opening " + n); }
    void onAdClosing(const std::string& n) override { events.push_back("closing " + n); }
    void onAdClosed(const std::string& n) override { events.push_back("closed " + n); }
    void onRewarded(const std::string& n, const std::string& c, double a) override {
        // The amount is cut to a whole number, so a reward of 5.0 reads as "5".
        events.push_back("rewarded " + n + " " + c + " " + std::to_string(int(a)));
    }
};

// Requests and reports run on separate tracks: load, show and hide go to the engine's journal,
// while the report calls change the state and reach the listener. That is why neither list below
// contains the other's entries.
TEST(Ads, ScriptedPlacementsChangeOnlyWhenReported) {
    Engine engine;
    AdsService ads;
    AdsJournal j;
    ads.setListener(&j);
    ads.load("banner");
    // This early show is still recorded, which accounts for the two show lines in the journal, but
    // it is not remembered: the banner appears only after a second show once it has loaded.
    ads.show("banner");
    EXPECT_FALSE(ads.isAvailable("banner"));
    EXPECT_FALSE(ads.isShowing("banner")) << "nothing to show before it loaded";
    ads.reportLoaded("banner");
    ads.show("banner");
    EXPECT_TRUE(ads.isShowing("banner"));
    EXPECT_FALSE(ads.isAvailable("gameover")) << "availability is per placement";
    // A failure or a reward can be reported for a placement that was not requested before.
    ads.reportFailed("gameover", "no fill");
    ads.reportReward("rewarded", "coins", 5);
    ads.hide("banner");
    EXPECT_TRUE(ads.showing().empty());
    EXPECT_EQ(j.events, (std::vector<std::string>{"loaded banner", "failed gameover: no fill",
                                                  "rewarded rewarded coins 5"}));
    EXPECT_EQ(journal(engine),
              (std::vector<std::string>{"ads op=load placement=banner", "ads op=show placement=banner",
                                        "ads op=show placement=banner", "ads op=hide placement=banner"}));
}

TEST(Ads, TheDesktopStandInLoadsAfterAMomentAndClosesFullScreenAds) {
    Engine engine;
    DesktopAds ads(true);
    AdsJournal j;
    ads.setListener(&j);
    ads.load("gameover");
    ads.load("gameover");
    // 59 ticks of a sixtieth make about 0.983 seconds, just short of the one-second wait. The next
    // tick completes it, and its extra 1e-9 covers the rounding error of the sum.
    for (int i = 0; i < 59; ++i) ads.tick(1.0 / 60);
    EXPECT_FALSE(ads.isAvailable("gameover"));
    ads.tick(1.0 / 60 + 1e-9);
    EXPECT_TRUE(ads.isAvailable("gameover"));
    ads.show("gameover");
    EXPECT_TRUE(ads.isShowing("gameover"));
    EXPECT_FALSE(ads.isAvailable("gameover")) << "a full-screen ad is used up by showing it";
    ads.dismissFullScreen();
    // The closing events and the hidden state are checked only after one more tick following the
    // dismissal.
    ads.tick(1.0 / 60);
    EXPECT_FALSE(ads.isShowing("gameover"));
    EXPECT_EQ(j.events, (std::vector<std::string>{"loaded gameover", "opening gameover", "closing gameover",
                                                  "closed gameover"}))
        << "loaded once although asked twice";
}

TEST(Ads, TurnedOffTheStandInNeverLoads) {
    Engine engine;
    DesktopAds ads(false);
    ads.load("banner");
    for (int i = 0; i < 600; ++i) ads.tick(1.0 / 60);
    EXPECT_FALSE(ads.isAvailable("banner"));
}

TEST(Recorders, AlertsUrlsAndSoundsAreWrittenDown) {
    Engine engine;
    std::string tmpl = (fs::temp_directory_path() / "glimmer-sound-XXXXXX").string();
    fs::path dir = mkdtemp(tmpl.data());
    // One byte of text is enough, because the effect only needs its file to exist. The unnamed
    // stream closes at the end of the statement, so the file is complete before it is looked up.
    std::ofstream(dir / "pop.mp3") << "x";
    engine.files().setResourceRoot(dir.string());
    // The message comes first and the title second, while the journal prints the title first.
    engine.alert().show("The word list is damaged", "Sorry");
    engine.url().open("https://example.org");
    unsigned id = engine.audio().playEffect("pop.mp3", false, 1, 0, 1);
    // A file that is not found gives id 0 and no effect event; its name goes to engine.missing()
    // instead.
    EXPECT_EQ(engine.audio().playEffect("absent.mp3", false, 1, 0, 1), 0u);
    engine.audio().stopEffect(id);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(journal(engine),
              (std::vector<std::string>{"alert title=Sorry message=The word list is damaged",
                                        "url url=https://example.org", "effect file=pop.mp3", "stopEffect"}));
    EXPECT_EQ(engine.missing().names(), std::vector<std::string>{"absent.mp3"});
    fs::remove_all(dir);
}

TEST(Recorders, EventsCarryTheVirtualTime) {
    Engine engine;
    // 30 frames of a sixtieth add up to 0.5 seconds of virtual time, and the tolerance absorbs the
    // rounding of the sum. The frames themselves record nothing, so the alert is the only event.
    for (int i = 0; i < 30; ++i) director().mainLoop(1.0 / 60);
    engine.alert().show("m", "t");
    ASSERT_EQ(engine.log().events().size(), 1u);
    EXPECT_NEAR(engine.log().events()[0].t, 0.5, 1e-9);
}

} // namespace
