/*
 * Tells of damaged files and file warnings on standard error. The free functions hand a report to
 * the current engine's FileReports, whose two sets remember what was already told, so a repeat
 * stays silent. Without an engine they print directly and remember nothing: repeats are printed
 * again, and isDamagedFile answers false.
 */
#include "engine/platform/file_reports.h"

#include "engine/core/engine.h"

#include <cstdio>

namespace eng {

namespace {

std::string withoutName(const std::string& file, const std::string& what) {
    const std::string prefix = file + ": ";
    // With file "a.png", the text "a.png: bad size" becomes "bad size"; text without that prefix
    // is kept whole.
    return what.starts_with(prefix) ? what.substr(prefix.size()) : what;
}

// The kind of a file by its name, for the missing ones, whose callers only know the name.
const char* kindOf(const std::string& file) {
    // The match is case-sensitive, so "A.PNG" falls through to plain "file".
    auto ends = [&](const char* ext) { return file.ends_with(ext); };
    if (ends(".png") || ends(".jpg") || ends(".jpeg")) return "picture";
    if (ends(".mp3") || ends(".wav") || ends(".ogg")) return "sound";
    if (ends(".ttf") || ends(".otf")) return "font";
    if (ends(".plist")) return "property list";
    if (ends(".json")) return "skeleton";
    if (ends(".atlas")) return "atlas";
    return "file";
}

} // namespace

void FileReports::damaged(const std::string& file, const std::string& kind, const std::string& what) {
    // The set is both the once-only guard and what isDamaged looks in. A second report of a file
    // is dropped even when its kind or reason differs.
    if (!damaged_.insert(file).second) return;
    std::fprintf(stderr, "%s: damaged %s: %s\n", file.c_str(), kind.c_str(), withoutName(file, what).c_str());
}

void FileReports::warn(const std::string& line) {
    if (warned_.insert(line).second) std::fprintf(stderr, "warning: %s\n", line.c_str());
}

std::string FileReports::missingLine(const std::string& file) {
    return file + ": missing " + kindOf(file) + ": not in any resource folder";
}

void reportDamagedFile(const std::string& file, const std::string& kind, const std::string& what) {
    if (Engine::exists())
        Engine::current().reports().damaged(file, kind, what);
    else
        std::fprintf(stderr, "%s: damaged %s: %s\n", file.c_str(), kind.c_str(),
                     withoutName(file, what).c_str());
}

bool isDamagedFile(const std::string& file) {
    return Engine::exists() && Engine::current().reports().isDamaged(file);
}

void reportFileWarning(const std::string& line) {
    if (Engine::exists())
        Engine::current().reports().warn(line);
    else
        std::fprintf(stderr, "warning: %s\n", line.c_str());
}

} // namespace eng
