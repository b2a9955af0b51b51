// The resource generator run on small sources of its own: a broken manifest row stops it with the
// file and line, a broken recipe names the picture, and a second run only redoes what changed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "generated_root.h"

namespace fs = std::filesystem;

namespace {

// What one run left behind: its exit code and its output. The status stays -1 when the process
// could not be started or did not exit normally.
struct Outcome {
    int status = -1;
    std::string output;
};

// Gives each test a private folder with "assets", "out" and "state" below it. SetUp supplies the
// sound list, so a test writes its manifest and then calls generate. The folders last until
// TearDown, which lets a second generate in the same test start from the results of the first.
class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests running side by side apart; the remove_all
        // below clears leftovers if an id comes round again.
        dir_ = fs::temp_directory_path() / ("resgen-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets");
        write("sounds.txt", "tick.mp3 | Sounds | len 0.1 ; tone 0 0.1 800 800 0.4\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the generator starts. Writing the same name again replaces the old contents.
        std::ofstream(dir_ / "assets" / name) << text;
    }

    // Runs the generator built beside the resources (the build's tools folder).
    Outcome generate() {
        std::string tool = (fs::path(restest::resourceRoot()).parent_path() / "tools" / "resgen").string();
        // The quotes keep paths with spaces whole, and "2>&1" sends error messages into the same
        // pipe as the summary, so the tests can search one string.
        std::string command = "'" + tool + "' --assets '" + (dir_ / "assets").string() + "' --out '" +
                              (dir_ / "out").string() + "' --state '" + (dir_ / "state").string() +
                              "' --font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --jobs 2 2>&1";
        Outcome result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        // A line longer than the buffer arrives in pieces of up to 511 characters, which the
        // appending joins again.
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
        // pclose gives a wait status, not the exit code: on Linux exit code 1 arrives as 256, and
        // WEXITSTATUS turns it back into 1.
        int status = ::pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    fs::path dir_;
};

TEST_F(Generator, ABrokenRowNamesTheFileAndLine) {
    write("manifest.txt", "# pictures\nA.png Common 10 10 | bg #ff0000\nB.png Common ten 10 | bg #00ff00\n");
    Outcome r = generate();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("manifest.txt: line 3: size \"ten\""), std::string::npos) << r.output;
}

TEST_F(Generator, ABrokenRecipeNamesThePictureAndTheOthersAreStillMade) {
    write("manifest.txt", "A.png Common 10 10 | bg #ff0000\nB.png Common 10 10 | wobble 1 2\n");
    Outcome r = generate();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("Common/B.png: unknown operation 'wobble'"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "Common" / "A.png"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "Common" / "B.png"));
}

TEST_F(Generator, ASecondRunRedoesOnlyWhatChangedAndDropsWhatWasRemoved) {
    write("manifest.txt", "A.png Common 10 10 | bg #ff0000\nB.png Tools 10 10 | bg #00ff00\n");
    // Two pictures, the sound and the font.
    Outcome first = generate();
    // The later counts are measured against this run, so the test stops here if it failed.
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("4 made, 0 up to date"), std::string::npos) << first.output;

    Outcome again = generate();
    EXPECT_NE(again.output.find("0 made, 4 up to date"), std::string::npos) << again.output;

    // B moves to another folder and A changes colour: both are made again, B's old copy goes.
    write("manifest.txt", "A.png Common 10 10 | bg #0000ff\nB.png NewDirts 10 10 | bg #00ff00\n");
    Outcome changed = generate();
    // The two made are A and B; the two up to date are the untouched sound and font.
    EXPECT_NE(changed.output.find("2 made, 2 up to date"), std::string::npos) << changed.output;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "Tools" / "B.png"));
    EXPECT_TRUE(fs::exists(dir_ / "out" / "NewDirts" / "B.png"));
}

TEST_F(Generator, ANameInTwoFoldersIsRefused) {
    write("manifest.txt", "A.png Common 10 10 | bg #ff0000\nA.png Tools 10 10 | bg #00ff00\n");
    Outcome r = generate();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("A.png is made twice"), std::string::npos) << r.output;
}

} // namespace
