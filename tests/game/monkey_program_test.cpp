// The monkey through the glimmer program: one JSON line of what it saw, and a record that the program
// plays back as a script; a script given with it leads every launch before the monkey starts.
#include "support/program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(MonkeyProgram, ReportsOneLineAndItsRecordPlaysBack) {
    ScratchFolder io;
    const std::string record = io.path + "/record.txt", lead = io.path + "/lead.txt";
    std::ofstream(lead) << "until scene=Home 5\nwait 0.5\n";
    ProgramRun run = runProgram({"--headless", "--monkey", "400", "--seed", "7", "--date", "2026-12-23",
                                 "--script", lead, "--record", record});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines().size(), 1u) << run.out;
    const std::string line = run.lines()[0];
    EXPECT_EQ(line.rfind(R"({"ok": true, "events": 400,)", 0), 0u) << line;
    EXPECT_NE(line.find(R"("Home")"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("missing": [])"), std::string::npos) << line;

    const std::string text = readFile(record);
    EXPECT_NE(text.find("\nuntil scene=Home 5\nwait 0.5\n"), std::string::npos) << "the lead comes first";
    ProgramRun replay = runProgram({"--headless", "--seed", "7", "--date", "2026-12-23", "--script", record});
    EXPECT_EQ(replay.status, 0) << replay.err;

    ProgramRun bad = runProgram({"--headless", "--monkey", "10", "--script", io.path + "/none.txt"});
    EXPECT_EQ(bad.status, 2);
}
