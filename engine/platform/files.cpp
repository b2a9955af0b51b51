/*
 * Resolves bare file names to full paths and reads whole files into memory. Folders are stored
 * with a trailing slash so that a lookup can join them by plain concatenation. Results, misses
 * included, are cached in found_, which must be emptied whenever the root or the search paths
 * change. MissingList stands apart: it records and prints the names handed to it.
 */
#include "engine/platform/files.h"

#include "engine/platform/file_reports.h"

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace eng {

namespace {
std::string withSlash(std::string dir) {
    // An empty name stays empty, since a lone slash would mean the root of the file system.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}
} // namespace

void Files::setResourceRoot(const std::string& dir) {
    root_ = withSlash(dir);
    found_.clear();
}

void Files::addSearchPath(const std::string& path) {
    if (path.empty()) return;
    paths_.push_back(withSlash(path));
    found_.clear();
}

void Files::clearSearchPaths() {
    paths_.clear();
    found_.clear();
}

bool Files::fileExists(const std::string& fullPath) {
    struct stat st {};
    return ::stat(fullPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Files::folderOf(const std::string& fullPath) {
    size_t slash = fullPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
}

std::string Files::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return fileExists(name) ? name : std::string();
    auto it = found_.find(name);
    // An empty string here is a remembered miss, so the disk is not searched again for that name.
    if (it != found_.end()) return it->second;
    std::string result;
    for (const std::string& p : paths_) {
        // Root "/r/", path "ui/" and name "a.png" give "/r/ui/a.png". Calling front() relies on
        // addSearchPath refusing empty paths.
        std::string candidate = (p.front() == '/' ? p : root_ + p) + name;
        if (fileExists(candidate)) {
            result = candidate;
            break;
        }
    }
    if (result.empty() && fileExists(root_ + name)) result = root_ + name;
    found_[name] = result;
    return result;
}

void Files::setWritablePath(const std::string& dir) { writable_ = withSlash(dir); }

std::optional<std::string> Files::readFile(const std::string& fullPath, size_t maxBytes) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast, and the limit before
    // memory is taken.
    if (size < 0 || size_t(size) > maxBytes) return std::nullopt;
    in.seekg(0);
    std::string text(size_t(size), '\0');
    if (size > 0 && !in.read(text.data(), size)) return std::nullopt;
    return text;
}

void MissingList::note(const std::string& name) {
    if (!seen_.emplace(name, true).second) return;
    names_.push_back(name);
    std::fprintf(stderr, "%s\n", FileReports::missingLine(name).c_str());
}

} // namespace eng
