#pragma once
// Runs the `glimmer` program the way a tester would: a script on standard input, and what it printed.
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;
    std::string out, err;
    std::vector<std::string> lines() const;
};

// Runs GLIMMER_PROGRAM with `args` (and --resources of this build unless args name one), feeding `input`.
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input = {});

// A fresh folder under the system's temporary folder, removed with the object.
struct ScratchFolder {
    std::string path;
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};
