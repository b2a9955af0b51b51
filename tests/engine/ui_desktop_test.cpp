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
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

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

// What a window run showed: the virtual display's frame buffer (an XWD file) four seconds in, as
// 0xRRGGBB pixels, top row first.
struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    uint32_t at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

bool readFrameBuffer(const fs::path& file, ScreenPicture& picture) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto field = [&](size_t i) {
        return d.size() < 4 * i + 4 ? 0u
                                    : uint32_t(d[4 * i]) << 24 | uint32_t(d[4 * i + 1]) << 16 |
                                          uint32_t(d[4 * i + 2]) << 8 | d[4 * i + 3];
    };
    // The header's fields, big-endian: its size, ..., width 4, height 5, byte order 7, bits per pixel
    // 11, bytes per line 12, colour masks 14 to 16, colour map entries 19.
    size_t start = field(0) + size_t(field(19)) * 12, line = field(12);
    picture.width = int(field(4)), picture.height = int(field(5));
    if (field(11) != 32 || picture.width <= 0 || d.size() < start + line * size_t(picture.height))
        return false;
    bool littleEnd = field(7) == 0;
    picture.rgb.clear();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = &d[start + size_t(y) * line + size_t(x) * 4];
            uint32_t v = littleEnd ? uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24
                                   : uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
            uint32_t r = field(14), g = field(15), b = field(16);
            if (r != 0xff0000 || g != 0xff00 || b != 0xff) return false;
            picture.rgb.push_back(v & 0xffffff);
        }
    return true;
}

// Runs the program in a 640x480 window on a virtual display of that size with `options` until it is
// told to close, four seconds in; the settings are then in `data` and the last picture in `picture`.
int runWindow(const std::string& options, const fs::path& data, ScreenPicture& picture, std::string& out) {
    fs::remove_all(data);
    fs::create_directories(data / "screen");
    std::string buffer = (data / "screen").string();
    // The display and message-bus libraries keep some memory to the end of the process; in a sanitizer
    // build that would read as our leak, so the window's run is not leak-checked.
    std::string inner = "ASAN_OPTIONS=detect_leaks=0 " + std::string(GLIMMER_PROGRAM) + " " + options +
                        " --screen 640x480 --data " + (data / "game").string() + " & p=$!; sleep 4; cp " +
                        buffer + "/Xvfb_screen0 " + buffer + "/shown.xwd; kill -TERM $p; wait $p";
    int rc = runShell("SDL_AUDIODRIVER=dummy xvfb-run -a -s \"-screen 0 640x480x24 -fbdir " + buffer +
                          "\" sh -c '" + inner + "'",
                      out);
    if (!readFrameBuffer(data / "screen" / "shown.xwd", picture)) out += "\n(no picture of the screen)";
    return rc;
}

// Pixels of the row eight pixels above the window's bottom edge in the stand-in banner's grey.
int bannerGreyAtTheBottom(const ScreenPicture& picture) {
    int grey = 0;
    for (int x = 0; picture.height > 8 && x < picture.width; ++x)
        grey += picture.at(x, picture.height - 9) == 0xe2e2e2;
    return grey;
}

bool canRunWindows(std::string& why) {
    if (!fs::exists(GLIMMER_PROGRAM))
        why = "the program is not built";
    else if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        why = "xvfb-run is not installed";
    return why.empty();
}

// On a virtual display the window runs the game until it is told to close, then saves the settings.
// With no network to show ads from, it shows none: the home screen reaches the window's bottom edge.
TEST(DesktopWindow, RunsOnAVirtualDisplayWithoutAdsAndSavesTheSettingsOnClose) {
    std::string why;
    if (!canRunWindows(why)) GTEST_SKIP() << why;
    fs::path data = fs::temp_directory_path() / ("glimmer-window-" + std::to_string(::getpid()));
    std::string out;
    ScreenPicture shown;
    EXPECT_EQ(runWindow("", data, shown, out), 0) << out;
    EXPECT_TRUE(fs::exists(data / "game" / "settings.store")) << out;
    ASSERT_EQ(shown.width, 640) << out;
    EXPECT_EQ(bannerGreyAtTheBottom(shown), 0);
    fs::remove_all(data);
}

// --ads shows where the ads would go: the banner's grey stand-in along the bottom edge.
TEST(DesktopWindow, WithAdsTheBannerStandInShows) {
    std::string why;
    if (!canRunWindows(why)) GTEST_SKIP() << why;
    fs::path data = fs::temp_directory_path() / ("glimmer-window-ads-" + std::to_string(::getpid()));
    std::string out;
    ScreenPicture shown;
    EXPECT_EQ(runWindow("--ads", data, shown, out), 0) << out;
    ASSERT_EQ(shown.width, 640) << out;
    EXPECT_GT(bannerGreyAtTheBottom(shown), 600);
    fs::remove_all(data);
}

} // namespace
