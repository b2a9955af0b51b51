// The shell through the `glimmer` program: what a tester sees of the launch in the protocol's answers.
#include "support/program.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ShellProgram, LaunchAnswersThroughTheProtocol) {
    ScratchFolder data;
    ProgramRun first =
        runProgram({"--headless", "--screen", "1920x1080", "--date", "2026-03-05", "--data", data.path},
                   "scene\nglobals\nsettings\ntree\nwait 1\nstore set LevelClean4 bool 1\n"
                   "store set LevelClean0 bool 1\nquit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    std::vector<std::string> lines = first.lines();
    ASSERT_EQ(lines.size(), 4u) << first.out;
    EXPECT_EQ(lines[0], "{\"class\": \"Loading\", \"time\": 0}");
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
        std::regex field("\"" + std::string(g.name) + "\": " + g.pattern + "[,}]");
        EXPECT_TRUE(std::regex_search(lines[1], field)) << g.name << " in " << lines[1];
    }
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

} // namespace
