// The `glimmer` program from the outside: its options, its exit statuses, scripts, screenshots, and a
// second launch on the same data.
#include "support/program.h"

#include "engine/platform/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

// Each test hands runProgram a list of options and, where needed, script lines for standard input,
// then judges the run by its exit status and what it wrote to the output and error streams.
// Answers to script lines are expected on the output stream and complaints on the error stream, so
// a refused run must leave the output empty unless earlier lines had already answered. Status 0
// marks a run that finished and 2 one refused for its options or its script. Files that a run
// reads or leaves behind sit in a ScratchFolder local to the test, and two runs share state only
// when they are given the same folder.
TEST(Program, RefusesBadOptionsWithStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--screen", "800"},
        {"--headless", "--screen", "0x0"},
        {"--headless", "--screen", "16384x16384"},
        {"--headless", "--screen", "8193x16"},
        {"--headless", "--screen", "4096x4097"},
        {"--headless", "--date", "2026-13-40"},
        {"--headless", "--seed", "-3"},
        {"--frobnicate"},
        {"--headless", "--script"},
        {"--monkey", "5"},
        {"--headless", "--fullscreen"},
    };
    for (const auto& args : cases) {
        ProgramRun r = runProgram(args);
        // The last argument labels a failure, since it is the bad value or option in each row.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
    }
}

// The largest screen a screenshot can be drawn at is taken, and said in --help.
TEST(Program, TheLargestScreenIsOneAScreenshotCanHold) {
    // 8192x2048 meets both limits exactly: the longest side allowed, and 8192 * 2048 = 16777216
    // pixels. 4096x4097 keeps its sides within 8192 but has 16781312 pixels, 4096 too many, so
    // only the limit on the total can refuse it.
    ProgramRun r = runProgram({"--headless", "--screen", "8192x2048"}, "scene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    ProgramRun big = runProgram({"--headless", "--screen", "4096x4097"});
    EXPECT_EQ(big.err,
              "glimmer: --screen 4096x4097 is more than a screenshot can hold: at most 8192 pixels a "
              "side and 16777216 in all (4096x4096)\n");
    EXPECT_NE(runProgram({"--help"}).out.find("at most 16777216 pixels in all (4096x4096)"),
              std::string::npos);
}

TEST(Program, HelpListsTheOptionsOfBothModes) {
    ProgramRun r = runProgram({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* option :
         {"--headless", "--script", "--screen", "--date", "--data", "--resources", "--seed", "--monkey",
          "--record", "--ads", "--no-ads", "--no-analytics", "--fullscreen"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(Program, ABadScriptLineEndsTheRunWithItsNumber) {
    // On standard input the lines before it have run and answered.
    ProgramRun piped = runProgram({"--headless"}, "scene\n\n# note\ntap 10\nscene\n");
    EXPECT_EQ(piped.status, 2);
    // One answer, from the first "scene": the second comes after the bad line and must not run.
    EXPECT_EQ(piped.lines().size(), 1u);
    EXPECT_NE(piped.err.find("line 4"), std::string::npos) << piped.err;

    // A script file is checked whole first, so nothing of it runs.
    ScratchFolder dir;
    // The valid "scene" comes first on purpose: it would print an answer if lines ran before the
    // whole file was checked.
    std::ofstream(dir.path + "/s.txt") << "scene\nwait 1\nstore set Coins int x\n";
    ProgramRun file = runProgram({"--headless", "--script", dir.path + "/s.txt"});
    EXPECT_EQ(file.status, 2);
    EXPECT_TRUE(file.out.empty());
    EXPECT_NE(file.err.find("line 3"), std::string::npos) << file.err;
}

TEST(Program, QuitEndsTheRunAndLaterLinesAreNotRead) {
    ProgramRun r = runProgram({"--headless"}, "wait 0.5\nscene\nquit\nscene\n");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.lines().size(), 1u);
    // The answer carries the game's time, which shows that the wait before it had run.
    EXPECT_NE(r.lines()[0].find("\"time\": 0.5"), std::string::npos) << r.out;
}

// The game's analytics go to a log in the data folder; --no-analytics keeps none. The old --no-ads,
// now what a window does anyway, is still taken.
TEST(Program, NoAnalyticsKeepsNoLogOfTheGamesEvents) {
    // The tap on the sound button causes the sound_event looked for below; the until line first
    // makes sure that the home screen is there to tap.
    const std::string script = "until scene=Home 5\ntapon image=Setting_Sound_on.png\nquit\n";
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "analytics" : "--no-analytics");
        ScratchFolder data;
        std::vector<std::string> args = {"--headless", "--no-ads", "--data", data.path};
        if (!keep) args.push_back("--no-analytics");
        ProgramRun r = runProgram(args, script);
        EXPECT_EQ(r.status, 0) << r.err;
        std::ifstream log(data.path + "/analytics.jsonl");
        std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        // Without a log the stream never opens and reads as empty text, so this search finds
        // nothing, as expected when keep is false.
        EXPECT_EQ(all.find("\"event\": \"sound_event\"") != std::string::npos, keep) << all;
        EXPECT_EQ(log.is_open(), keep);
    }
}

TEST(Program, ASecondLaunchOnTheSameDataSeesTheStore) {
    ScratchFolder data;
    // The value must pass through the data folder, as the second run is given only the query and
    // no store line.
    ProgramRun first = runProgram({"--headless", "--data", data.path}, "store set Coins int 75\nquit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    ProgramRun second = runProgram({"--headless", "--data", data.path}, "settings\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("\"Coins\": 75"), std::string::npos) << second.out;
}

TEST(Program, ScreenshotIsAPngOfTheDeviceSize) {
    ScratchFolder dir;
    // The space in the name makes the script's quotes matter: the path has to arrive as one
    // argument.
    const std::string shot = dir.path + "/shot one.png";
    ProgramRun r =
        runProgram({"--headless", "--screen", "640x480"}, "wait 0.2\nscreenshot \"" + shot + "\"\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    std::string error;
    std::optional<eng::Image> image = eng::decodeImageFile(shot, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 480);
}

TEST(Program, AScriptThatCannotBeReadEndsTheRunWithStatusTwoAndItsName) {
    ScratchFolder dir;
    const std::string locked = dir.path + "/locked.txt";
    // The unnamed stream closes at the end of this statement, so the text is written before the
    // permissions are taken away.
    std::ofstream(locked) << "scene\n";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    struct Case {
        const char* what;
        std::string script;
        const char* reason;
        // Defaults to false so that only the row that adds --monkey has to name it.
        bool monkey = false;
    };
    // The rows fail at different points: a folder and a missing name are no readable file at all,
    // while /proc/self/mem opens but gives an error on reading from its start, where no memory is
    // mapped.
    std::vector<Case> cases = {
        {"a folder", dir.path, "it is a folder, not a file"},
        {"a missing file", dir.path + "/gone.txt", "there is no such file"},
        {"a file that fails to read", "/proc/self/mem", "Input/output error"},
        {"a folder leading the monkey", dir.path, "it is a folder, not a file", true},
    };
    // The superuser reads a file without permissions; anyone else is refused it.
    if (::geteuid() != 0) cases.push_back({"a file without permission to read", locked, "Permission denied"});
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--script", c.script};
        if (c.monkey) args.insert(args.end(), {"--monkey", "10"});
        ProgramRun r = runProgram(args);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_TRUE(r.out.empty()) << c.what;
        // The whole error text is compared, so a second message or a different reason fails the
        // case.
        EXPECT_EQ(r.err, "glimmer: cannot read the script " + c.script + ": " + c.reason + "\n") << c.what;
    }
}
