/*
 * Runs the built program as a child process with its standard streams tied to files in a scratch
 * folder, then collects its exit status and what it printed. With files instead of pipes, neither
 * side can block on the other while much is written. The folder lives until runProgram returns,
 * after the output has been read back.
 */
#include "support/program.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

std::vector<std::string> ProgramRun::lines() const {
    std::vector<std::string> out;
    std::istringstream in(this->out);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input) {
    ScratchFolder io;
    const std::string in = io.path + "/in", out = io.path + "/out", err = io.path + "/err";
    std::ofstream(in, std::ios::binary) << input;
    std::vector<std::string> all{GLIMMER_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    bool namesResources = false;
    for (const std::string& a : args) namesResources = namesResources || a == "--resources";
    if (!namesResources && !args.empty() && args[0] == "--headless")
        all.insert(all.end(), {"--resources", GLIMMER_RESOURCES});

    ProgramRun run;
    pid_t pid = fork();
    if (pid == 0) {
        // Status 127 means the child could not redirect its streams or start the program; _exit
        // skips the exit handlers copied from the parent.
        if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) ||
            !freopen(err.c_str(), "wb", stderr))
            _exit(127);
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal reports 128 plus its number, so signal 11 gives 139.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-test-XXXXXX").string();
    // mkdtemp fills in the X's in place; if it fails, path stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data())) path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}
