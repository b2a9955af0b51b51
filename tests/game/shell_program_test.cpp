// The shell through the `glimmer` program: what a tester sees of the launch in the protocol's answers.
#include "support/program.h"

#include "engine/platform/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Feeds commands to the headless program and reads one answer line for each question. Two runs
// share one data folder, so the second starts from the settings that the first one stored.
TEST(ShellProgram, LaunchAnswersThroughTheProtocol) {
    ScratchFolder data;
    ProgramRun first =
        runProgram({"--headless", "--screen", "1920x1080", "--date", "2026-03-05", "--data", data.path},
                   "scene\nglobals\nsettings\ntree\nwait 1\nstore set LevelClean4 bool 1\n"
                   "store set LevelClean0 bool 1\nquit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    std::vector<std::string> lines = first.lines();
    // Only scene, globals, settings and tree answer with a line here; wait, store set and quit add
    // none. The indexes below follow the order of those four questions.
    ASSERT_EQ(lines.size(), 4u) << first.out;
    EXPECT_EQ(lines[0], "{\"class\": \"Loading\", \"time\": 0}");
    // At 1920x1080 the screen is 1.3333 times as wide in proportion as the 1024x768 design. That
    // gives bgS, its inverse 0.75 for iSx, and 1024 x 0.3333 / 2 = 170.6667 for iDiffX, the extra
    // width on one side.
    for (const char* part : {"\"iSx\": 0.75", "\"iSy\": 1", "\"iDiffX\": 170.6667", "\"bgS\": 1.3333",
                             "\"isSplashScreen\": false", "\"NextNo\": 0", "\"SelectedLevel\": 1"})
        EXPECT_TRUE(has(lines[1], part)) << part << " in " << lines[1];
    // Every variable of the protocol, with its JSON type.
    struct Typed {
        const char* name;
        const char* pattern;
    };
    const char* kFlag = "(true|false)";
    const char* kWhole = "-?[0-9]+";
    const char* kNumber = "-?[0-9]+(\\.[0-9]{1,4})?";
    const Typed kGlobals[] = {
        {"ViewNo", kWhole},         {"NextNo", kWhole},
        {"isFullAd", kFlag},        {"RateCounter", kWhole},
        {"LevelX", kWhole},         {"SelectedLevel", kWhole},
        {"SelectedPuzzel", kWhole}, {"GameOverCounter", kWhole},
        {"soundON", kFlag},         {"onSound", kWhole},
        {"isViewScale", kFlag},     {"isReward", kFlag},
        {"iSx", kNumber},           {"iSy", kNumber},
        {"iDiffX", kNumber},        {"bgS", kNumber},
        {"isSound", kFlag},         {"isFirst", kFlag},
        {"isSplashScreen", kFlag},
    };
    for (const Typed& g : kGlobals) {
        // The closing comma or brace forces the pattern to cover the whole value. A whole number
        // pattern thus refuses 0.75, because a point follows the 0, and a quoted value fails for
        // every type.
        std::regex field("\"" + std::string(g.name) + "\": " + g.pattern + "[,}]");
        EXPECT_TRUE(std::regex_search(lines[1], field)) << g.name << " in " << lines[1];
    }
    // FirstDate and RateDate hold the day of the month given by the date option, here 5. The
    // second run, dated the 6th, moves only FirstDate.
    for (const char* part : {"\"Coins\": 30", "\"FirstDate\": 5", "\"RateDate\": 5", "\"LaunchTime\": true",
                             "\"LevelClean22\": false", "\"MiniGameLevel\": 1", "\"close_clicked\": 0"})
        EXPECT_TRUE(has(lines[2], part)) << part << " in " << lines[2];
    EXPECT_TRUE(has(lines[3], "\"class\": \"Loading\"")) << lines[3].substr(0, 200);
    EXPECT_TRUE(has(lines[3], "\"image\": \"NimboLogo2.png\""));

    // The next day: every room is dirty again, the word game's flag stays, the rate day stays.
    ProgramRun second =
        runProgram({"--headless", "--date", "2026-03-06", "--data", data.path}, "settings\nquit\n");
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_EQ(second.lines().size(), 1u);
    const std::string s = second.lines()[0];
    for (const char* part :
         {"\"LevelClean4\": false", "\"LevelClean0\": true", "\"FirstDate\": 6", "\"RateDate\": 5"})
        EXPECT_TRUE(has(s, part)) << part << " in " << s;
}

// Pixels of the picture within a box of design units (on a 1024x768 screen, one pixel each) whose
// colour is within a few steps of the given one.
int countNear(const eng::Image& shot, int x, int y, int w, int h, int r, int g, int b) {
    int n = 0;
    for (int row = shot.height - (y + h); row < shot.height - y; ++row)
        for (int col = x; col < x + w; ++col) {
            if (row < 0 || row >= shot.height || col < 0 || col >= shot.width) continue;
            // Four bytes a pixel; the alpha byte is not compared.
            const uint8_t* px = &shot.rgba[size_t(row * shot.width + col) * 4];
            if (std::abs(px[0] - r) <= 8 && std::abs(px[1] - g) <= 8 && std::abs(px[2] - b) <= 8) ++n;
        }
    return n;
}

TEST(ShellProgram, LoadingLabelIsYellowWithARedOutlineAndAShadow) {
    ScratchFolder dir;
    const std::string shot = dir.path + "/loading.png";
    ProgramRun run = runProgram(
        {"--headless"}, "until scene=Home 5\nwait 3\ntapon image=HomePlay.png\nuntil scene=Loading 5\n"
                        "find type=Label\nwait 0.1\nscreenshot " +
                            shot + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = run.lines();
    // The two until commands, tapon and find answer with a line each, while wait and screenshot
    // are silent, so the label's box is in the last line.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    std::smatch box;
    ASSERT_TRUE(std::regex_search(lines[3], box,
                                  std::regex("\"world\": \\[([-0-9.]+), ([-0-9.]+), ([-0-9.]+), "
                                             "([-0-9.]+)\\]")))
        << lines[3];
    int x = int(std::stof(box[1])), y = int(std::stof(box[2])), w = int(std::stof(box[3])),
        h = int(std::stof(box[4]));
    // An empty box would let the share check below pass with 0 >= 0, so it has to be ruled out
    // first.
    ASSERT_GT(w * h, 0);
    std::string error;
    std::optional<eng::Image> image = eng::decodeImageFile(shot, error);
    ASSERT_TRUE(image) << error;
    struct Part {
        const char* name;
        int r, g, b;
        int least; // per ten thousand of the box
    };
    const Part kParts[] = {
        {"text", 255, 251, 59, 500},
        {"outline", 255, 19, 29, 500},
        {"shadow", 0, 0, 0, 50},
    };
    for (const Part& p : kParts) {
        int inLabel = countNear(*image, x, y, w, h, p.r, p.g, p.b);
        // Multiplying both sides keeps the share in whole numbers. For a box of 300 x 40 = 12000
        // pixels, 500 per ten thousand asks for at least 600 pixels and the shadow's 50 for at
        // least 60.
        EXPECT_GE(inLabel * 10000, p.least * w * h) << p.name;
        // The same box higher up shows only the background.
        EXPECT_EQ(countNear(*image, x, y + 250, w, h, p.r, p.g, p.b), 0) << p.name;
    }
}

} // namespace
