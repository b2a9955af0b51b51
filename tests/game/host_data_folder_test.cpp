// One game per data folder: a second program on a folder in use says so and leaves the store alone, a
// killed game never leaves the folder locked, and two programs killed at random moments while they
// write one folder leave a store that reads back whole.
#include "support/program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A headless game that runs while its standard input stays open, as a player's would.
struct RunningGame {
    pid_t pid = -1;
    int input = -1;

    // What it prints goes to `output` (nowhere when empty).
    RunningGame(const std::string& data, const std::string& script, const std::string& output = {}) {
        const char* out = output.empty() ? "/dev/null" : output.c_str();
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[0], 0);
            ::close(fds[0]);
            ::close(fds[1]);
            if (!std::freopen(out, "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
            ::execl(GLIMMER_PROGRAM, GLIMMER_PROGRAM, "--headless", "--data", data.c_str(), "--resources",
                    GLIMMER_RESOURCES, static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[0]);
        input = fds[1];
        if (!script.empty()) (void)!::write(input, script.data(), script.size());
    }
    // SIGKILL: nothing of the program's own runs on the way out.
    int kill() {
        if (pid <= 0) return -1;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
    ~RunningGame() {
        kill();
        if (input >= 0) ::close(input);
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> folderListing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Until the file holds something, ten seconds at most.
bool waitFor(const fs::path& file) {
    for (int i = 0; i < 1000 && slurp(file).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !slurp(file).empty();
}

TEST(DataFolder, ASecondGameOnAFolderInUseSaysSoAndLeavesTheStoreAlone) {
    ScratchFolder data, io;
    const fs::path store = fs::path(data.path) / "settings.store";
    // Its answer to the query shows that its launch, with its writes, is over.
    RunningGame first(data.path, "settings\n", io.path + "/out");
    ASSERT_TRUE(waitFor(io.path + "/out")) << "the first game did not launch";
    const std::string before = slurp(store);
    const auto listing = folderListing(data.path);

    ProgramRun second =
        runProgram({"--headless", "--data", data.path}, "store set Coins int 999\nsettings\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(second.out.empty()) << second.out;
    EXPECT_EQ(second.err, "glimmer: another Glimmer Home is playing with the data folder " + data.path +
                              "; close it first, or pass --data with another folder\n");
    EXPECT_EQ(slurp(store), before);
    EXPECT_EQ(folderListing(data.path), listing);

    // Killed, the first game holds nothing any more.
    first.kill();
    ProgramRun third = runProgram({"--headless", "--data", data.path}, "settings\n");
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_NE(third.out.find("\"Coins\": 30"), std::string::npos) << third.out;
}

TEST(DataFolder, TwoGamesKilledAtRandomMomentsLeaveAWholeStore) {
    ScratchFolder data;
    std::string writes;
    for (int i = 1; i <= 300; ++i) writes += "store set Coins int " + std::to_string(i) + "\n";
    std::mt19937 rng(::testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<int> pauseMs(0, 120);
    for (int round = 0; round < 12; ++round) {
        RunningGame a(data.path, writes), b(data.path, writes);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(rng)));
        a.kill();
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(rng)));
        b.kill();
        ProgramRun check = runProgram({"--headless", "--data", data.path}, "settings\n");
        ASSERT_EQ(check.status, 0) << "round " << round << ": " << check.err;
        ASSERT_EQ(check.err.find("unreadable"), std::string::npos) << "round " << round << ": " << check.err;
    }
    for (const std::string& name : folderListing(data.path))
        EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
}

} // namespace

// A disk with no room left, made for the test as a full 64 KiB memory disk in a namespace of its own:
// the store and the analytics log each say so once, however many writes the disk refuses.
TEST(DataFolder, AFullDiskIsToldOnceForTheStoreAndOnceForTheAnalytics) {
    if (std::system("command -v unshare > /dev/null 2>&1") != 0) GTEST_SKIP() << "unshare is not installed";
    ScratchFolder io;
    const std::string disk = io.path + "/disk", script = io.path + "/script.txt";
    fs::create_directories(disk);
    std::ofstream(script) << "until scene=Home 20\n"
                             "tapon image=Setting_Sound_on.png\nwait 0.5\n"
                             "tapon image=Setting_Sound_Off.png\nwait 0.5\n"
                             "tapon image=Setting_Sound_on.png\nwait 0.5\n"
                             "store set Coins int 5\nstore set Coins int 6\nstore set Coins int 7\n"
                             "settings\n";
    const std::string inner = "mount -t tmpfs -o size=64k glimmer-full " + disk + " || exit 77; mkdir " +
                              disk + "/data; head -c 1M /dev/zero > " + disk + "/filler 2>/dev/null; " +
                              GLIMMER_PROGRAM + " --headless --data " + disk + "/data --resources " +
                              GLIMMER_RESOURCES + " < " + script + " > " + io.path + "/out 2> " + io.path +
                              "/err";
    int status = std::system(("unshare -rm sh -c '" + inner + "' 2>/dev/null").c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no memory disk can be mounted here";
    const std::string err = slurp(io.path + "/err"), out = slurp(io.path + "/out");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << err;
    EXPECT_NE(out.find("\"Coins\": 7"), std::string::npos) << "the values stay in memory:\n" << out;
    int lines = 0;
    for (char c : err) lines += c == '\n';
    EXPECT_EQ(lines, 2) << err;
    const std::string store = disk + "/data/settings.store", log = disk + "/data/analytics.jsonl";
    EXPECT_NE(err.find("settings store " + store + ": could not be saved: the disk is full ("),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("analytics log " + log +
                       ": events are not being saved: the disk is full (No space left on "
                       "device)\n"),
              std::string::npos)
        << err;
}
