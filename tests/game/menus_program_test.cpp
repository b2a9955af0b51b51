// The menus through the `glimmer` program itself, as a tester drives it: the splash, the home screen on
// a wide screen, the play button, the map and the sub-map, with a picture of each screen.
#include "support/program.h"

#include "engine/platform/image.h"

#include <gtest/gtest.h>

TEST(MenusProgram, FromTheSplashThroughHomeAndTheMapToTheSubMap) {
    ScratchFolder shots;
    const std::string home = shots.path + "/home.png", map = shots.path + "/map.png",
                      subMap = shots.path + "/submap.png";
    // On 1280x720 the layers are scaled by 0.75 across: design x 874.67 of the play button is at 784, and
    // four drags of 800 units bring icon 12 onto the screen.
    const std::string script = "until scene=Home 5\n"
                               "find image=HomePlay.png\n"
                               "wait 1.5\n"
                               "screenshot " +
                               home +
                               "\n"
                               "tap 784 256\n"
                               "until scene=LevelScreen 8\n"
                               "wait 10.5\n"
                               "screenshot " +
                               map +
                               "\n"
                               "drag 900 400 100 400\ndrag 900 400 100 400\ndrag 900 400 100 400\n"
                               "drag 900 400 100 400\n"
                               "tapon image=Level12_0.png\n"
                               "until scene=HalloweenLevelScreen 8\n"
                               "screenshot " +
                               subMap +
                               "\n"
                               "missing\n";
    ProgramRun r = runProgram({"--headless", "--screen", "1280x720"}, script);
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = r.lines();
    ASSERT_EQ(lines.size(), 6u) << r.out;
    EXPECT_NE(lines[0].find("\"time\": 2.5"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"pos\": [874.6667, 256]"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\"ok\": true"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("\"ok\": true"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("\"ok\": true"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[5], "[]");
    for (const std::string& file : {home, map, subMap}) {
        int w = 0, h = 0;
        EXPECT_EQ(eng::readImageSize(file, w, h), "") << file;
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 720);
    }
}
