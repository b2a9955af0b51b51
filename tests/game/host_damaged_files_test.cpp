// A damaged or missing resource is told once a run, by name and what is wrong, however often the game
// asks for it: here the screen frame's strip, the loading logo and the font of every label, over three
// loading screens.
#include "support/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

int linesNaming(const std::string& text, const std::string& name) {
    int n = 0;
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) ++n;
    return n;
}

TEST(DamagedFiles, EachIsToldOnceByNameAndWhatIsWrong) {
    ScratchFolder dir;
    const fs::path res = fs::path(dir.path) / "resources";
    fs::create_directories(res);
    // The built resources, linked file by file, so that a few can be replaced.
    for (const auto& e : fs::recursive_directory_iterator(GLIMMER_RESOURCES)) {
        fs::path to = res / fs::relative(e.path(), GLIMMER_RESOURCES);
        if (e.is_directory())
            fs::create_directories(to);
        else
            fs::create_symlink(e.path(), to);
    }
    // A PNG whose header claims 70000x70000 pixels, a font of noise, and the logo gone.
    fs::remove(res / "Resources" / "Strip2.png");
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0,    0, 13, 'I', 'H',
                                 'D',  'R', 0,   1,   0x11, 0x70, 0,    1,    0x11, 0x70, 8, 6,  0,   0};
    std::ofstream(res / "Resources" / "Strip2.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    fs::remove(res / "Resources" / "DroidSans-Bold.ttf");
    std::ofstream(res / "Resources" / "DroidSans-Bold.ttf") << std::string(3000, 'x');
    for (const auto& e : fs::recursive_directory_iterator(res))
        if (e.path().filename() == "NimboLogo1.png") fs::remove(e.path());

    ProgramRun r = runProgram({"--headless", "--resources", res.string()}, "until scene=Home 20\n"
                                                                           "wait 2.5\n"
                                                                           "tapon image=HomePlay.png\n"
                                                                           "until scene=LevelScreen 20\n"
                                                                           "wait 2.5\n"
                                                                           "key back\n"
                                                                           "until scene=Home 20\n"
                                                                           "wait 2.5\n"
                                                                           "tapon image=HomePlay.png\n"
                                                                           "until scene=LevelScreen 20\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesNaming(r.out, "\"ok\": true"), 6) << "the game went on:\n" << r.out;
    EXPECT_EQ(linesNaming(r.err, "\n"), 3) << r.err;
    EXPECT_NE(r.err.find("Strip2.png: damaged picture: size 70000x70000 is not possible\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("NimboLogo1.png: missing picture: not in any resource folder\n"), std::string::npos)
        << r.err;
    EXPECT_EQ(linesNaming(r.err, "DroidSans-Bold.ttf: damaged font: "), 1) << r.err;
}

} // namespace
