#pragma once
// What is wrong with the game's files, told on standard error once a run: "Foo.png: damaged picture:
// size 70000x70000 is not possible". A file found damaged is remembered, so that the game does not
// read it, and tell of it, at every use.
#include <string>
#include <unordered_set>

namespace eng {

class FileReports {
public:
    // `kind` is "picture", "sound", "font" and the like; `what` may start with "<file>: ", which is not
    // said twice. Only the first report of a file is told.
    void damaged(const std::string& file, const std::string& kind, const std::string& what);
    bool isDamaged(const std::string& file) const { return damaged_.count(file) != 0; }
    // A warning about a file that still works, told the first time it is seen.
    void warn(const std::string& line);
    // Missing files are told by MissingList; this is the line it tells.
    static std::string missingLine(const std::string& file);

private:
    std::unordered_set<std::string> damaged_, warned_;
};

// Through the running engine's reports, or straight to standard error when there is no engine.
void reportDamagedFile(const std::string& file, const std::string& kind, const std::string& what);
bool isDamagedFile(const std::string& file);
void reportFileWarning(const std::string& line);

} // namespace eng
