// The desktop's own pieces around the window: which links it opens, the ad placeholders it draws over
// the game, and the program's window mode with no display and on a virtual one.
#include "ui_stage.h"

#include "engine/backend/desktop_ads_view.h"
#include "engine/backend/desktop_url.h"
#include "engine/platform/ads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

using namespace uitest;
namespace fs = std::filesystem;

TEST(DesktopLinks, OnlyWebMailAndFileLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/app?id=1", true},
        {"http://example.org", true},
        {"mailto:help@example.org", true},
        {"file:///home/a/Glimmerhome.png", true},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"ftp://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.opens) << c.url;
}

TEST(DesktopAdPlaceholders, ShowWhatTheStandInHasOnScreen) {
    Stage s;
    DesktopAds ads(true);
    auto drawnAds = [&] {
        QuadRecorder r;
        drawAdPlaceholders(r, ads, 1024, 768);
        return r;
    };
    EXPECT_TRUE(drawnAds().quads.empty());
    ads.load("home");
    ads.load("gameover");
    ads.tick(1.0);
    ads.show("home");
    QuadRecorder banner = drawnAds();
    ASSERT_FALSE(banner.quads.empty());
    for (const Quad& q : banner.quads) EXPECT_LE(q.box().maxY(), 46) << "the banner is a strip at the bottom";
    EXPECT_FLOAT_EQ(banner.quads[0].box().size.width, 1024);
    EXPECT_FALSE(fullScreenAdOpen(ads));

    ads.show("gameover");
    EXPECT_TRUE(fullScreenAdOpen(ads));
    QuadRecorder card = drawnAds();
    bool coversAll = false;
    for (const Quad& q : card.quads) coversAll |= q.box() == Rect(0, 0, 1024, 768);
    EXPECT_TRUE(coversAll);
    ads.dismissFullScreen(); // what a click on the card does
    ads.tick(1.0 / 60);
    EXPECT_FALSE(fullScreenAdOpen(ads));
}

int runShell(const std::string& command, std::string& output) {
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DesktopWindow, WithNoDisplayItSaysSoInOneLine) {
    if (!fs::exists(GLIMMER_PROGRAM)) GTEST_SKIP() << "the program is not built";
    std::string out;
    int rc = runShell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + GLIMMER_PROGRAM +
                          " --data /nonexistent-never-made",
                      out);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(out, "glimmer: no display to open a window on; run with --headless to play without one\n");
    EXPECT_FALSE(fs::exists("/nonexistent-never-made"));
}

// On a virtual display the window runs the game until it is told to close, then saves the settings.
TEST(DesktopWindow, RunsOnAVirtualDisplayAndSavesTheSettingsOnClose) {
    if (!fs::exists(GLIMMER_PROGRAM)) GTEST_SKIP() << "the program is not built";
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path data = fs::temp_directory_path() / ("glimmer-window-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::string out;
    // The display and message-bus libraries keep some memory to the end of the process; in a sanitizer
    // build that would read as our leak, so the window's run is not leak-checked.
    std::string inner = "ASAN_OPTIONS=detect_leaks=0 " + std::string(GLIMMER_PROGRAM) +
                        " --no-ads --screen 640x480 --data " + data.string() +
                        " & p=$!; sleep 4; kill -TERM $p; wait $p";
    int rc = runShell("SDL_AUDIODRIVER=dummy xvfb-run -a sh -c '" + inner + "'", out);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_TRUE(fs::exists(data / "settings.store")) << out;
    fs::remove_all(data);
}

} // namespace
