// The desktop's own pieces around the window: which links it opens, the ad placeholders it draws over
// the game, and the program's window mode with no display and on a virtual one.
#include "ui_stage.h"

#include "engine/backend/desktop_ads_view.h"
#include "engine/backend/desktop_url.h"
#include "engine/platform/ads.h"
#include "engine/platform/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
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

// The window's default folder is shared by every copy of the game: a window started on a folder that a
// running game holds says so and ends before it opens.
TEST(DesktopWindow, OnAFolderInUseItSaysSoAndEndsWithStatusOne) {
    if (!fs::exists(GLIMMER_PROGRAM)) GTEST_SKIP() << "the program is not built";
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path data = fs::temp_directory_path() / ("glimmer-taken-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string program = GLIMMER_PROGRAM, dir = data.string();
    // The headless game holds the folder while its input stays open; its store shows it has started.
    fs::create_directories(data);
    std::string inner = "mkfifo " + dir + "/input; " + program + " --headless --data " + dir + " < " + dir +
                        "/input & game=$!; exec 3> " + dir + "/input; " + "for i in $(seq 500); do [ -s " +
                        dir + "/settings.store ] && break; sleep 0.02; done; " +
                        "ASAN_OPTIONS=detect_leaks=0 " + program + " --no-ads --data " + dir +
                        "; echo status $?; " + "exec 3>&-; wait $game";
    std::string out;
    runShell("SDL_AUDIODRIVER=dummy xvfb-run -a sh -c '" + inner + "'", out);
    EXPECT_EQ(out, "glimmer: another Glimmer Home is playing with the data folder " + dir +
                       "; close it first, or pass --data with another folder\nstatus 1\n");
    fs::remove_all(data);
}

// A home screen launched at 1024x768, then made tall, then fullscreen on a 1280x1024 display: each
// time the picture keeps its 4:3 shape between black bars, and a click reaches the sound button where
// the letterboxed picture shows it. A click on the top bar, where a stretched picture would have had its
// privacy button, reaches nothing.
constexpr const char* kResizeScript = R"sh(
evilwm -fn cursor >/dev/null 2>&1 &
sleep 0.3
"$GLIMMER" --no-ads --screen 1024x768 --data "$DATA" & p=$!
w=$(xdotool search --sync --name "Glimmer Home" | head -1)
xdotool windowmove --sync $w 0 0 windowsize --sync $w 700 900
# Clicks on the letterboxed sound button until the home screen is up and takes one.
sounds() { grep -c sound_event "$DATA/analytics.jsonl" 2>/dev/null; }
clickUntil() { # x y count [window]
    for i in $(seq 60); do
        [ "$(sounds)" = "$3" ] && return 0
        xdotool mousemove $4 $1 $2 click 1
        sleep 0.5
    done
}
clickUntil 336 558 1 "--window $w"
import -window root "$DATA/tall.png"
sleep 0.5
xdotool mousemove --window $w 629 70 click 1
sleep 0.5
xdotool key F11
sleep 1.5
import -window root "$DATA/full.png"
clickUntil 615 711 2
kill -TERM $p; wait $p
)sh";

// How many pixels of the row are black, and whether the row is black all along.
int blackInRow(const Image& img, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
        n += p[0] < 8 && p[1] < 8 && p[2] < 8;
    }
    return n;
}

void expectBarsAboveAndBelow(const Image& img, int width, int top, int bottom, const char* what) {
    SCOPED_TRACE(what);
    for (int y : {0, top - 2}) EXPECT_EQ(blackInRow(img, y, 0, width), width) << "row " << y << " is a bar";
    for (int y : {bottom + 1, bottom + 8}) EXPECT_EQ(blackInRow(img, y, 0, width), width) << "row " << y;
    int middle = (top + bottom) / 2;
    EXPECT_LT(blackInRow(img, middle, 0, width), width / 4) << "the picture fills row " << middle;
}

TEST(DesktopWindow, ResizedAndFullscreenItKeepsItsProportionsAndClicksGoThroughTheBars) {
    if (!fs::exists(GLIMMER_PROGRAM)) GTEST_SKIP() << "the program is not built";
    for (const char* tool : {"xvfb-run", "xdotool", "evilwm", "import"})
        if (std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << tool << " is not installed";
    fs::path data = fs::temp_directory_path() / ("glimmer-resize-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "resize.sh") << kResizeScript;
    std::string out;
    std::string env =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy GLIMMER=" + std::string(GLIMMER_PROGRAM) +
        " DATA=" + data.string();
    int rc =
        runShell(env + " xvfb-run -a -s '-screen 0 1280x1024x24' sh " + (data / "resize.sh").string(), out);
    EXPECT_EQ(rc, 0) << out;

    // 700x900 shows the 4:3 picture as 700x525, from row 187 to row 712.
    std::string error;
    std::optional<Image> tall = decodeImageFile((data / "tall.png").string(), error);
    ASSERT_TRUE(tall) << error << "\n" << out;
    expectBarsAboveAndBelow(*tall, 700, 187, 712, "tall window");
    // The whole 1280x1024 display shows it as 1280x960, from row 32 to row 992.
    std::optional<Image> full = decodeImageFile((data / "full.png").string(), error);
    ASSERT_TRUE(full) << error << "\n" << out;
    expectBarsAboveAndBelow(*full, 1280, 32, 992, "fullscreen");

    std::ifstream log(data / "analytics.jsonl");
    std::stringstream events;
    events << log.rdbuf();
    EXPECT_EQ(events.str().find("privacy_event"), std::string::npos) << "a click on the bar reached the game";
    size_t first = events.str().find("sound_event");
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_NE(events.str().find("sound_event", first + 1), std::string::npos)
        << "the fullscreen picture took no click:\n"
        << events.str() << out;
    fs::remove_all(data);
}

} // namespace
